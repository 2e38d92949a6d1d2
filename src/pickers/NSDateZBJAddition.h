#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// Month, day and grid-position arithmetic of the hotel-detail stay calendar. A day is a
// QDate standing for that day at 00:00 GMT; weeks start on Sunday.
namespace NSDateZBJAddition {

// The calendar all of this computes in, shared by every caller: Gregorian
// until replaced. Months, their lengths and weekdays follow it.
QCalendar gregorianCalendar();
void setGregorianCalendar(const QCalendar &calendar);
// The locale that goes with it: "fr_FR" until replaced. Nothing here reads
// it (weekdays are counted from Sunday whatever the locale says).
QLocale locale();
void setLocal(const QLocale &locale);

// 1 = Sunday … 7 = Saturday.
int weekday(const QDate &date);
QDate firstDateOfMonth(const QDate &date);
QDate lastDateOfMonth(const QDate &date);
QDate firstDateOfWeek(const QDate &date);
int numberOfDaysInMonth(const QDate &date);
// Months shown from the first date's month to the last date's month, both included.
int numberOfMonthsFromDate(const QDate &from, const QDate &to);
int numberOfNightsFromDate(const QDate &from, const QDate &to);
// Same month number, whatever the year.
bool isSameMonthWithDate(const QDate &a, const QDate &b);

QDate dateForFirstDayInSection(int section, const QDate &firstDate);
// No date (invalid) for the blank cells before the 1st and after the last day.
QDate dateAtIndexPath(int section, int item, const QDate &firstDate);
// {section, item} of a day.
QPair<int, int> indexPathAtDate(const QDate &date, const QDate &firstDate);
// A day `months` later; a day the target month lacks rolls into the next month.
QDate addMonthsRollingOver(const QDate &date, int months);

} // namespace NSDateZBJAddition
