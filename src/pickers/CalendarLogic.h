#pragma once

#include "CalendarDayModel.h"

#include <QDate>
#include <QList>

#include <memory>
#include <optional>

using CalendarDay = std::shared_ptr<CalendarDayModel>;
using CalendarMonthDays = QList<CalendarDay>;

// The months of the single-date calendar: every month from the first
// bookable day to the end of the span as whole grid weeks (Sunday first),
// each day with its style, lunar day name and label.
class CalendarLogic
{
public:
    // start absent = today; select absent = start. The bookable days are
    // start and the needDays − 1 days after it.
    QList<CalendarMonthDays> reloadCalendarView(std::optional<QDate> start, std::optional<QDate> select, int needDays);
    // Marks the record chosen and gives the previous one its weekday style back.
    void selectLogic(const CalendarDay &day);

    QDate select() const { return m_select; }
    void setSelect(const QDate &date) { m_select = date; }
    QDate today() const { return m_today; }
    QDate before() const { return m_before; }
    CalendarDay selectcalendarDay() const { return m_selectcalendarDay; }

    void calculateDaysInPreviousMonthWithDate(const QDate &date, CalendarMonthDays &array) const;
    void calculateDaysInCurrentMonthWithDate(const QDate &date, CalendarMonthDays &array);
    void calculateDaysInFollowingMonthWithDate(const QDate &date, CalendarMonthDays &array) const;
    void changStyle(const CalendarDay &day);
    // Lunar day name and lunar festival of the record.
    static void LunarForSolarYear(CalendarDayModel &day);
    // "正-初一", "闰六-初一"; empty outside the lunar table.
    static QString LunarForSolarYear(int year, int month, int day);

private:
    QDate m_today;
    QDate m_before;
    QDate m_select;
    CalendarDay m_selectcalendarDay;
};
