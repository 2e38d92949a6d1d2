#pragma once

#include "MSSCalendarModel.h"

#include <QDate>
#include <QStringList>

// Lunar day names and lunar festivals of the range calendar.
class MSSChineseCalendarManager
{
public:
    MSSChineseCalendarManager();

    QStringList chineseMonthArray;
    QStringList chineseDayArray;

    void getChineseCalendarWithDate(const QDate &date, MSSCalendarModel &calendarItem) const;
    static bool isQingMingholidayWithYear(int year, int month, int day);
};
