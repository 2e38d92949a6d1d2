#pragma once

#include <QDate>
#include <QString>

#include <memory>

enum CalendarDayModelStyle {
    DayStyleEmpty = 0,       // fillers of the neighbouring months
    DayStyleUnavailable = 1, // before the first bookable day or from the end on
    DayStyleWeekday = 2,
    DayStyleWeekend = 3,
    DayStyleSelected = 4,
};

// One cell of the single-date calendar: a Gregorian day with its lunar day
// name and the label shown in place of its number.
class CalendarDayModel
{
public:
    static std::shared_ptr<CalendarDayModel> calendarDayWithYear(uint year, uint month, uint day);

    int style = DayStyleEmpty;
    uint day = 0;
    uint month = 0;
    uint year = 0;
    uint week = 0; // 1 = Sunday … 7 = Saturday; 0 on fillers
    QString Chinese_calendar;
    QString holiday; // null when the day has none

    QDate date() const;
    // "2016年12月05日".
    QString toString() const;
    // "今天", "明天", "后天" or "周日" … "周六".
    QString getWeek() const;
    bool isEqualTo(const CalendarDayModel &other) const;
};
