/*
 * Drives one TrainListQuery through filter confirmations, sort presses and day moves, and compares
 * the request objects it builds key by key. The query holds several dictionaries side by side, and
 * its mode decides which one params() hands out, so the tests check the mode together with the
 * contents. Each test works in its own temporary documents root. A last test turns train values
 * into the texts, icons and colours of a list row.
 */
#include "train/TrainListQuery.h"
#include "train/TrainListRows.h"

#include "support/DeviceTimeZone.h"

#include "platform/Documents.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace train;
using platform::Documents;

namespace {

// The documents root is shared by the whole process, so it is put back after each test. That
// happens in TearDown, before m_dir is destroyed and its folder removed.
class TrainListQueryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before setRoot; otherwise TearDown would restore the temporary folder.
        m_old = Documents::root();
        Documents::setRoot(m_dir.path());
        query.start(plain, {2027, 5, 8});
    }
    void TearDown() override { Documents::setRoot(m_old); }

    const QJsonObject plain{
        {"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"DescType", "2"}, {"Desc", "1"}};
    TrainListQuery query;
    QTemporaryDir m_dir;
    QString m_old;
};

TEST_F(TrainListQueryTest, ModeOneWithPriceSortCarriesTheFilterButNotItsSortToTheNextDay)
{
    TrainListQuery::keepCode(QStringLiteral("TQ1"));
    // Ranges become their numbers, here 2 and 4, and each type loses everything up to its hyphen,
    // so "D-动车" is sent as "动车".
    query.confirmFilter({"06:00-12:00", "18:00-24:00"}, {}, {"D-动车", "GC-高铁/城际"});
    EXPECT_EQ(query.mode(), ListMode::Filtered);
    EXPECT_EQ(query.operationName(), "Get_Tarin_Data");
    EXPECT_EQ(query.pressPriceSort(), "ico_price_soft_up");
    const QJsonObject filtered{
        {"CODE", "TQ1"}, {"S_TIME", "2,4"}, {"E_TIME", ""}, {"TYPE", "动车,高铁/城际"}, {"Desc", "3"}};
    EXPECT_EQ(query.params(), filtered);

    TrainListQuery::keepCode(QStringLiteral("TQ2")); // the reply's new code
    query.nextDay();
    EXPECT_EQ(query.mode(), ListMode::FilteredOnDate);
    EXPECT_EQ(query.operationName(), "Query_Tarin_NOrP_Data");
    // The dated form writes the price sort as the pair Desc 1 and DescType 4, where the filtered
    // form above has the single Desc 3.
    const QJsonObject onDate{{"CODE", "TQ2"}, {"S_TIME", "2,4"}, {"E_TIME", ""},        {"TYPE", "动车,高铁/城际"},
                             {"Desc", "1"},   {"DescType", "4"}, {"DATE", "2027-05-09"}};
    EXPECT_EQ(query.params(), onDate);
    // The plain dictionary moves to the new day as well, although params() now hands out the dated
    // one.
    EXPECT_EQ(query.parameterDict().value("DATE").toString(), "2027-05-09");
    EXPECT_EQ(query.parameterDict().value("SCITY").toString(), "北京");
}

TEST_F(TrainListQueryTest, SortPressesWriteEachDictionarysOwnCodes)
{
    struct Step
    {
        bool time;
        QString icon, screeningDesc, desc, descType;
    };
    // The rows are consecutive presses on one query, so their order matters. The query starts at
    // Desc 1, DescType 2, which is why the first time press gives 2 and not 1.
    const Step steps[] = {
        {true, "ico_date_soft_down", "2", "2", "2"}, {true, "ico_date_soft_up", "1", "1", "2"},
        {false, "ico_price_soft_up", "3", "1", "4"}, {false, "ico_price_soft_down", "4", "2", "4"},
        {false, "ico_price_soft_up", "3", "1", "4"}, {true, "ico_date_soft_down", "2", "2", "2"},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(s.time ? query.pressTimeSort() : query.pressPriceSort(), s.icon);
        EXPECT_EQ(query.screeningDict().value("Desc").toString(), s.screeningDesc);
        // One number carries both column and direction here: 1 and 2 for time, 3 and 4 for price.
        EXPECT_FALSE(query.screeningDict().contains("DescType"));
        for (const QJsonObject &params : {query.parameterDict(), query.screenDateDic()}) {
            EXPECT_EQ(params.value("Desc").toString(), s.desc);
            EXPECT_EQ(params.value("DescType").toString(), s.descType);
        }
        EXPECT_EQ(query.mode(), ListMode::Plain);
    }
}

TEST_F(TrainListQueryTest, ModeFollowsTheConfirmedTicksAlone)
{
    struct Case
    {
        QStringList starts, ends, types;
        ListMode mode;
    };
    // All cases run on the same query; the last one proves that confirming empty lists returns
    // from Filtered to Plain.
    const Case cases[] = {
        {{}, {}, {}, ListMode::Plain},
        {{"00:00-06:00"}, {}, {}, ListMode::Filtered},
        {{}, {}, {"K-快速"}, ListMode::Filtered},
        {{}, {}, {}, ListMode::Plain},
    };
    for (const Case &c : cases) {
        query.confirmFilter(c.starts, c.ends, c.types);
        EXPECT_EQ(query.mode(), c.mode);
        EXPECT_EQ(query.isFiltered(), c.mode == ListMode::Filtered);
    }
    // Blank entries are skipped, and the code belongs to the range itself, not to its place in the
    // list: the third entry still gives 3.
    EXPECT_EQ(TrainListQuery::rangeCodes({"06:00-12:00", "", "12:00-18:00"}), "3");
    EXPECT_EQ(TrainListQuery::typeCodes({"不限"}), "-1");
}

TEST_F(TrainListQueryTest, CalendarCarriesTheFilterFromModesOneAndThreeDayButtonsFromOne)
{
    query.takeCalendarDay({2027, 5, 20});
    EXPECT_EQ(query.mode(), ListMode::Plain);
    EXPECT_EQ(query.parameterDict().value("DATE").toString(), "2027-05-20");
    query.confirmFilter({}, {"12:00-18:00"}, {});
    // The day button turns Filtered into FilteredOnDate, the state from which the calendar is
    // tried next.
    query.nextDay();
    EXPECT_EQ(query.mode(), ListMode::FilteredOnDate);
    EXPECT_EQ(query.screenDateDic().value("E_TIME").toString(), "3");
    query.takeCalendarDay({2027, 6, 1});
    EXPECT_EQ(query.mode(), ListMode::FilteredOnDate);
    EXPECT_EQ(query.screenDateDic().value("DATE").toString(), "2027-06-01");
}

TEST_F(TrainListQueryTest, NoCodeFileMeansNoCode)
{
    // With a filter confirmed, params() is the object that would carry CODE; without a kept code
    // the key is left out, not sent empty.
    query.confirmFilter({"00:00-06:00"}, {}, {});
    EXPECT_FALSE(query.params().contains("CODE"));
}

TEST_F(TrainListQueryTest, DayMovesByCalendarDaysAndRefusesBeforeToday)
{
    // Clocks there go back on 7 November 2027, a day of 25 hours, so adding 24 hours to its
    // midnight would stay on the 7th.
    testing_support::DeviceTimeZone device("America/New_York");
    query.start(plain, {2027, 11, 7});
    query.nextDay();
    EXPECT_EQ(query.day(), QDate(2027, 11, 8));
    EXPECT_EQ(query.parameterDict().value("DATE").toString(), "2027-11-08");
    // The argument is today. No value means the move was made, and landing on today is allowed; a
    // text means it was refused and the day stands.
    EXPECT_EQ(query.previousDay({2027, 11, 7}), std::nullopt);
    EXPECT_EQ(query.day(), QDate(2027, 11, 7));
    EXPECT_EQ(query.previousDay({2027, 11, 7}), "无法选择当前日期的前一天数据");
    EXPECT_EQ(query.day(), QDate(2027, 11, 7));
    query.start(plain, {2027, 3, 13});
    query.nextDay();
    EXPECT_EQ(query.day(), QDate(2027, 3, 14));
}

TEST_F(TrainListQueryTest, DayTitleHasTheDatesOwnWeekday)
{
    // Honolulu is behind UTC, so a date taken as UTC midnight and read in local time would show
    // Sunday the 3rd.
    testing_support::DeviceTimeZone device("Pacific/Honolulu");
    query.start(plain, {2027, 1, 4});
    EXPECT_EQ(query.dayTitle(), "01月04日 周一");
}

TEST_F(TrainListQueryTest, OnlyTheLatestQueryCounts)
{
    const int first = query.begin();
    const int second = query.begin();
    EXPECT_FALSE(query.isLatest(first));
    EXPECT_TRUE(query.isLatest(second));
}

TEST(TrainListRows, RowTexts)
{
    struct Case
    {
        QString minutes, text;
    };
    for (const Case &c : {Case{"45", "45分"}, Case{"60", "1小时"}, Case{"135", "2小时15分"}, Case{"0", ""}})
        EXPECT_EQ(durationText(c.minutes), c.text);

    TrainListModel train;
    train.trainName = "高铁";
    train.number = "G1";
    train.F_name = "北京南";
    train.T_name = "上海虹桥";
    train.F_first = "Y";
    train.T_last = "N";
    train.name = "二等座";
    train.price = "553";
    train.qty = "86";
    const TrainRowTexts open = rowTexts(train);
    EXPECT_EQ(open.trainTitle, "高铁 G1");
    EXPECT_EQ(open.startCity, "  北京南");
    EXPECT_EQ(open.ticketPrice, "¥ 553");
    EXPECT_EQ(open.numberVotes, "86张");
    EXPECT_EQ(open.startIcon, "icon_start");
    EXPECT_EQ(open.arriveIcon, "icon_past");
    EXPECT_EQ(open.startDateColor, "#079ceb");

    // An empty seat name alone marks the train as sold out: price and quantity are still set, yet
    // their texts must vanish.
    train.name.clear();
    const TrainRowTexts soldOut = rowTexts(train);
    EXPECT_EQ(soldOut.seatLevel, "已售完");
    EXPECT_EQ(soldOut.ticketPrice, "");
    EXPECT_EQ(soldOut.numberVotes, "");
    EXPECT_EQ(soldOut.startIcon, "icon_start_grey");
    EXPECT_EQ(soldOut.arriveIcon, "icon_past_grey");
    EXPECT_EQ(soldOut.startDateColor, "#333333");
}

} // namespace
