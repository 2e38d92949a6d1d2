/*
 * Checks the months, cells and festival names the manager builds, with the clock pinned to 17
 * December 2026 at 10:00 so that "current month" and "today" stay fixed. Each test builds its own
 * manager from two switches and a start time in seconds, asks it for months or cells, and reads
 * the result as lists of months holding lists of day cells. Building months also sets the
 * manager's startIndexPath, so the tests read that only after a build. A test that needs another
 * day moves the clock before it builds anything.
 */
#include "pickers/MSSCalendarManager.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class MSSCalendarManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(10, 0))); }
    void TearDown() override { platform::Clock::reset(); }

    // Returns the first cell with this year, month and day, searching the months in order. A day
    // that is not in the list gives a default-constructed model instead of a failure.
    static MSSCalendarModel dayOf(const QList<MSSCalendarHeaderModel> &months, const QDate &date)
    {
        for (const auto &month : months)
            for (const auto &item : month.calendarItemArray)
                if (item.year == date.year() && item.month == date.month() && item.day == date.day())
                    return item;
        return {};
    }
};

} // namespace

TEST_F(MSSCalendarManagerTest, MonthPlacements)
{
    MSSCalendarManager manager(true, true, 0);
    // Type 2 starts at the current month: 180 months are 15 years, so December 2026 runs to
    // November 2041.
    auto months = manager.getCalendarDataSoruceWithLimitMonth(180, 2);
    ASSERT_EQ(months.size(), 180);
    EXPECT_EQ(months.first().headerText, "2026年12月");
    EXPECT_EQ(months.last().headerText, "2041年11月");
    // Type 1 puts the current month inside the list: of six months, two lie before December and
    // three after it.
    months = manager.getCalendarDataSoruceWithLimitMonth(6, 1);
    EXPECT_EQ(months.first().headerText, "2026年10月");
    EXPECT_EQ(months.last().headerText, "2027年03月");
    // Type 0 ends the list at the current month.
    months = manager.getCalendarDataSoruceWithLimitMonth(3, 0);
    EXPECT_EQ(months.last().headerText, "2026年12月");
    EXPECT_TRUE(manager.getCalendarDataSoruceWithLimitMonth(0, 2).isEmpty());
}

TEST_F(MSSCalendarManagerTest, MonthsInPiecesMakeTheWholeList)
{
    // June 2027 is at index 6 when December 2026 is index 0, so the first piece has to reach it.
    const qint64 stay = QDate(2027, 6, 3).startOfDay().toSecsSinceEpoch();
    MSSCalendarManager whole(true, true, stay);
    const auto all = whole.getCalendarDataSoruceWithLimitMonth(180, 2);
    MSSCalendarManager pieces(true, true, stay);
    const int first = pieces.monthsToOpenOn(180, 2);
    // The range is half-open: the first piece covers indexes 0 to first - 1 and the second goes on
    // at first, so no month is doubled or dropped.
    auto months = pieces.monthsOfDataSource(180, 2, 0, first);
    // Checked before the second piece is built, because the screen needs the position as soon as
    // the first months are there.
    ASSERT_TRUE(whole.startIndexPath);
    ASSERT_EQ(pieces.startIndexPath, whole.startIndexPath); // the check-in month comes first
    months += pieces.monthsOfDataSource(180, 2, first, 180);
    ASSERT_EQ(months.size(), all.size());
    for (int m = 0; m < all.size(); ++m) {
        ASSERT_EQ(months[m].headerText, all[m].headerText);
        ASSERT_EQ(months[m].calendarItemArray.size(), all[m].calendarItemArray.size());
        for (int i = 0; i < all[m].calendarItemArray.size(); ++i) {
            const MSSCalendarModel &a = months[m].calendarItemArray[i], &b = all[m].calendarItemArray[i];
            // std::tie compares the eight fields in one step, so a day built in pieces must match
            // in its labels and type as well as in its date.
            ASSERT_EQ(std::tie(a.year, a.month, a.day, a.chineseCalendar, a.holiday, a.type, a.dateInterval, a.week),
                      std::tie(b.year, b.month, b.day, b.chineseCalendar, b.holiday, b.type, b.dateInterval, b.week));
        }
    }
    // A range that begins at the limit lies wholly past the last month and gives nothing.
    EXPECT_TRUE(pieces.monthsOfDataSource(180, 2, 180, 200).isEmpty());
}

