/*
 * Fills a day of the range calendar with its lunar day name and lunar festival, and tells whether
 * a solar date is Qingming. The lunar date comes from the platform's converter, and fixed month
 * and day pairs pick the festival. Qingming follows the sun, so it has a separate check that needs
 * no lunar date.
 */
#include "MSSChineseCalendarManager.h"

#include "platform/ChineseCalendar.h"

MSSChineseCalendarManager::MSSChineseCalendarManager()
    : chineseMonthArray(
        {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"})
    , chineseDayArray({"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                       "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                       "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"})
{
}

void MSSChineseCalendarManager::getChineseCalendarWithDate(const QDate &date, MSSCalendarModel &calendarItem) const
{
    const auto lunar = platform::ChineseCalendar::lunarDay(date);
    if (!lunar)
        return;
    // Lunar days count from 1 and the list from 0, so day 15 reads index 14, "十五".
    calendarItem.chineseCalendar = chineseDayArray.value(lunar->day - 1);
    // A leap month repeats a month's name but none of its festivals.
    if (lunar->leap)
        return;
    const char16_t *festival = nullptr;
    // Month and day form one key: the eighth month's 15th gives 815.
    switch (lunar->month * 100 + lunar->day) {
    case 101:
        festival = u"春节";
        break;
    case 115:
        festival = u"元宵节";
        break;
    case 202:
        festival = u"龙抬头";
        break;
    case 505:
        festival = u"端午节";
        break;
    case 707:
        festival = u"七夕";
        break;
    case 815:
        festival = u"中秋节";
        break;
    case 909:
        festival = u"重阳节";
        break;
    case 1208:
        festival = u"腊八";
        break;
    case 1224:
        festival = u"小年";
        break;
    default:
        // The last day of the twelfth month, 29 or 30 days long.
        if (lunar->month == 12 && lunar->day == lunar->monthLength)
            festival = u"除夕";
        break;
    }
    // Without a festival, the holiday already in the item stays.
    if (festival)
        calendarItem.holiday = QString::fromUtf16(festival);
}

bool MSSChineseCalendarManager::isQingMingholidayWithYear(int year, int month, int day)
{
    if (month != 4)
        return false;
    const int Y = year % 100;
    const int L = Y / 4;
    const float C = year >= 1900 && year <= 1999 ? 5.59f : 4.81f;
    // For 2024, 24 * 0.2422 + 4.81 - 6 is about 4.62, cut to 4: 4 April.
    return day == int(Y * 0.2422 + double(C) - L);
}
