#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "CalendarHomeViewController.h"
namespace platform {
class ViewController;
}

// How the search pages open the shared pickers.
namespace pickers {

// Pushes a city picker of the mode (empty: domestic cities) over `from`.
void openCityPicker(platform::ViewController *from, const QString &mode, std::function<void(const QString &city)> done);

// Pushes the single-date calendar over `from`: `days` bookable days from
// today, `date` ("yyyy-MM-dd" or empty) shown as chosen. The calendar is
// kept by `keeper` (made on first use) so that it can be pushed again.
void openCalendar(platform::ViewController *from, QPointer<CalendarHomeViewController> &keeper, const QString &title,
                  int days, const QString &date, bool train, std::function<void(const CalendarDayModel &day)> done);

} // namespace pickers
