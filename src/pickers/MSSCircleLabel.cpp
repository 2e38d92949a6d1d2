/*
 * Draws a day label, with a filled blue circle behind its text while selected.
 */
#include "MSSCircleLabel.h"

#include <QPainter>

void MSSCircleLabel::setIsSelected(bool selected)
{
    m_selected = selected;
    update();
}

void MSSCircleLabel::paintEvent(QPaintEvent *event)
{
    if (m_selected) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x07, 0x9c, 0xeb));
        const int d = height();
        painter.drawEllipse(QRect((width() - d) / 2, 0, d, d));
    }
    // The text is painted last, or the circle would cover it.
    QLabel::paintEvent(event);
}
