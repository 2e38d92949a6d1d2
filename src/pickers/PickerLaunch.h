#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "CalendarHomeViewController.h"
class MSSCalendarViewControllerDelegate;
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

// Pushes the hotel stay calendar over `from`: 180 days ahead, holidays and
// lunar days shown, the stay from `startDate` to `endDate` (local midnights
// in seconds; 0 for none) chosen; the delegate takes the stay confirmed.
void openStayCalendar(platform::ViewController *from, qint64 startDate, qint64 endDate,
                      MSSCalendarViewControllerDelegate *delegate);

} // namespace pickers
