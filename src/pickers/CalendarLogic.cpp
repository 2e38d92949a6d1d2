/*
 * Builds the month grids of a calendar and keeps track of the chosen day. reloadCalendarView()
 * fixes the span and the selection, then fills each month in three steps: fillers before it, its
 * own days, fillers after it. The month's own days get weekday, lunar name, style and label in an
 * order that decides which label wins. The records are shared pointers, so selectLogic() later
 * changes the same objects that the returned lists hold.
 */
#include "CalendarLogic.h"

#include "NSDateWQCalendarLogic.h"
#include "platform/ChineseCalendar.h"
#include "platform/Clock.h"

#include <QHash>

namespace {

const QStringList &lunarMonthNames()
{
    // The "*" fills index 0, as lunar months are counted from 1; the day names below do the same.
    static const QStringList names = {"*", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
    return names;
}

const QStringList &lunarDayNames()
{
    static const QStringList names = {"*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七",
                                      "初八", "初九", "初十", "十一", "十二", "十三", "十四", "十五",
                                      "十六", "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三",
                                      "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    return names;
}

QString fixedFestival(int month, int day)
{
    static const QHash<int, QString> festivals = {
        {101, "元旦"},   {214, "情人节"}, {308, "妇女节"}, {312, "植树节"},  {501, "劳动节"},
        {601, "儿童节"}, {801, "建军节"}, {910, "教师节"}, {1001, "国庆节"}, {1111, "光棍节"},
    };
    // The key is month * 100 + day, so 1 October is 1001. A date not in the table gives a null
    // string, which callers take as no festival.
    return festivals.value(month * 100 + day);
}

QString lunarFestival(const platform::LunarDay &lunar)
{
    // A leap month repeats the number of the month before it; without this test its festivals
    // would appear twice in the year.
    if (lunar.leap)
        return {};
    const int key = lunar.month * 100 + lunar.day;
    switch (key) {
    case 101:
        return QStringLiteral("春节");
    case 115:
        return QStringLiteral("元宵");
    case 202:
        return QStringLiteral("龙抬头");
    case 505:
        return QStringLiteral("端午");
    case 707:
        return QStringLiteral("七夕");
    case 815:
        return QStringLiteral("中秋");
    case 909:
        return QStringLiteral("重阳");
    case 1208:
        return QStringLiteral("腊八");
    case 1224:
        return QStringLiteral("小年");
    default:
        break;
    }
    // The last day of the twelfth month, 29 or 30 days long.
    if (lunar.month == 12 && lunar.day == lunar.monthLength)
        return QStringLiteral("除夕");
    return {};
}

} // namespace

QList<CalendarMonthDays> CalendarLogic::reloadCalendarView(std::optional<QDate> start, std::optional<QDate> select,
                                                           int needDays)
{
    const QDate startDay = start && start->isValid() ? *start : platform::Clock::today();
    m_today = startDay;
    // The first day that is no longer bookable. From 5 December with needDays 3 it is 8 December,
    // leaving the 5th, 6th and 7th.
    m_before = startDay.addDays(needDays);
    m_select = select && select->isValid() ? *select : startDay;
    // Set again by changStyle() when the selected date turns up in the months built below;
    // otherwise it stays null.
    m_selectcalendarDay.reset();

    // Counts month boundaries, not full months. From 5 December 2016 to 5 December 2017 it is 12,
    // and the loop, which includes both ends, builds 13 grids.
    const int months = (m_before.year() - m_today.year()) * 12 + m_before.month() - m_today.month();
    QList<CalendarMonthDays> result;
    result.reserve(months + 1);
    for (int i = 0; i <= months; ++i) {
        const QDate month = WQCalendarLogic::dayInTheFollowingMonth(m_today, i);
        CalendarMonthDays days;
        // Six weeks of seven days, the most a month can span.
        days.reserve(42);
        calculateDaysInPreviousMonthWithDate(month, days);
        calculateDaysInCurrentMonthWithDate(month, days);
        calculateDaysInFollowingMonthWithDate(month, days);
        result.append(days);
    }
    return result;
}

void CalendarLogic::calculateDaysInPreviousMonthWithDate(const QDate &date, CalendarMonthDays &array) const
{
    const int weekday = WQCalendarLogic::weeklyOrdinality(WQCalendarLogic::firstDayOfCurrentMonth(date));
    const QDate previous = WQCalendarLogic::dayInThePreviousMonth(WQCalendarLogic::firstDayOfCurrentMonth(date));
    const int days = previous.daysInMonth();
    // Adds weekday - 1 fillers, with Sunday as 1. December 2016 starts on a Thursday, 5, after a
    // month of 30 days: d runs from 27 to 30, four fillers for Sunday to Wednesday. A month that
    // starts on a Sunday gets none.
    for (int d = days - weekday + 2; d <= days; ++d)
        array.append(CalendarDayModel::calendarDayWithYear(uint(previous.year()), uint(previous.month()), uint(d)));
}

void CalendarLogic::calculateDaysInCurrentMonthWithDate(const QDate &date, CalendarMonthDays &array)
{
    const int days = date.daysInMonth();
    for (int d = 1; d <= days; ++d) {
        CalendarDay day = CalendarDayModel::calendarDayWithYear(uint(date.year()), uint(date.month()), uint(d));
        day->week = uint(WQCalendarLogic::getWeekIntValueWithDate(day->date()));
        // The week above must be set before changStyle() tells weekends from weekdays. The lunar
        // step also comes before it, so that a fixed festival or "今天" can replace a lunar label:
        // on 1 October 2020, also the Mid-Autumn Festival, "国庆节" wins.
        LunarForSolarYear(*day);
        changStyle(day);
        array.append(day);
    }
}

void CalendarLogic::calculateDaysInFollowingMonthWithDate(const QDate &date, CalendarMonthDays &array) const
{
    const int weekday = WQCalendarLogic::weeklyOrdinality(WQCalendarLogic::lastDayOfCurrentMonth(date));
    const QDate next = WQCalendarLogic::dayInTheFollowingMonth(WQCalendarLogic::firstDayOfCurrentMonth(date));
    // Fills the last week up to Saturday. A month that ends on a Wednesday, 4, gets three fillers,
    // and one that ends on a Saturday gets none.
    for (int d = 1; d <= 7 - weekday; ++d)
        array.append(CalendarDayModel::calendarDayWithYear(uint(next.year()), uint(next.month()), uint(d)));
}

void CalendarLogic::changStyle(const CalendarDay &day)
{
    const QDate date = day->date();
    // Tested before the span, so the selected date takes this style wherever it lies.
    if (date == m_select) {
        day->style = DayStyleSelected;
        m_selectcalendarDay = day;
    } else if (date < m_today || date >= m_before) {
        day->style = DayStyleUnavailable;
    } else {
        day->style = day->week == 1 || day->week == 7 ? DayStyleWeekend : DayStyleWeekday;
    }

    // Whole days from the first bookable day, so the turn of a month keeps "明天".
    switch (m_today.daysTo(date)) {
    case 0:
        day->holiday = QStringLiteral("今天");
        return;
    case 1:
        day->holiday = QStringLiteral("明天");
        return;
    case 2:
        day->holiday = QStringLiteral("后天");
        return;
    default:
        break;
    }
    // Assigned only when a fixed festival exists, so a lunar festival found earlier is kept on
    // other days.
    if (const QString fixed = fixedFestival(int(day->month), int(day->day)); !fixed.isEmpty())
        day->holiday = fixed;
}

void CalendarLogic::LunarForSolarYear(CalendarDayModel &day)
{
    const auto lunar = platform::ChineseCalendar::lunarDay(day.date());
    // Without a lunar date the record keeps its name and label as they were.
    if (!lunar)
        return;
    day.Chinese_calendar = lunarDayNames().value(lunar->day);
    if (const QString festival = lunarFestival(*lunar); !festival.isEmpty())
        day.holiday = festival;
}

QString CalendarLogic::LunarForSolarYear(int year, int month, int day)
{
    const auto lunar = platform::ChineseCalendar::lunarDay(QDate(year, month, day));
    if (!lunar)
        return {};
    const QString monthName = lunarMonthNames().value(lunar->month);
    return QStringLiteral("%1-%2").arg(lunar->leap ? QStringLiteral("闰%1").arg(monthName) : monthName,
                                       lunarDayNames().value(lunar->day));
}

void CalendarLogic::selectLogic(const CalendarDay &day)
{
    // Choosing the same day again must stop here, or the code below would take the style off the
    // very record it had just marked.
    if (!day || day->style == DayStyleSelected)
        return;
    day->style = DayStyleSelected;
    if (m_selectcalendarDay)
        m_selectcalendarDay->style =
            m_selectcalendarDay->week == 1 || m_selectcalendarDay->week == 7 ? DayStyleWeekend : DayStyleWeekday;
    // Remembered so that the next choice can restore it. m_select keeps the date it had; only the
    // record changes here.
    m_selectcalendarDay = day;
}
