/*
 * Opens the shared city picker, single-date calendar and stay calendar on the navigation stack of
 * the calling page. Each function sets up its screen first and pushes it last. The city picker and
 * stay calendar are made anew per call, while the single-date calendar is reused through the
 * caller's keeper.
 */
#include "PickerLaunch.h"

#include "AddressPickerDemo.h"
#include "CalendarHomeViewController.h"
#include "MSSCalendarViewController.h"
#include "platform/NavigationController.h"

namespace pickers {

void openCityPicker(platform::ViewController *from, const QString &mode, std::function<void(const QString &city)> done)
{
    platform::NavigationController *navigation = from ? from->navigationController() : nullptr;
    // Without a navigation controller nothing opens, and the callback is dropped uncalled.
    if (!navigation)
        return;
    auto *picker = new AddressPickerDemo;
    // An empty mode leaves the picker's own default in place.
    if (!mode.isEmpty())
        picker->isInteger = mode;
    picker->setBlock(std::move(done));
    navigation->pushViewController(picker, true);
}

void openCalendar(platform::ViewController *from, QPointer<CalendarHomeViewController> &keeper, const QString &title,
                  int days, const QString &date, bool train, std::function<void(const CalendarDayModel &day)> done)
{
    platform::NavigationController *navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    // The QPointer turns null when the calendar is deleted, so a new one is made then as well as
    // on first use.
    if (!keeper)
        keeper = new CalendarHomeViewController;
    // A reused calendar may still carry the last call's title, range and callback, so all are set
    // again before the push.
    keeper->setCalendartitle(title);
    if (train)
        keeper->setTrainToDay(days, date);
    else
        keeper->setAirPlaneToDay(days, date);
    keeper->setCalendarblock(std::move(done));
    // A popped screen nobody owns is deleted: the page takes it back each time.
    keeper->setKeeper(from);
    navigation->pushViewController(keeper, true);
}

void openStayCalendar(platform::ViewController *from, qint64 startDate, qint64 endDate,
                      MSSCalendarViewControllerDelegate *delegate)
{
    platform::NavigationController *navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    auto *calendar = new MSSCalendarViewController;
    calendar->limitMonth = 180;
    calendar->type = 2;
    calendar->beforeTodayCanTouch = true;
    calendar->afterTodayCanTouch = false;
    calendar->startDate = startDate;
    calendar->endDate = endDate;
    calendar->showChineseHoliday = true;
    calendar->showChineseCalendar = true;
    calendar->showHolidayDifferentColor = true;
    calendar->showAlertView = true;
    // This is a plain pointer that does not clear itself, so the delegate has to live as long as
    // the calendar may call it.
    calendar->delegate = delegate;
    navigation->pushViewController(calendar, true);
}

} // namespace pickers
