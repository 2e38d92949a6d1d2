#include "MSSCalendarManager.h"

#include "platform/Clock.h"

MSSCalendarManager::MSSCalendarManager(bool showChineseHoliday, bool showChineseCalendar, qint64 startDate)
    : todayDate(platform::Clock::now())
    , showChineseHoliday(showChineseHoliday)
    , showChineseCalendar(showChineseCalendar)
    , startDate(startDate)
{
}

QList<MSSCalendarHeaderModel> MSSCalendarManager::getCalendarDataSoruceWithLimitMonth(int limitMonth, int type)
{
    QList<MSSCalendarHeaderModel> months;
    if (limitMonth <= 0)
        return months;
    QDate month(todayDate.date().year(), todayDate.date().month(), 1);
    const int back = type == 0 ? limitMonth : type == 2 ? 1 : (limitMonth + 1) / 2;
    month = month.addMonths(-back);
    months.reserve(limitMonth);
    for (int i = 0; i < limitMonth; ++i) {
        month = month.addMonths(1);
        MSSCalendarHeaderModel header;
        header.headerText = month.toString(QStringLiteral("yyyy年MM月"));
        header.calendarItemArray = getCalendarItemArrayWithDate(month, i);
        months.append(header);
    }
    return months;
}

QList<MSSCalendarModel> MSSCalendarManager::getCalendarItemArrayWithDate(const QDate &firstDay, int section)
{
    const int days = numberOfDaysInCurrentMonth(firstDay);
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
        item.dateInterval = dateToInterval(date.startOfDay());
        if (item.dateInterval == startDate && !startIndexPath)
            startIndexPath = platform::IndexPath{section, 0};
        setChineseCalendarAndHolidayWithDate(date, item);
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
    return QDate(date.year(), date.month(), 1).dayOfWeek() % 7 + 1;
}

qint64 MSSCalendarManager::dateToInterval(const QDateTime &date)
{
    return date.toSecsSinceEpoch();
}

void MSSCalendarManager::setChineseCalendarAndHolidayWithDate(const QDate &date, MSSCalendarModel &item) const
{
    const QDate today = todayDate.date();
    if (date == today) {
        item.type = 0;
        item.holiday = QStringLiteral("今天");
    } else {
        item.type = date.startOfDay() > todayDate ? 2 : 1;
    }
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
        if ((key == 404 || key == 405 || key == 406)
            && MSSChineseCalendarManager::isQingMingholidayWithYear(date.year(), date.month(), date.day()))
            festival = u"清明节";
        break;
    }
    if (festival)
        item.holiday = QString::fromUtf16(festival);
    if (showChineseCalendar || showChineseHoliday)
        chineseCalendarManager.getChineseCalendarWithDate(date, item);
}
