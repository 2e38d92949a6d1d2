/*
 * Maps days to cells of a month grid and back, where a section is a month counted from the first
 * date's month and an item is a cell counted from that month's first Sunday column. The calendar
 * and locale are shared state, created with defaults on first use and replaceable at run time. The
 * functions that depend on the calendar fetch it at each call, so a replacement affects later
 * results; grids built before it have to be worked out again.
 */
#include "NSDateZBJAddition.h"

#include <optional>

namespace NSDateZBJAddition {

namespace {

// A static inside the function is built at the first call, so callers need not care about start-up
// order. Empty means no calendar has been set or asked for yet.
std::optional<QCalendar> &sharedCalendar()
{
    static std::optional<QCalendar> calendar;
    return calendar;
}

std::optional<QLocale> &sharedLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QCalendar gregorianCalendar()
{
    if (!sharedCalendar())
        sharedCalendar() = QCalendar(QCalendar::System::Gregorian);
    return *sharedCalendar();
}

void setGregorianCalendar(const QCalendar &calendar)
{
    sharedCalendar() = calendar;
}

QLocale locale()
{
    if (!sharedLocale())
        sharedLocale() = QLocale(QStringLiteral("fr_FR"));
    return *sharedLocale();
}

void setLocal(const QLocale &locale)
{
    sharedLocale() = locale;
}

int weekday(const QDate &date)
{
    return date.dayOfWeek(gregorianCalendar()) % 7 + 1;
}

QDate firstDateOfMonth(const QDate &date)
{
    const QCalendar calendar = gregorianCalendar();
    const QCalendar::YearMonthDay day = calendar.partsFromDate(date);
    return calendar.dateFromParts(day.year, day.month, 1);
}

QDate lastDateOfMonth(const QDate &date)
{
    return firstDateOfMonth(date).addDays(numberOfDaysInMonth(date) - 1);
}

QDate firstDateOfWeek(const QDate &date)
{
    // Sunday is 1 and stays put; a Wednesday is 4 and goes back three days.
    return date.addDays(-(weekday(date) - 1));
}

int numberOfDaysInMonth(const QDate &date)
{
    return date.daysInMonth(gregorianCalendar());
}

int numberOfMonthsFromDate(const QDate &from, const QDate &to)
{
    const QCalendar calendar = gregorianCalendar();
    const QCalendar::YearMonthDay a = calendar.partsFromDate(from), b = calendar.partsFromDate(to);
    // The final 1 counts the starting month too: November to the next January is 12 + 1 - 11 + 1 =
    // 3.
    return (b.year - a.year) * 12 + b.month - a.month + 1;
}

int numberOfNightsFromDate(const QDate &from, const QDate &to)
{
    return int(from.daysTo(to));
}

bool isSameMonthWithDate(const QDate &a, const QDate &b)
{
    const QCalendar calendar = gregorianCalendar();
    return calendar.partsFromDate(a).month == calendar.partsFromDate(b).month;
}

QDate dateForFirstDayInSection(int section, const QDate &firstDate)
{
    // Counting from the 1st keeps addMonths from shortening the day, as a 31st could be.
    return firstDateOfMonth(firstDate).addMonths(section, gregorianCalendar());
}

QDate dateAtIndexPath(int section, int item, const QDate &firstDate)
{
    const QDate first = dateForFirstDayInSection(section, firstDate);
    const int blanks = weekday(first) - 1;
    // In a 31-day month starting on Wednesday, blanks is 3: items 3 to 33 are days, and 2 and 34
    // give no date.
    if (item < blanks || item >= blanks + numberOfDaysInMonth(first))
        return {};
    return first.addDays(item - blanks);
}

QPair<int, int> indexPathAtDate(const QDate &date, const QDate &firstDate)
{
    const QCalendar calendar = gregorianCalendar();
    const QCalendar::YearMonthDay d = calendar.partsFromDate(date), f = calendar.partsFromDate(firstDate);
    const int section = (d.year - f.year) * 12 + d.month - f.month;
    // Undoes dateAtIndexPath: the 10th of a month starting on Wednesday is item 3 + 9 = 12.
    const int item = weekday(firstDateOfMonth(date)) - 1 + d.day - 1;
    return {section, item};
}

QDate addMonthsRollingOver(const QDate &date, int months)
{
    const QCalendar calendar = gregorianCalendar();
    // Moving the 1st and then adding the days lets the surplus spill over: 31 January plus one
    // month is 1 February plus 30 days, 3 March in a common year.
    const QDate first = firstDateOfMonth(date).addMonths(months, calendar);
    return first.addDays(calendar.partsFromDate(date).day - 1);
}

} // namespace NSDateZBJAddition
