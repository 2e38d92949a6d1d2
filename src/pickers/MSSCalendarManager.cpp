/*
 * Builds the month list of the range calendar as plain data, without touching widgets. The list's
 * first month follows from today, the list's length and its type; monthsOfDataSource then builds
 * whichever stretch is asked for, going month by month and day by day, and ends each day with its
 * festival and lunar texts. Since positions count from the list's first month, a list built in
 * several stretches fits together. startIndexPath is filled in along the way, so it is worth
 * reading only after the start day's month has been built.
 */
#include "MSSCalendarManager.h"

#include "platform/Clock.h"

// The clock is read once here, so stretches built at different times agree on today even if
// midnight passes between them.
MSSCalendarManager::MSSCalendarManager(bool showChineseHoliday, bool showChineseCalendar, qint64 startDate)
    : todayDate(platform::Clock::now())
    , showChineseHoliday(showChineseHoliday)
    , showChineseCalendar(showChineseCalendar)
    , startDate(startDate)
{
}

namespace {

// The first day of the list's first month.
QDate firstMonthOf(const QDate &today, int limitMonth, int type)
{
    // The current month counts among those gone back: with 6 months, type 0 begins 5 months ago,
    // type 1 gives back = 3 and begins 2 months ago, and type 2 begins this month.
    const int back = type == 0 ? limitMonth : type == 2 ? 1 : (limitMonth + 1) / 2;
    return QDate(today.year(), today.month(), 1).addMonths(1 - back);
}

// Months past the one opened on that cover the screen below its title.
constexpr int MonthsBelowOpened = 2;

} // namespace

QList<MSSCalendarHeaderModel> MSSCalendarManager::getCalendarDataSoruceWithLimitMonth(int limitMonth, int type)
{
    return monthsOfDataSource(limitMonth, type, 0, limitMonth);
}

QList<MSSCalendarHeaderModel> MSSCalendarManager::monthsOfDataSource(int limitMonth, int type, int from, int to)
{
    QList<MSSCalendarHeaderModel> months;
    // Clamped to the list, so a stretch that begins at or past its end comes back empty.
    from = qMax(0, from);
    to = qMin(to, limitMonth);
    if (from >= to)
        return months;
    const QDate first = firstMonthOf(todayDate.date(), limitMonth, type);
    months.reserve(to - from);
    for (int i = from; i < to; ++i) {
        const QDate month = first.addMonths(i);
        MSSCalendarHeaderModel header;
        header.headerText = month.toString(QStringLiteral("yyyy年MM月"));
        header.calendarItemArray = getCalendarItemArrayWithDate(month, i);
        months.append(header);
    }
    return months;
}

int MSSCalendarManager::monthsToOpenOn(int limitMonth, int type) const
{
    if (limitMonth <= 0)
        return 0;
    // Position of the current month, in step with firstMonthOf: of 6 months it is 2 for type 1, 5
    // for type 0 and 0 for type 2.
    int opened = type == 1 ? (limitMonth - 1) / 2 : type == 0 ? limitMonth - 1 : 0;
    if (startDate > 0) {
        const QDate first = firstMonthOf(todayDate.date(), limitMonth, type);
        const QDate start = QDateTime::fromSecsSinceEpoch(startDate).date();
        // Whole months from the list's first to the start day's; a start day outside the list is
        // ignored.
        const int month = (start.year() - first.year()) * 12 + start.month() - first.month();
        if (month >= 0 && month < limitMonth)
            opened = qMax(opened, month);
    }
    // One more turns a position into a count. With 12 months of type 2 and a start day 4 months
    // ahead, opened is 4 and 7 months are built first.
    return qMin(limitMonth, opened + 1 + MonthsBelowOpened);
}

QList<MSSCalendarModel> MSSCalendarManager::getCalendarItemArrayWithDate(const QDate &firstDay, int section)
{
    const int days = numberOfDaysInCurrentMonth(firstDay);
    // A month whose 1st is a Wednesday has startDayOfWeek 4, so 3 blanks; its 5th gets week (3 + 5
    // - 1) % 7 = 0, a Sunday.
    const int blanks = startDayOfWeek(firstDay) - 1;
    QList<MSSCalendarModel> items;
    items.reserve(blanks + days);
    for (int i = 0; i < blanks; ++i)
        items.append(MSSCalendarModel{});
    for (int d = 1; d <= days; ++d) {
        const QDate date(firstDay.year(), firstDay.month(), d);
        MSSCalendarModel item;
        item.year = date.year();
        item.month = date.month();
        item.day = d;
        item.week = (blanks + d - 1) % 7;
        // Local midnight is a time-zone look-up, the costliest step of a day: once.
        const QDateTime midnight = date.startOfDay();
        item.dateInterval = dateToInterval(midnight);
        // Matches only when startDate is exactly a local midnight. The path names the month's
        // first cell, not the day's own, so that scrolling there shows the month from its
        // beginning.
        if (item.dateInterval == startDate && !startIndexPath)
            startIndexPath = platform::IndexPath{section, 0};
        setChineseCalendarAndHolidayWithDate(date, midnight, item);
        items.append(item);
    }
    return items;
}

int MSSCalendarManager::numberOfDaysInCurrentMonth(const QDate &date)
{
    return date.daysInMonth();
}

int MSSCalendarManager::startDayOfWeek(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; this gives Sunday 1, Monday 2 and Saturday 7.
    return QDate(date.year(), date.month(), 1).dayOfWeek() % 7 + 1;
}

qint64 MSSCalendarManager::dateToInterval(const QDateTime &date)
{
    return date.toSecsSinceEpoch();
}

void MSSCalendarManager::setChineseCalendarAndHolidayWithDate(const QDate &date, const QDateTime &midnight,
                                                              MSSCalendarModel &item) const
{
    const QDate today = todayDate.date();
    if (date == today) {
        item.type = 0;
        item.holiday = QStringLiteral("今天");
    } else {
        item.type = midnight > todayDate ? 2 : 1;
    }
    // Month and day in one number: 1 October is 1001.
    const int key = date.month() * 100 + date.day();
    const char16_t *festival = nullptr;
    switch (key) {
    case 101:
        festival = u"元旦";
        break;
    case 214:
        festival = u"情人节";
        break;
    case 308:
        festival = u"妇女节";
        break;
    case 401:
        festival = u"愚人节";
        break;
    case 501:
        festival = u"劳动节";
        break;
    case 504:
        festival = u"青年节";
        break;
    case 601:
        festival = u"儿童节";
        break;
    case 801:
        festival = u"建军节";
        break;
    case 910:
        festival = u"教师节";
        break;
    case 1001:
        festival = u"国庆节";
        break;
    case 1111:
        festival = u"光棍节";
        break;
    case 1225:
        festival = u"圣诞节";
        break;
    default:
        // Qingming moves with the year, so the look-up is made for 4, 5 and 6 April alone.
        if ((key == 404 || key == 405 || key == 406)
            && MSSChineseCalendarManager::isQingMingholidayWithYear(date.year(), date.month(), date.day()))
            festival = u"清明节";
        break;
    }
    // Comes after the mark for today, so on a festival the festival's name replaces 今天.
    if (festival)
        item.holiday = QString::fromUtf16(festival);
    if (showChineseCalendar || showChineseHoliday)
        chineseCalendarManager.getChineseCalendarWithDate(date, item);
}
