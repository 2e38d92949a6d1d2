#include "ElidingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace platform {

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ElidingLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

bool ElidingLabel::elides() const
{
    if (wordWrap() || text().isEmpty() || !pixmap().isNull())
        return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString ElidingLabel::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), m_elideMode, contentsRect().width()) : text();
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    if (!elides()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace platform
