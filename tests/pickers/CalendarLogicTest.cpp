/*
 * Checks the calendar rules behind the date picker: lunar dates, festival names, the month grids,
 * the moving selection and the short date texts. A grid is a list of months, each a flat list of
 * day records in whole weeks starting on Sunday, and find goes from a date to its record. The
 * logic takes its first day from the caller or, when none is given, from the platform clock, so
 * tests that leave it out pin the clock with setToday first.
 */
#include "pickers/CalendarLogic.h"
#include "pickers/NSDateWQCalendarLogic.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

class CalendarLogicTest : public ::testing::Test
{
protected:
    // The fixed time belongs to the clock, not to the fixture, so it would carry over into the
    // next test if it stayed set.
    void TearDown() override { platform::Clock::reset(); }

    // Returns the record itself, not a copy, so a later change of style shows through the pointer.
    // A date outside the grid gives null, and the tests use the result directly, so they ask for
    // dates inside the months shown.
    static CalendarDay find(const QList<CalendarMonthDays> &months, const QDate &date)
    {
        for (const auto &month : months) {
            for (const auto &day : month) {
                // Fillers have to be skipped: they carry day numbers of a neighbouring month, such
                // as the 26 at the head of September 2018.
                if (day->style != DayStyleEmpty && day->date() == date)
                    return day;
            }
        }
        return nullptr;
    }

    static void setToday(const QDate &date) { platform::Clock::setFixedNow(QDateTime(date, QTime(10, 0))); }
};

// A std::string is printed as readable text when a check fails.
std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

