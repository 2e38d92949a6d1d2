#include "SwapCitiesButton.h"

#include "platform/Animations.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QStyleOption>

SwapCitiesButton::SwapCitiesButton(QWidget *parent)
    : ui::Button(parent)
{
}

void SwapCitiesButton::setTurn(qreal degrees)
{
    m_turn = degrees;
    update();
}

void SwapCitiesButton::turnOver()
{
    // A swap during a turn goes on from where that turn was going, so the
    // icon always rests upright or upside down.
    if (m_turning)
        m_turning->stop();
    m_goal += 180;
    m_turning = platform::Animations::animate(true, this, "turn", m_goal, {}, 500);
}

void SwapCitiesButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap image = currentImage();
    if (image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(isDown() ? 0.5 : 1.0);
    const QRectF where = imageRect();
    painter.translate(where.center());
    painter.rotate(m_turn);
    painter.translate(-where.center());
    painter.drawPixmap(where, image, QRectF(image.rect()));
}
