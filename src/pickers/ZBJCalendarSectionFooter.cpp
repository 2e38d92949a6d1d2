/*
 * Fills a half-point strip that ends at the widget's bottom edge.
 */
#include "ZBJCalendarSectionFooter.h"

#include <QPainter>

void ZBJCalendarSectionFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(230, 230, 233));
}