// The text is month, dash, day, and a leap month has 闰 before its name: 2017-07-23 opens the
// second sixth month of that year. The rows include the first and last years covered here, 1921
// and 2100.
TEST_F(CalendarLogicTest, LunarTexts)
{
    const struct
    {
        QDate date;
        const char *lunar;
    } cases[] = {
        {{1921, 2, 8}, "正-初一"},       {{2017, 1, 28}, "正-初一"},   {{2017, 7, 23}, "闰六-初一"},
        {{2017, 10, 4}, "八-十五"},      {{2020, 5, 23}, "闰四-初一"}, {{2021, 2, 11}, "腊-三十"},
        {{2033, 12, 22}, "闰十一-初一"}, {{2100, 6, 1}, "四-廿四"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(CalendarLogic::LunarForSolarYear(c.date.year(), c.date.month(), c.date.day())), c.lunar)
            << text(c.date.toString(Qt::ISODate));
    // Dates outside the supported years give an empty text.
    EXPECT_TRUE(CalendarLogic::LunarForSolarYear(1900, 1, 1).isEmpty());
    EXPECT_TRUE(CalendarLogic::LunarForSolarYear(2101, 2, 1).isEmpty());
}

// New Year's Eve is the last day of the twelfth lunar month, whatever its length: 2017-01-27 is
// day 30, but 2016-02-07 is day 29, so a fixed day number would miss one of them. A festival is
// not repeated in a leap month: 2028-05-28 is 端午, while 2028-06-27, day 5 of the leap fifth month,
// has no name.
TEST_F(CalendarLogicTest, FestivalsOfOneDay)
{
    const struct
    {
        QDate date;
        const char *holiday; // "" for none
    } cases[] = {
        {{2017, 1, 28}, "春节"}, {{2017, 2, 11}, "元宵"}, {{2017, 1, 20}, ""},     {{2017, 1, 21}, "小年"},
        {{2017, 1, 27}, "除夕"}, {{2016, 2, 7}, "除夕"},  {{2026, 2, 16}, "除夕"}, {{2027, 2, 5}, "除夕"},
        {{2028, 1, 25}, "除夕"}, {{2028, 5, 28}, "端午"}, {{2028, 6, 27}, ""},     {{2017, 10, 4}, "中秋"},
        {{2017, 8, 22}, ""},     {{2017, 7, 23}, ""},
    };
    for (const auto &c : cases) {
        CalendarDayModel day = *CalendarDayModel::calendarDayWithYear(c.date.year(), c.date.month(), c.date.day());
        // This overload works on the record passed in, and the festival is read back from its
        // holiday field.
        CalendarLogic::LunarForSolarYear(day);
        EXPECT_EQ(text(day.holiday), c.holiday) << text(c.date.toString(Qt::ISODate));
    }
}

// The span counts its first day: 365 days from 2016-12-16 end on 2017-12-15, so 12-16 is the first
// day too late. Touching December in both years makes 13 months.
TEST_F(CalendarLogicTest, MonthsOfAYearFromDecember2016)
{
    setToday({2016, 12, 16});
    CalendarLogic logic;
    const auto months = logic.reloadCalendarView(std::nullopt, std::nullopt, 365);
    ASSERT_EQ(months.size(), 13);
    for (const auto &month : months) {
        EXPECT_EQ(month.size() % 7, 0);
        EXPECT_GE(month.size(), 28);
        EXPECT_LE(month.size(), 42);
    }
    // December 2016 starts on a Thursday, so four fillers come first and index 15 holds the 12th.
    EXPECT_EQ(months.first()[15]->month, 12u);
    EXPECT_EQ(find(months, {2016, 12, 16})->style, DayStyleSelected);
    EXPECT_EQ(text(find(months, {2016, 12, 16})->holiday), "今天");
    EXPECT_EQ(text(find(months, {2016, 12, 17})->holiday), "明天");
    EXPECT_EQ(text(find(months, {2016, 12, 18})->holiday), "后天");
    EXPECT_EQ(find(months, {2016, 12, 15})->style, DayStyleUnavailable);
    EXPECT_NE(find(months, {2017, 12, 15})->style, DayStyleUnavailable);
    EXPECT_EQ(find(months, {2017, 12, 16})->style, DayStyleUnavailable);
    EXPECT_EQ(find(months, {2017, 12, 17})->style, DayStyleUnavailable);
    EXPECT_EQ(text(find(months, {2017, 1, 1})->holiday), "元旦");
    EXPECT_EQ(text(find(months, {2017, 3, 12})->holiday), "植树节");
    EXPECT_TRUE(find(months, {2017, 11, 1})->holiday.isEmpty());
}

// With the first day counted, 60 days reach 59 days past 16 December: 15 to the end of December,
// 31 in January and 13 in February. The 13th is therefore the last day that can be chosen.
TEST_F(CalendarLogicTest, SixtyDays)
{
    setToday({2016, 12, 16});
    CalendarLogic logic;
    const auto months = logic.reloadCalendarView(std::nullopt, std::nullopt, 60);
    EXPECT_EQ(months.size(), 3);
    EXPECT_EQ(find(months, {2017, 2, 13})->style, DayStyleWeekday);
    EXPECT_EQ(find(months, {2017, 2, 14})->style, DayStyleUnavailable);
}

TEST_F(CalendarLogicTest, FillersAndFebruary2015)
{
    CalendarLogic logic;
    const auto months = logic.reloadCalendarView(QDate(2015, 2, 3), std::nullopt, 10);
    ASSERT_EQ(months.size(), 1);
    // February 2015 starts on a Sunday and has 28 days, so it fills four rows with no filler. The
    // grid begins at the 1st even though the span begins at the 3rd.
    EXPECT_EQ(months[0].size(), 28);
    EXPECT_EQ(months[0].first()->day, 1u);
    // September 2018 starts on a Saturday: six fillers before, six rows.
    const auto september = CalendarLogic().reloadCalendarView(QDate(2018, 9, 1), std::nullopt, 5);
    ASSERT_EQ(september[0].size(), 42);
    EXPECT_EQ(september[0][0]->style, DayStyleEmpty);
    // Six fillers ending at 31 August start at the 26th. They have a day number but no weekday or
    // lunar text.
    EXPECT_EQ(september[0][0]->day, 26u);
    EXPECT_EQ(september[0][0]->week, 0u);
    EXPECT_TRUE(september[0][0]->Chinese_calendar.isEmpty());
}

// 今天, 明天 and 后天 count from the first day passed in; the clock is not set here. They must also
// carry into the next month's grid.
TEST_F(CalendarLogicTest, TomorrowAcrossTheEndOfAMonth)
{
    CalendarLogic logic;
    const auto months = logic.reloadCalendarView(QDate(2017, 1, 31), std::nullopt, 30);
    EXPECT_EQ(text(find(months, {2017, 2, 1})->holiday), "明天");
    EXPECT_EQ(text(find(months, {2017, 2, 2})->holiday), "后天");
}

// 1 October 2020 is also the fifteenth of the eighth lunar month, so 国庆节 and 中秋 compete for one
// label. Once the span starts on that day, 今天 replaces both.
TEST_F(CalendarLogicTest, FixedDateBeatsLunarAndTodayBeatsBoth)
{
    CalendarLogic logic;
    auto months = logic.reloadCalendarView(QDate(2020, 9, 20), std::nullopt, 30);
    EXPECT_EQ(text(find(months, {2020, 10, 1})->holiday), "国庆节");
    months = logic.reloadCalendarView(QDate(2020, 10, 1), std::nullopt, 30);
    EXPECT_EQ(text(find(months, {2020, 10, 1})->holiday), "今天");
}

TEST_F(CalendarLogicTest, ChoosingMovesTheSelection)
{
    CalendarLogic logic;
    // Chosen outside the span: still shown as chosen.
    const auto months = logic.reloadCalendarView(QDate(2017, 1, 10), QDate(2017, 1, 8), 30);
    const CalendarDay before = find(months, {2017, 1, 8});
    EXPECT_EQ(before->style, DayStyleSelected);
    const CalendarDay next = find(months, {2017, 1, 12});
    // Only the new day is passed, so the logic itself must remember the old one and give it back
    // its own style.
    logic.selectLogic(next);
    EXPECT_EQ(next->style, DayStyleSelected);
    EXPECT_EQ(before->style, DayStyleWeekend); // a Sunday
    // Choosing the same day again must leave it chosen; restoring the old day last would clear it.
    logic.selectLogic(next);
    EXPECT_EQ(next->style, DayStyleSelected);
}

// The clock stands at 10:00, so the next midnight is only 14 hours away and still has to read 明天.
// The later dates cross a lunar year and the end of a month.
TEST_F(CalendarLogicTest, WeekTextsCountWholeDays)
{
    setToday({2028, 5, 28});
    auto week = [](QDate date) {
        return text(CalendarDayModel::calendarDayWithYear(date.year(), date.month(), date.day())->getWeek());
    };
    EXPECT_EQ(week({2028, 5, 28}), "今天");
    EXPECT_EQ(week({2028, 5, 29}), "明天");
    EXPECT_EQ(week({2028, 5, 30}), "后天");
    EXPECT_EQ(week({2028, 6, 27}), "周二"); // 闰五月初五, not today
    setToday({2027, 2, 5});
    EXPECT_EQ(week({2027, 2, 6}), "明天");
    setToday({2027, 1, 31});
    EXPECT_EQ(week({2027, 2, 1}), "明天");
}

TEST_F(CalendarLogicTest, RecordTexts)
{
    const auto day = CalendarDayModel::calendarDayWithYear(2016, 12, 5);
    EXPECT_EQ(text(day->toString()), "2016年12月05日");
    EXPECT_TRUE(day->isEqualTo(*CalendarDayModel::calendarDayWithYear(2016, 12, 5)));
    EXPECT_FALSE(day->isEqualTo(*CalendarDayModel::calendarDayWithYear(2016, 12, 6)));
    // Weekday numbers run from 1 for Sunday to 7 for Saturday, and 8 gives an empty text.
    EXPECT_EQ(text(WQCalendarLogic::getWeekStringFromInteger(1)), "周日");
    EXPECT_EQ(text(WQCalendarLogic::getWeekStringFromInteger(7)), "周六");
    EXPECT_TRUE(WQCalendarLogic::getWeekStringFromInteger(8).isEmpty());
    EXPECT_FALSE(WQCalendarLogic::dateFromString("2016/12/05").isValid());
    EXPECT_EQ(WQCalendarLogic::dateFromString("2016-12-05"), QDate(2016, 12, 5));
    // Parsing needs the year, but this text leaves it out, so the two functions are not inverses.
    EXPECT_EQ(text(WQCalendarLogic::stringFromDate(QDate(2016, 12, 5))), "12-05");
    EXPECT_EQ(WQCalendarLogic::numberOfWeeksInCurrentMonth(QDate(2015, 2, 10)), 4);
    EXPECT_EQ(WQCalendarLogic::numberOfWeeksInCurrentMonth(QDate(2018, 9, 10)), 6);
}
