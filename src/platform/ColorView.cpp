/*
 * Fills a widget with one colour, cut to rounded corners when a radius is set. The setters store a
 * changed value and request a repaint; the radius is fitted to the size only while painting, so it
 * survives a resize.
 */
#include "ColorView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

ColorView::ColorView(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
}

void ColorView::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorView::setCornerRadius(qreal radius)
{
    radius = qMax<qreal>(0, radius);
    // Adding 1 makes this relative comparison usable near 0, where even a tiny difference would
    // count as a change.
    if (qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_radius = radius;
    update();
}

void ColorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A radius wider than half a side shrinks to it.
    const qreal radius = std::min({m_radius, width() / 2.0, height() / 2.0});
    if (radius <= 0) {
        painter.fillRect(rect(), m_color);
        return;
    }
    // The outline a style sheet fills for its border-radius: straight edges
    // joined by quarter arcs, filled with antialiasing.
    const QRectF box(rect());
    // With a stored radius of 30 on a 100 by 20 view, radius is 10 and d is 20: both ends become
    // half circles.
    const qreal d = 2 * radius;
    QPainterPath outline;
    outline.moveTo(box.left() + radius, box.top());
    outline.lineTo(box.right() - radius, box.top());
    // Angles count counter-clockwise from three o'clock, so a sweep of -90 turns each corner
    // clockwise, on to the next edge.
    outline.arcTo(box.right() - d, box.top(), d, d, 90, -90);
    outline.lineTo(box.right(), box.bottom() - radius);
    outline.arcTo(box.right() - d, box.bottom() - d, d, d, 0, -90);
    outline.lineTo(box.left() + radius, box.bottom());
    outline.arcTo(box.left(), box.bottom() - d, d, d, 270, -90);
    outline.lineTo(box.left(), box.top() + radius);
    outline.arcTo(box.left(), box.top(), d, d, 180, -90);
    outline.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, m_color);
}

} // namespace platform
