#pragma once

#include <QString>

// One cell of a range-calendar month: a day, or a blank before the 1st.
struct MSSCalendarModel
{
    int year = 0;
    int month = 0;
    int day = 0;
    QString chineseCalendar;
    QString holiday;
    int type = 0;             // 0 today, 1 before today, 2 after today
    qint64 dateInterval = -1; // local midnight in seconds since 1970; -1 for a blank
    int week = -1;            // column, 0 = Sunday; -1 for a blank
};
