/*
 * Creates day records and derives their date, texts and equality from the year, month and day they
 * hold.
 */
#include "CalendarDayModel.h"

#include "NSDateWQCalendarLogic.h"

std::shared_ptr<CalendarDayModel> CalendarDayModel::calendarDayWithYear(uint year, uint month, uint day)
{
    // The record keeps the empty style and week 0, and so counts as a filler until CalendarLogic
    // fills these in.
    auto model = std::make_shared<CalendarDayModel>();
    model->year = year;
    model->month = month;
    model->day = day;
    return model;
}

QDate CalendarDayModel::date() const
{
    return QDate(int(year), int(month), int(day));
}

QString CalendarDayModel::toString() const
{
    return QStringLiteral("%1年%2月%3日")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString CalendarDayModel::getWeek() const
{
    return WQCalendarLogic::compareIfTodayWithDate(date());
}

bool CalendarDayModel::isEqualTo(const CalendarDayModel &other) const
{
    // Only the date counts; two records with different styles or labels can be equal.
    return year == other.year && month == other.month && day == other.day;
}
