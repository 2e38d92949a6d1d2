/*
 * Checks the conversion of solar dates to lunar ones in three ways: against known dates, at the
 * two ends of the table, and day by day against liblunar-date. The known dates centre on new years
 * and leap months, where an error in a year's entry shows first. The long comparison then covers
 * the days between them from 1979 on.
 */
#include "platform/ChineseCalendar.h"

#include <lunar-date/lunar-date.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using platform::ChineseCalendar;
using platform::LunarDay;

namespace {

// A date without a lunar day comes back as a default LunarDay, so a failed lookup shows up as a
// mismatch in the caller's comparison and not as a crash.
LunarDay lunar(int y, int m, int d)
{
    return ChineseCalendar::lunarDay(y, m, d).value_or(LunarDay{});
}

} // namespace

TEST(ChineseCalendar, SpringFestivalsAndLeapMonths)
{
    struct Case
    {
        QDate date;
        int year, month;
        bool leap;
        int day;
    };
    // 2021-02-11 is day 30 of month 12 of lunar 2020, one day before the new year. 2028-05-28 and
    // 2028-06-27 are both day 5 of month 5, and only the leap flag tells them apart.
    const Case cases[] = {
        {{1921, 2, 8}, 1921, 1, false, 1},  {{2017, 1, 28}, 2017, 1, false, 1},   {{2017, 7, 23}, 2017, 6, true, 1},
        {{2020, 5, 23}, 2020, 4, true, 1},  {{2021, 2, 11}, 2020, 12, false, 30}, {{2021, 2, 12}, 2021, 1, false, 1},
        {{2025, 1, 29}, 2025, 1, false, 1}, {{2026, 2, 17}, 2026, 1, false, 1},   {{2027, 2, 6}, 2027, 1, false, 1},
        {{2030, 2, 3}, 2030, 1, false, 1},  {{2023, 3, 22}, 2023, 2, true, 1},    {{2025, 7, 25}, 2025, 6, true, 1},
        {{2028, 6, 23}, 2028, 5, true, 1},  {{2033, 12, 22}, 2033, 11, true, 1},  {{2028, 6, 27}, 2028, 5, true, 5},
        {{2028, 5, 28}, 2028, 5, false, 5}, {{1900, 1, 31}, 1900, 1, false, 1},
    };
    for (const Case &c : cases) {
        const LunarDay day = lunar(c.date.year(), c.date.month(), c.date.day());
        EXPECT_EQ(day.year, c.year) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.month, c.month) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.leap, c.leap) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.day, c.day) << c.date.toString(Qt::ISODate).toStdString();
    }
}

// The table starts at 1900-01-31, the first day of lunar 1900, and ends at 2101-01-28, so the days
// just outside are tested on both sides. A year without an entry gives 0.
TEST(ChineseCalendar, NoDateOutsideTheTable)
{
    EXPECT_FALSE(ChineseCalendar::lunarDay(1900, 1, 30));
    EXPECT_TRUE(ChineseCalendar::lunarDay(2101, 1, 28));
    EXPECT_FALSE(ChineseCalendar::lunarDay(2101, 1, 29));
    EXPECT_FALSE(ChineseCalendar::lunarDay(QDate()));
    EXPECT_EQ(ChineseCalendar::yearEntry(1899), 0);
    EXPECT_EQ(ChineseCalendar::yearEntry(2101), 0);
    EXPECT_EQ(ChineseCalendar::lastDate(), QDate(2101, 1, 28));
}

TEST(ChineseCalendar, KeepsTheLongStandingEntries)
{
    EXPECT_EQ(ChineseCalendar::yearEntry(1921), 2635);
    EXPECT_EQ(ChineseCalendar::yearEntry(1922), 333387);
    EXPECT_EQ(ChineseCalendar::yearEntry(2017), 395863);
    EXPECT_EQ(ChineseCalendar::yearEntry(2020), 265877);
    EXPECT_EQ(ChineseCalendar::leapMonth(2017), 6);
    EXPECT_EQ(ChineseCalendar::newYear(1921), QDate(1921, 2, 8));
    // The old table's hundred years end where the new ones begin.
    EXPECT_EQ(ChineseCalendar::newYear(2021), QDate(2021, 2, 12));
}

// Every day from 1979 to the end of the table against liblunar-date.
TEST(ChineseCalendar, AgreesWithLiblunarEveryDay)
{
    LunarDate *reference = lunar_date_new();
    int mismatches = 0;
    for (QDate date(1979, 1, 1); date <= ChineseCalendar::lastDate(); date = date.addDays(1)) {
        GError *error = nullptr;
        // liblunar reads hour 23 as the next day.
        lunar_date_set_solar_date(reference, GDateYear(date.year()), GDateMonth(date.month()), GDateDay(date.day()), 12,
                                  &error);
        ASSERT_EQ(error, nullptr) << date.toString(Qt::ISODate).toStdString();
        gchar *text = lunar_date_strftime(reference, "%(nian) %(yue) %(ri)");
        int year = 0, day = 0;
        // Seven characters and the terminator fill the buffer exactly, so the width in %7s has to
        // change along with its size.
        char month[8] = {};
        std::sscanf(text, "%d %7s %d", &year, month, &day);
        g_free(text);
        // A leap month is written with a star in front: "*6" gives leap as true and, read from the
        // second character, month 6.
        const bool leap = month[0] == '*';
        const LunarDay expected{year, std::atoi(month + (leap ? 1 : 0)), leap, day};
        LunarDay actual = lunar(date.year(), date.month(), date.day());
        // The expected day is built from the four values read from the text and has no month
        // length, so the field is cleared before the two are compared.
        actual.monthLength = 0;
        // The count goes up only when the days differ. The first four mismatches are printed, and
        // the rest are merely counted, so a broken table does not flood the output.
        if (!(actual == expected) && ++mismatches < 5)
            ADD_FAILURE() << date.toString(Qt::ISODate).toStdString() << " is " << actual.year << "/" << actual.month
                          << (actual.leap ? "L" : "") << "/" << actual.day;
    }
    lunar_date_free(reference);
    EXPECT_EQ(mismatches, 0);
}
