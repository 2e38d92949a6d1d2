#include "ColorView.h"

#include <QPainter>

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

void ColorView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace platform