TEST_F(MSSCalendarManagerTest, MonthsToOpenOn)
{
    const auto stayOn = [](const QDate &date) { return date.startOfDay().toSecsSinceEpoch(); };
    struct Case
    {
        qint64 start;
        int limit;
        int type;
        // The expected count is the position of the month to open on plus two more, capped at the
        // limit. June 2027 is 7th, giving 9. For type 1 with six months, December comes third
        // after October and November, giving 5. For type 0 it is 6th, and 8 is capped to 6.
        int months;
    } cases[] = {
        {0, 180, 2, 3},                          // the current month and the screen below it
        {stayOn({2027, 6, 3}), 180, 2, 9},       // the check-in month is the 7th
        {stayOn({2027, 1, 20}) + 60, 180, 2, 4}, // a time of the day: its month all the same
        {stayOn({2045, 1, 1}), 180, 2, 3},       // past the last month
        {0, 2, 2, 2},                            // fewer months than that
        {0, 6, 1, 5},                            // around the current month: the middle one
        {0, 6, 0, 6},                            // up to it: the last
        {0, 0, 2, 0},
    };
    for (const Case &c : cases) {
        MSSCalendarManager manager(true, true, c.start);
        EXPECT_EQ(manager.monthsToOpenOn(c.limit, c.type), c.months) << c.start << " " << c.limit << " " << c.type;
    }
}

TEST_F(MSSCalendarManagerTest, BlankCellsBeforeTheFirst)
{
    MSSCalendarManager manager(false, false, 0);
    // August 2026 starts on a Saturday and has 31 days.
    auto cells = manager.getCalendarItemArrayWithDate(QDate(2026, 8, 1), 0);
    // Weeks begin on Sunday, so a Saturday start needs six blanks: 6 + 31 = 37, with no padding
    // after the last day.
    EXPECT_EQ(cells.size(), 37);
    // A blank holds -1 in both fields, which tells it from a real day, whose week runs from 0 for
    // Sunday.
    EXPECT_EQ(cells[0].dateInterval, -1);
    EXPECT_EQ(cells[0].week, -1);
    EXPECT_EQ(cells[6].day, 1);
    EXPECT_EQ(cells[6].week, 6);
    // February 2026 starts on a Sunday.
    cells = manager.getCalendarItemArrayWithDate(QDate(2026, 2, 1), 0);
    // 28 days from a Sunday fill four whole weeks, so the first cell is already the 1st.
    EXPECT_EQ(cells.size(), 28);
    EXPECT_EQ(cells[0].dateInterval, QDate(2026, 2, 1).startOfDay().toSecsSinceEpoch());
    EXPECT_TRUE(cells[0].chineseCalendar.isEmpty()); // lunar calendar off
}

