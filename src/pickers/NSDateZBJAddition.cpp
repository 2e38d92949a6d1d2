#include "NSDateZBJAddition.h"

namespace NSDateZBJAddition {

int weekday(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

QDate firstDateOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate lastDateOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDate firstDateOfWeek(const QDate &date)
{
    return date.addDays(-(weekday(date) - 1));
}

int numberOfDaysInMonth(const QDate &date)
{
    return date.daysInMonth();
}

int numberOfMonthsFromDate(const QDate &from, const QDate &to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month() + 1;
}

int numberOfNightsFromDate(const QDate &from, const QDate &to)
{
    return int(from.daysTo(to));
}

bool isSameMonthWithDate(const QDate &a, const QDate &b)
{
    return a.month() == b.month();
}

QDate dateForFirstDayInSection(int section, const QDate &firstDate)
{
    return firstDateOfMonth(firstDate).addMonths(section);
}

QDate dateAtIndexPath(int section, int item, const QDate &firstDate)
{
    const QDate first = dateForFirstDayInSection(section, firstDate);
    const int blanks = weekday(first) - 1;
    if (item < blanks || item >= blanks + first.daysInMonth())
        return {};
    return first.addDays(item - blanks);
}

QPair<int, int> indexPathAtDate(const QDate &date, const QDate &firstDate)
{
    const int section = (date.year() - firstDate.year()) * 12 + date.month() - firstDate.month();
    const int item = weekday(firstDateOfMonth(date)) - 1 + date.day() - 1;
    return {section, item};
}

QDate addMonthsRollingOver(const QDate &date, int months)
{
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    return first.addDays(date.day() - 1);
}

} // namespace NSDateZBJAddition
