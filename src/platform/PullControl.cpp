/*
 * Paints one centred text, chosen and faded by what the subclass returns from currentState() and
 * titleOpacity(). The setters here repaint by themselves; a subclass has to call update() when its
 * own state changes.
 */
#include "PullControl.h"

#include <QPainter>

namespace platform {

PullControl::PullControl(const QMap<int, QString> &titles, QWidget *parent)
    : QWidget(parent)
    , m_titles(titles)
    , m_titleColor(0x66, 0x66, 0x66)
{
    QFont font;
    font.setPixelSize(13);
    setFont(font);
}

void PullControl::setTitleFont(const QFont &font)
{
    setFont(font);
    update();
}

void PullControl::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void PullControl::setTitleAt(int state, const QString &title)
{
    m_titles.insert(state, title);
    update();
}

void PullControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(titleOpacity());
    painter.setPen(m_titleColor);
    // A state without a title yields an empty string, so nothing is drawn.
    painter.drawText(rect(), Qt::AlignCenter, titleAt(currentState()));
}

} // namespace platform