TEST_F(MSSCalendarManagerTest, TodayFestivalsAndLunarDays)
{
    MSSCalendarManager manager(true, true, QDate(2027, 2, 6).startOfDay().toSecsSinceEpoch());
    const auto months = manager.getCalendarDataSoruceWithLimitMonth(30, 2);
    ASSERT_TRUE(manager.startIndexPath);
    // December is section 0 and January section 1, which puts the start in February at section 2.
    EXPECT_EQ(manager.startIndexPath->section, 2);
    EXPECT_EQ(dayOf(months, {2026, 12, 17}).holiday, "今天");
    // Type 0 marks today and type 2 a later day.
    EXPECT_EQ(dayOf(months, {2026, 12, 17}).type, 0);
    EXPECT_EQ(dayOf(months, {2026, 12, 18}).type, 2);
    EXPECT_EQ(dayOf(months, {2026, 12, 25}).holiday, "圣诞节");
    EXPECT_EQ(dayOf(months, {2027, 2, 6}).holiday, "春节");
    EXPECT_EQ(dayOf(months, {2027, 2, 5}).holiday, "除夕"); // 腊月廿九, the last of a 29-day month
    EXPECT_EQ(dayOf(months, {2027, 2, 5}).chineseCalendar, "廿九");
    EXPECT_EQ(dayOf(months, {2027, 2, 20}).holiday, "元宵节");
    EXPECT_EQ(dayOf(months, {2027, 4, 5}).holiday, "清明节");
    EXPECT_EQ(dayOf(months, {2028, 5, 28}).holiday, "端午节");
    // 2028 has a second, leap fifth month, and its fifth day must not repeat the festival of 28
    // May. The lunar label checked next also proves that the day was found, since an absent day
    // would have an empty holiday too.
    EXPECT_TRUE(dayOf(months, {2028, 6, 27}).holiday.isEmpty()); // 闰五月初五
    EXPECT_EQ(dayOf(months, {2028, 6, 27}).chineseCalendar, "初五");
    EXPECT_EQ(dayOf(months, {2027, 10, 1}).holiday, "国庆节");
}

TEST_F(MSSCalendarManagerTest, LunarFestivalBeatsTodayAndGregorian)
{
    // Replaces the date from SetUp before the manager is built. On 1 October 2020 today, the
    // National Day and the Mid-Autumn Festival fall together, so three names compete for one
    // label.
    platform::Clock::setFixedNow(QDateTime(QDate(2020, 10, 1), QTime(8, 0)));
    MSSCalendarManager manager(true, true, 0);
    const auto months = manager.getCalendarDataSoruceWithLimitMonth(1, 2);
    EXPECT_EQ(dayOf(months, {2020, 10, 1}).holiday, "中秋节");
    // The festival takes over the label only: the day still has the type of today.
    EXPECT_EQ(dayOf(months, {2020, 10, 1}).type, 0);
    MSSCalendarManager gregorianOnly(false, false, 0);
    // With both switches off the lunar name is out of the running, and the Gregorian festival
    // still wins over "今天".
    EXPECT_EQ(dayOf(gregorianOnly.getCalendarDataSoruceWithLimitMonth(1, 2), {2020, 10, 1}).holiday, "国庆节");
}

TEST_F(MSSCalendarManagerTest, QingMing)
{
    // The festival moves between 4 and 5 April from year to year, so the years here cover both
    // days.
    EXPECT_TRUE(MSSChineseCalendarManager::isQingMingholidayWithYear(2024, 4, 4));
    EXPECT_TRUE(MSSChineseCalendarManager::isQingMingholidayWithYear(2025, 4, 4));
    EXPECT_TRUE(MSSChineseCalendarManager::isQingMingholidayWithYear(2026, 4, 5));
    EXPECT_TRUE(MSSChineseCalendarManager::isQingMingholidayWithYear(2027, 4, 5));
    EXPECT_FALSE(MSSChineseCalendarManager::isQingMingholidayWithYear(2027, 4, 4));
}

TEST_F(MSSCalendarManagerTest, StartOffMidnightMatchesNothing)
{
    // Cells hold the midnight of their day and are matched by exact seconds, so five seconds past
    // finds no cell. monthsToOpenOn is more lenient and takes such a time by its month.
    MSSCalendarManager manager(true, true, QDate(2027, 2, 6).startOfDay().toSecsSinceEpoch() + 5);
    manager.getCalendarDataSoruceWithLimitMonth(12, 2);
    EXPECT_FALSE(manager.startIndexPath);
}
