#pragma once

#include <QColor>

class QWidget;

namespace pickers {

// The calendars' teal.
inline QColor calendarTeal()
{
    return QColor::fromRgbF(0.1015625f, 0.65625f, 0.7265625f, 1.0f);
}

void setTextColor(QWidget *label, const QColor &color);

} // namespace pickers
