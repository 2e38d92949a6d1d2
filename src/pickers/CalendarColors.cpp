/*
 * Recolours a widget's text through a changed copy of its palette, leaving the palette's other
 * roles as they were.
 */
#include "CalendarColors.h"

#include <QWidget>

namespace pickers {

void setTextColor(QWidget *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

} // namespace pickers
