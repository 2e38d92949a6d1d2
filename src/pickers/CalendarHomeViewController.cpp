/*
 * Prepares a calendar page with a title, a span of days and a chosen date. The three public
 * setters all lead to setUp(), which has CalendarLogic build the months and then reloads the grid.
 * pushForFlightDay() goes through the whole sequence for a caller: create, title, span, callback,
 * push. The back button leaves without calling the callback.
 */
#include "CalendarHomeViewController.h"

#include "NSDateWQCalendarLogic.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"

CalendarHomeViewController::CalendarHomeViewController(QObject *parent)
    : CalendarViewController(parent)
{
}

void CalendarHomeViewController::viewDidLoad()
{
    CalendarViewController::viewDidLoad();
    // The title may have been set before the view was loaded, so it is applied again here.
    if (!m_title.isEmpty())
        setTitle(m_title);
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { returnController(); }));
}

void CalendarHomeViewController::setCalendartitle(const QString &title)
{
    m_title = title;
    setTitle(title);
}

void CalendarHomeViewController::setAirPlaneToDay(int day, const QString &toDate)
{
    setUp(day, toDate);
}

void CalendarHomeViewController::setHotelToDay(int day, const QString &toDate)
{
    setUp(day, toDate);
}

void CalendarHomeViewController::setTrainToDay(int day, const QString &toDate)
{
    setUp(day, toDate);
}

void CalendarHomeViewController::setUp(int day, const QString &toDate)
{
    daynumber = day;
    // The new months must be in place before the reload below, which would otherwise redraw the
    // old ones.
    calendarMonth = getMonthArrayOfDayNumber(day, toDate);
    collectionView()->reloadData();
}

QList<CalendarMonthDays> CalendarHomeViewController::getMonthArrayOfDayNumber(int day, const QString &toDate)
{
    const QDate now = platform::Clock::today();
    std::optional<QDate> chosen;
    if (!toDate.isEmpty()) {
        // An unreadable text leaves no date: the start shows as chosen.
        if (const QDate date = WQCalendarLogic::dateFromString(toDate); date.isValid())
            chosen = date;
    }
    // A new object for each build, so no chosen record from the previous months is carried over.
    Logic = std::make_unique<CalendarLogic>();
    return Logic->reloadCalendarView(now, chosen, day);
}

void CalendarHomeViewController::returnController()
{
    // Ends this page's notifications before it is popped, and does so even when there is no
    // navigation controller.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void CalendarHomeViewController::pushForFlightDay(platform::NavigationController *navigation, const QString &start,
                                                  std::function<void(const CalendarDayModel &)> picked)
{
    if (!navigation)
        return;
    auto *calendar = new CalendarHomeViewController;
    calendar->setCalendartitle(QStringLiteral("请选择出行日期"));
    // The span counts today: 365 makes today and the 364 days after it bookable.
    calendar->setAirPlaneToDay(365, start);
    // Set before the push, so the page has its callback by the time a day can be tapped.
    calendar->setCalendarblock(std::move(picked));
    navigation->pushViewController(calendar, true);
}
