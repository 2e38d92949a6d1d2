#pragma once

#include <QDate>
#include <QString>

// Month and day arithmetic of the single-date calendar, on days of the
// device's calendar (weeks start on Sunday).
namespace WQCalendarLogic {

int numberOfDaysInCurrentMonth(const QDate &date);
int numberOfWeeksInCurrentMonth(const QDate &date);
// 1 = Sunday … 7 = Saturday.
int weeklyOrdinality(const QDate &date);
QDate firstDayOfCurrentMonth(const QDate &date);
QDate lastDayOfCurrentMonth(const QDate &date);
QDate dayInThePreviousMonth(const QDate &date);
QDate dayInTheFollowingMonth(const QDate &date, int months = 1);
QDate dayInTheFollowingDay(const QDate &date, int days);
// "yyyy-MM-dd" → the day; invalid when the text does not match.
QDate dateFromString(const QString &text);
// "MM-dd".
QString stringFromDate(const QDate &date);
int getDayNumbertoDay(const QDate &from, const QDate &to);
int getWeekIntValueWithDate(const QDate &date);
// "今天", "明天", "后天" by whole days from today, else the weekday name.
QString compareIfTodayWithDate(const QDate &date);
// 1 "周日" … 7 "周六"; anything else gives an empty text.
QString getWeekStringFromInteger(int week);

} // namespace WQCalendarLogic
