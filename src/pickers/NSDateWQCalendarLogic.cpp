/*
 * Answers month, week and day questions for the single-date calendar with plain QDate arithmetic,
 * and turns days into short texts and back. Weekdays run from 1 for Sunday, and the week count and
 * weekday names both build on that numbering.
 */
#include "NSDateWQCalendarLogic.h"

#include "platform/Clock.h"

#include <QRegularExpression>

namespace WQCalendarLogic {

int numberOfDaysInCurrentMonth(const QDate &date)
{
    return date.daysInMonth();
}

int numberOfWeeksInCurrentMonth(const QDate &date)
{
    const int first = weeklyOrdinality(firstDayOfCurrentMonth(date));
    const int days = numberOfDaysInCurrentMonth(date);
    // A month starting on Sunday fills whole rows from the top; adding 6 rounds the division up.
    if (first == 1)
        return (days + 6) / 7;
    // The first row holds 8 - first days. With 31 days from a Saturday (7) it holds one, and the
    // other 30 need five rows: six in all.
    return 1 + (days - (8 - first) + 6) / 7;
}

int weeklyOrdinality(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 before the 1 is
    // added.
    return date.dayOfWeek() % 7 + 1;
}

QDate firstDayOfCurrentMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate lastDayOfCurrentMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDate dayInThePreviousMonth(const QDate &date)
{
    // QDate shortens a day the target month lacks: 31 March gives the last day of February.
    return date.addMonths(-1);
}

QDate dayInTheFollowingMonth(const QDate &date, int months)
{
    return date.addMonths(months);
}

QDate dayInTheFollowingDay(const QDate &date, int days)
{
    return date.addDays(days);
}

QDate dateFromString(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
    if (!pattern.match(text).hasMatch())
        return {};
    const QStringList parts = text.split(QLatin1Char('-'));
    // The pattern checks just the shape, so "2024-2-30" gets here and gives an invalid date.
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QString stringFromDate(const QDate &date)
{
    return date.toString(QStringLiteral("MM-dd"));
}

int getDayNumbertoDay(const QDate &from, const QDate &to)
{
    return int(from.daysTo(to));
}

int getWeekIntValueWithDate(const QDate &date)
{
    return weeklyOrdinality(date);
}

QString compareIfTodayWithDate(const QDate &date)
{
    // Past days give a negative count and so fall to the weekday name.
    switch (platform::Clock::today().daysTo(date)) {
    case 0:
        return QStringLiteral("今天");
    case 1:
        return QStringLiteral("明天");
    case 2:
        return QStringLiteral("后天");
    default:
        return getWeekStringFromInteger(getWeekIntValueWithDate(date));
    }
}

QString getWeekStringFromInteger(int week)
{
    static const char16_t *names[] = {u"周日", u"周一", u"周二", u"周三", u"周四", u"周五", u"周六"};
    if (week < 1 || week > 7)
        return {};
    return QString::fromUtf16(names[week - 1]);
}

} // namespace WQCalendarLogic
