/*
 * Holds one size for the whole process, at first 375 by 667, from which the three getters are
 * answered.
 */
#include "Screen.h"

namespace platform {

namespace {
QSize s_size(Screen::DefaultWidth, Screen::DefaultHeight);
}

int Screen::width()
{
    return s_size.width();
}

int Screen::height()
{
    return s_size.height();
}

QRect Screen::bounds()
{
    return QRect(QPoint(0, 0), s_size);
}

void Screen::setSize(int width, int height)
{
    s_size = QSize(width, height);
}

} // namespace platform
