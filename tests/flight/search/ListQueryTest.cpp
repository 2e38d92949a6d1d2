/*
 * Checks the object that gathers a list's sorting and filter choices and turns them into request
 * parameters. Setters translate the titles shown in the filter panel into codes, each sort tap
 * turns a remembered direction, and params() gives the result as JSON.
 */
#include "flight/search/ListQuery.h"

#include <gtest/gtest.h>

using flight::ListQuery;

namespace {

// Holds the filter and sort fields as empty texts, so comparing whole objects also catches a field
// left out. DAY is not among them and has to be added by the test.
QJsonObject where(const QJsonObject &changes)
{
    QJsonObject params{{"CODE", "S-1"}, {"NO", "1"},  {"DateType", ""}, {"SDate", ""},
                       {"CA", ""},      {"SEAT", ""}, {"ASC", ""}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

} // namespace

TEST(ListQueryTest, startsUnsortedWithTheDayOnlyWhenOneIsShown)
{
    EXPECT_EQ(ListQuery("S-1", "1").params(), where({}));
    EXPECT_EQ(ListQuery("S-1", "1", "2027年03月01日").params(), where({{"DAY", "2027年03月01日"}}));
    ListQuery query("S-1", "2");
    // setLeg replaces the leg given at the start. setDay adds the DAY key even for an empty text.
    query.setLeg("1");
    query.setDay("");
    EXPECT_EQ(query.params(), where({{"DAY", ""}}));
}

TEST(ListQueryTest, sortTapsTurnEachSortAndKeepTheOthersTurn)
{
    enum Tap { Time, Price, Filter };
    struct Case
    {
        const char *name;
        QList<Tap> taps;
        QString asc;
        bool lastTurn; // what the last sort tap answered
    };
    // Time and price each remember their own direction: time goes 4, 3 and price 1, 2. In Time,
    // Price, Time the last tap gives 3, since the price tap between did not reset the time. The
    // filter sets 3 without using up a turn.
    const Case cases[] = {
        {"timeFallsFirst", {Time}, "4", true},
        {"thenRises", {Time, Time}, "3", false},
        {"priceRisesFirst", {Price}, "1", true},
        {"thenFalls", {Price, Price}, "2", false},
        {"andRisesAgain", {Price, Price, Price}, "1", true},
        {"timeKeepsItsTurnOverPrice", {Time, Price, Time}, "3", false},
        {"priceKeepsItsTurnOverTime", {Price, Time, Price}, "2", false},
        {"theFilterSortsByTimeRising", {Time, Filter}, "3", true},
        {"andTurnsNothing", {Time, Filter, Time}, "3", false},
    };
    for (const Case &c : cases) {
        ListQuery query("S-1", "1");
        bool turn = false;
        for (Tap tap : c.taps) {
            if (tap == Time)
                turn = query.sortByTime();
            else if (tap == Price)
                turn = query.sortByPrice();
            else
                query.sortForFilter();
        }
        EXPECT_EQ(query.params().value("ASC").toString(), c.asc) << c.name;
        EXPECT_EQ(turn, c.lastTurn) << c.name;
    }
}

TEST(ListQueryTest, panelChoicesBecomeCodes)
{
    struct Case
    {
        const char *name;
        QStringList times, cabins, airlines;
        QString sdate, seat, ca;
        QStringList tableNames;
    };
    // Codes follow the order of picking, so the 18-24点 band before 06-12点 gives 3,1. An empty
    // title drops the codes gathered before it: 1, empty, 2 leaves 2. An unknown airline gives no
    // code.
    const Case cases[] = {
        {"none", {}, {}, {}, "", "", "", {}},
        {"inTheirOrder",
         {"下午(18-24点)", "上午(06-12点)"},
         {"经济舱", "头等舱"},
         {"东方航空", "中联航空", "不存在航空"},
         "3,1",
         "Y,F",
         "MU,KN",
         {"东方航空", "中国联合航空", "不存在航空"}},
        {"anyIsLeftOut",
         {"不限", "下午(12-18点)"},
         {"不限舱位", "公务舱"},
         {"不限航空公司"},
         "2",
         "C",
         "",
         {"不限航空公司"}},
        {"anEmptyTitleClearsWhatCameBefore",
         {"上午(06-12点)", "", "下午(12-18点)"},
         {"经济舱", ""},
         {},
         "2",
         "",
         "",
         {}},
        {"theFormsAirChina", {}, {}, {"国际航空"}, "", "", "CA", {"中国国航"}},
    };
    for (const Case &c : cases) {
        ListQuery query("S-1", "1");
        query.setTimeBands(c.times);
        query.setCabins(c.cabins);
        // The names come back in the table's spelling: 中联航空 becomes 中国联合航空, and an unknown one is
        // returned unchanged.
        EXPECT_EQ(query.setAirlines(c.airlines), c.tableNames) << c.name;
        const QJsonObject params = query.params();
        EXPECT_EQ(params.value("SDate").toString(), c.sdate) << c.name;
        EXPECT_EQ(params.value("SEAT").toString(), c.seat) << c.name;
        EXPECT_EQ(params.value("CA").toString(), c.ca) << c.name;
    }
    ListQuery query("S-1", "1");
    query.setTimeBands({"上午(06-12点)"});
    query.clearTimeBands();
    EXPECT_EQ(query.params().value("SDate").toString(), "");
}
