#pragma once

#include "MSSCalendarHeaderModel.h"
#include "MSSChineseCalendarManager.h"
#include "platform/IndexPath.h"

#include <QDateTime>

#include <optional>

// The months of the range calendar around today, each a grid of day cells
// beginning on Sunday, with today, festivals and lunar day names.
class MSSCalendarManager
{
public:
    MSSCalendarManager(bool showChineseHoliday, bool showChineseCalendar, qint64 startDate);

    QDateTime todayDate;
    bool showChineseHoliday = false;
    bool showChineseCalendar = false;
    qint64 startDate = 0;
    std::optional<platform::IndexPath> startIndexPath;
    MSSChineseCalendarManager chineseCalendarManager;

    // type 0: the months up to the current one; 1: around it; 2: from it on.
    QList<MSSCalendarHeaderModel> getCalendarDataSoruceWithLimitMonth(int limitMonth, int type);
    // The months at positions from … to − 1 of that list, numbered as there.
    QList<MSSCalendarHeaderModel> monthsOfDataSource(int limitMonth, int type, int from, int to);
    // How many months from the first hold every month the calendar can open
    // on (the check-in day's, the type's) with the screen below it.
    int monthsToOpenOn(int limitMonth, int type) const;
    QList<MSSCalendarModel> getCalendarItemArrayWithDate(const QDate &firstDay, int section);
    static int numberOfDaysInCurrentMonth(const QDate &date);
    static int startDayOfWeek(const QDate &date);
    static qint64 dateToInterval(const QDateTime &date);
    void setChineseCalendarAndHolidayWithDate(const QDate &date, const QDateTime &midnight,
                                              MSSCalendarModel &calendarItem) const;
};
