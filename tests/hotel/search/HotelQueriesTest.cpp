/*
 * Checks the hotel requests as they leave for the service, the readers that turn replies into
 * outcomes, the search form, the stored keyword history and the parameters and paging of the
 * result list. Request tests send through the fake service and then look at what it received;
 * reader tests build replies by hand and send nothing. History tests write and read the shared
 * preferences, so entries stored by one step are there for the next. The form and the list query
 * are plain objects whose later checks depend on the calls made before.
 */
#include "hotel/search/HotelHistory.h"
#include "hotel/search/HotelListQuery.h"
#include "hotel/search/HotelRequests.h"
#include "hotel/search/HotelSearchForm.h"

#include "support/DeviceTimeZone.h"
#include "support/ReaderCases.h"
#include "support/ScreenTest.h"

#include "platform/Preferences.h"

#include <QJsonArray>

using namespace hotel;
using testing_support::DeviceTimeZone;

namespace {

// Adds history helpers to the screen fixture, so that tests can lay down stored entries directly
// without going through HotelHistory::record.
class HotelQueriesTest : public ScreenTest
{
protected:
    // Replaces the whole list under the key. Entries are given oldest first, the order in which
    // the history reads them; an empty list clears the key's entries.
    static void store(const QString &key, const QList<QVariantMap> &entries)
    {
        QVariantList list;
        for (const QVariantMap &entry : entries)
            list << entry;
        platform::Preferences::standard().setObject(key, list);
    }
    // A null keyword leaves GJZ_TXT out altogether, while an empty but non-null one would be
    // stored as an empty text. Tests pass QString() to get an entry without a keyword.
    static QVariantMap entry(const QString &keyword, const QString &city, const QString &code = {})
    {
        QVariantMap out{{"CITYNAME", city}, {"CITYCODE", code}};
        if (!keyword.isNull())
            out.insert("GJZ_TXT", keyword);
        return out;
    }
};

TEST_F(HotelQueriesTest, EachOperationNamesItsEnvelope)
{
    signIn("U-7");
    auto &fake = service();
    // Only the request matters here, so the replies are dropped.
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    struct Case
    {
        QString funName;
        std::function<void()> send;
        // Whether the request must carry the Version key.
        bool versioned;
        QJsonObject params;
    };
    // Numbers travel as text: page 2 is sent as "2". Opening the list is the same operation as
    // listing it, with the page fixed at "1". The space inside 国 贸 must reach the service
    // unchanged.
    const Case cases[] = {
        {"Add_Hotel_Query_Cache",
         [&] {
             addQueryCache({{"CITYCODE", "110100"}}, nullptr, ignore);
         },
         false,
         {{"CITYCODE", "110100"}}},
        {"Select_Hotel_Data",
         [&] { listHotels("HQ1", 2, nullptr, ignore); },
         true,
         {{"DATA", "HQ1"}, {"PageCount", "2"}, {"RecrodCount", "10"}}},
        {"Select_Hotel_Data",
         [&] { openHotelList("HQ1", nullptr, ignore); },
         true,
         {{"DATA", "HQ1"}, {"PageCount", "1"}, {"RecrodCount", "10"}}},
        {"Select_Hotel_Where_Data",
         [&] {
             filterHotels({{"Code", "HQ1"}}, nullptr, ignore);
         },
         false,
         {{"Code", "HQ1"}}},
        {"Select_Hotel_InAndOutAndKey_Data",
         [&] {
             hotelsByKeyAndStay({{"CODE", "HQ1"}}, nullptr, ignore);
         },
         true,
         {{"CODE", "HQ1"}}},
        {"Select_Hotel",
         [&] { selectHotel("HQ1", "G1", "2", nullptr, ignore); },
         false,
         {{"CODE", "HQ1"}, {"GUID", "G1"}, {"TYPE", "2"}}},
        {"Query_City_Data",
         [&] { queryCity("110100", "国 贸", nullptr, ignore); },
         false,
         {{"CITYCODE", "110100"}, {"QUERY_TXT", "国 贸"}}},
        {"Get_SYS_HOTEL_LANDMARK_Data",
         [&] { keywordLandmarks("110100", LandmarkKind::Brands, nullptr, ignore); },
         false,
         {{"CITYCODE", "110100"}, {"FAG", "2"}}},
        {"Get_Districts_Data", [&] { keywordDistricts("北京", nullptr, ignore); }, false, {{"DATA", "北京"}}},
        {"Get_Sys_Hotel_Landmark", [&] { filterLandmarks("HQ1", nullptr, ignore); }, false, {{"CODE", "HQ1"}}},
        {"Get_Sys_Hotel_Districts", [&] { filterDistricts("HQ1", nullptr, ignore); }, false, {{"CODE", "HQ1"}}},
    };
    for (const Case &c : cases) {
        // Sends the request and waits for its reply; if none comes, the test ends here, as there
        // would be nothing to compare.
        ASSERT_TRUE(waitForReplies(c.funName, c.send)) << c.funName.toStdString();
        // Looked up by operation name, so the two Select_Hotel_Data rows each see the request they
        // have just sent.
        const auto request = fake.last(c.funName);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, "HotelApp");
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-7");
        // Presence is checked apart from the value, because a missing key also reads as an empty
        // text and would pass the next check.
        EXPECT_EQ(request->body.contains("Version"), c.versioned) << c.funName.toStdString();
        EXPECT_EQ(request->body.value("Version").toString(), c.versioned ? "2.0.0" : "");
        EXPECT_EQ(request->params(), c.params) << c.funName.toStdString();
    }
}

TEST(HotelReaders, ReadTheRepliesOfEachOperation)
{
    // Builds a reply envelope that counts as a success unless a case changes the flag or the error
    // text.
    const auto answered = [](const QJsonObject &ret, const QString &fag = "1", const QString &error = "") {
        return net::Reply::answered({{"FAG", fag}, {"Error", error}, {"RET", ret}});
    };
    const QJsonObject hotel{{"HO_HOTEL_NAME", "A"}};
    struct Case
    {
        net::Reply reply;
        ListOutcome outcome;
        QString message;
    };
    // An empty list is an outcome of its own and carries no message. A refusal shows the service's
    // own text, while a reply without the list, or none at all, shows the general network message.
    // The third row does hold a hotel, yet the flag "0" makes it fail.
    const Case pages[] = {
        {answered({{"Record_Count", "25"}, {"Sys_Hotel_Order", QJsonArray{hotel}}}), ListOutcome::Rows, ""},
        {answered({{"Record_Count", "0"}, {"Sys_Hotel_Order", QJsonArray{}}}), ListOutcome::Empty, ""},
        {answered({{"Sys_Hotel_Order", QJsonArray{hotel}}}, "0", "查询已过期"), ListOutcome::Failed, "查询已过期"},
        {answered({}), ListOutcome::Failed, "网络异常，请稍后重试"},
        {net::Reply::failed(net::Reply::Outcome::Timeout), ListOutcome::Failed, "网络异常，请稍后重试"},
    };
    for (const Case &c : pages) {
        SCOPED_TRACE(reader_cases::describe(c.reply));
        const auto page = readHotelPage(c.reply);
        EXPECT_EQ(page.outcome, c.outcome);
        EXPECT_EQ(page.message, c.message);
    }
    // The count stays the text the service sent, 25 for the whole search, while this page holds
    // one hotel.
    EXPECT_EQ(readHotelPage(pages[0].reply).data.recordCount, "25");
    EXPECT_EQ(readHotelPage(pages[0].reply).data.hotels.size(), 1);

    struct Plain
    {
        const char *reader;
        net::Result<QString> result;
        net::Outcome outcome;
        QString message, data;
    };
    // The results are read while the table is built. An empty code is a failure although the flag
    // is "1", since later requests need the code. In the last row the error text alone refuses the
    // reply, and the "x" it carries must not come through.
    const Plain plain[] = {
        {"registered", readQueryCache(answered({{"DATA", "HQ1"}})), net::Outcome::Succeeded, "", "HQ1"},
        {"registered without a code", readQueryCache(answered({{"DATA", ""}})), net::Outcome::Failed,
         "网络异常，请稍后重试", ""},
        {"registration refused", readQueryCache(answered({{"DATA", "x"}}, "1", "满了")), net::Outcome::Failed, "满了",
         ""},
    };
    for (const Plain &c : plain) {
        SCOPED_TRACE(c.reader);
        EXPECT_EQ(c.result.outcome, c.outcome);
        EXPECT_EQ(c.result.message, c.message);
        EXPECT_EQ(c.result.data, c.data);
    }

    struct Select
    {
        net::Reply reply;
        SelectOutcome outcome;
    };
    // DATA is accepted both as text and as a number: "1" opens the hotel and 0 stays on the list.
    // Any decision needs a good flag first, so "2" fails.
    const Select selects[] = {
        {answered({{"DATA", "1"}}), SelectOutcome::Open},
        {answered({{"DATA", 0}}), SelectOutcome::Stay},
        {answered({}, "2"), SelectOutcome::Failed},
    };
    for (const Select &c : selects) {
        SCOPED_TRACE(reader_cases::describe(c.reply));
        EXPECT_EQ(readSelectHotel(c.reply).outcome, c.outcome);
    }

    struct Names
    {
        net::Reply reply;
        net::Outcome outcome;
        QStringList names;
    };
    // The gap in "a,,b" stays as an empty name, which keeps the positions of the others. An empty
    // DATA is a failure and not a list of one empty name, which is what splitting an empty text
    // would give.
    const Names names[] = {
        {answered({{"DATA", "a,,b"}}), net::Outcome::Succeeded, {"a", "", "b"}},
        {answered({{"DATA", ""}}), net::Outcome::Failed, {}},
        {answered({{"DATA", "a"}}, "1", "x"), net::Outcome::Failed, {}},
    };
    for (const Names &c : names) {
        SCOPED_TRACE(reader_cases::describe(c.reply));
        const auto result = readNameList(c.reply);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.data, c.names);
    }

    // The keyword and filter pages' lists: a usable reply's rows, else a failure.
    struct Lists
    {
        net::Reply reply;
        net::Outcome outcome;
        qsizetype districts, landmarks;
        QString message;
    };
    const QJsonArray two{QJsonObject{{"HT_NAME", "朝阳区"}}, QJsonObject{{"HT_NAME", "海淀区"}}};
    // The first reply holds both lists, so each reader must pick its own: two districts and one
    // landmark. A row without any fields still counts. The refused reply also holds two districts,
    // but a failure hands over no rows.
    const Lists lists[] = {
        {answered({{"Sys_Hotel_Districts", two}, {"Sys_Hotel_Landmark", QJsonArray{QJsonObject{}}}}),
         net::Outcome::Succeeded, 2, 1, ""},
        {answered({{"Sys_Hotel_Districts", two}}, "0", "无数据"), net::Outcome::Failed, 0, 0, "无数据"},
        {answered({}), net::Outcome::Failed, 0, 0, "网络异常，请稍后重试"},
        {reader_cases::down(), net::Outcome::Failed, 0, 0, "网络异常，请稍后重试"},
    };
    for (const Lists &c : lists) {
        SCOPED_TRACE(reader_cases::describe(c.reply));
        // All three readers get the same reply and must agree on the outcome.
        const auto keyword = readKeywordDistricts(c.reply);
        const auto regions = readFilterDistricts(c.reply);
        const auto landmarks = readFilterLandmarks(c.reply);
        for (const net::Outcome outcome : {keyword.outcome, regions.outcome, landmarks.outcome})
            EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(keyword.data.size(), c.districts);
        EXPECT_EQ(regions.data.size(), c.districts);
        EXPECT_EQ(landmarks.data.size(), c.landmarks);
        EXPECT_EQ(keyword.message, c.message);
    }
}

TEST_F(HotelQueriesTest, TheFormSendsItsDefaultsAndTheStay)
{
    struct Case
    {
        QDate today;
        QString sDate, eDate;
    };
    // The second date lies at the end of a year, so the check-out day has to roll over to
    // 2027-01-01.
    for (const Case &c :
         {Case{{2027, 5, 8}, "2027-05-08", "2027-05-09"}, Case{{2026, 12, 31}, "2026-12-31", "2027-01-01"}}) {
        HotelSearchForm form;
        form.setDefaultStay(c.today);
        form.tapNature(HotelSearchForm::Nature::Business);
        const QJsonObject params = form.completeForQuery();
        // The comparison covers the whole object: unset fields are sent as empty texts and not
        // left out, and the business trip is sent as "1".
        const QJsonObject expected{{"CITYCODE", "0101"}, {"CITYNAME", "北京"}, {"GJZ_TXT", ""},
                                   {"GRADE", ""},        {"PRICE1", ""},       {"PRICE2", ""},
                                   {"S_DATE", c.sDate},  {"E_DATE", c.eDate},  {"G_OR_S", "1"}};
        EXPECT_EQ(params, expected);
        // The text from DayWordStart on is the day word, which for the default stay is 今天 and 明天
        // in place of a weekday.
        EXPECT_EQ(form.checkInLine().mid(HotelSearchForm::DayWordStart), "今天");
        EXPECT_EQ(form.checkOutLine().mid(HotelSearchForm::DayWordStart), "明天");
    }
}

TEST_F(HotelQueriesTest, TripNatureTurnsOverAndStopsTheQueryWhenOff)
{
    HotelSearchForm form;
    // validate returns the message to show, or nothing when the query may go out.
    EXPECT_EQ(form.validate(), "请选择订票性质");
    form.tapNature(HotelSearchForm::Nature::Business);
    EXPECT_FALSE(form.validate());
    // Tapping the other nature switches over to it, while tapping the one already chosen turns it
    // off and blocks the query again.
    form.tapNature(HotelSearchForm::Nature::Private);
    EXPECT_EQ(form.nature(), HotelSearchForm::Nature::Private);
    form.tapNature(HotelSearchForm::Nature::Private);
    EXPECT_EQ(form.validate(), "请选择订票性质");
}

TEST_F(HotelQueriesTest, NightsAndWeekdaysAreCalendarDaysInEveryZone)
{
    struct Case
    {
        const char *zone;
        QDate in, out;
        QString nights, inLine, outLine;
    };
    // In New York the clocks go forward on 14 March 2027, so the two nights from the 13th to the
    // 15th last only 47 hours. Dividing the seconds by 24 hours and cutting the rest would give
    // one night. The last row crosses the end of a month.
    const Case cases[] = {
        {"America/New_York", {2027, 3, 13}, {2027, 3, 15}, "共2晚", "03月13日 周六", "03月15日 周一"},
        {"Asia/Tokyo", {2027, 6, 14}, {2027, 6, 15}, "共1晚", "06月14日 周一", "06月15日 周二"},
        {"Asia/Shanghai", {2027, 4, 30}, {2027, 5, 2}, "共2晚", "04月30日 周五", "05月02日 周日"},
    };
    for (const Case &c : cases) {
        // The zone has to be set before the stay is made, because startOfDay finds midnight in the
        // device's zone.
        DeviceTimeZone zone(c.zone);
        HotelSearchForm form;
        form.takeStay(c.in.startOfDay().toSecsSinceEpoch(), c.out.startOfDay().toSecsSinceEpoch());
        EXPECT_EQ(form.nightsText(), c.nights) << c.zone;
        EXPECT_EQ(form.checkInLine(), c.inLine) << c.zone;
        EXPECT_EQ(form.checkOutLine(), c.outLine) << c.zone;
    }
}

TEST_F(HotelQueriesTest, CitiesComeFromTheTable)
{
    HotelSearchForm form;
    form.setCityTable({{"北京", "110100"}, {"上海", "310100"}});
    // The code for 北京 now comes from the table. Without a table the form sends 0101, as the
    // defaults test shows.
    form.ensureCityForKeywordPage();
    EXPECT_EQ(form.cityCode(), "110100");
    form.takePickedCity("上海");
    EXPECT_EQ(form.cityName(), "上海");
    EXPECT_EQ(form.cityCode(), "310100");
    // A city the table lacks changes nothing, so name and code go on belonging together.
    form.takePickedCity("拉萨");
    EXPECT_EQ(form.cityName(), "上海");
    // The city name goes under BASENAME here, not under CITYNAME as in the query.
    EXPECT_EQ(form.cityDictionary(), (QJsonObject{{"CITYCODE", "310100"}, {"BASENAME", "上海"}}));
    // The star codes are joined in the order given, and a single bound is a lower one, which
    // leaves PRICE2 empty.
    form.setPriceStar({"2", "1"}, {"300"});
    EXPECT_EQ(form.params().value("GRADE").toString(), "2,1");
    EXPECT_EQ(form.params().value("PRICE1").toString(), "300");
    EXPECT_EQ(form.params().value("PRICE2").toString(), "");
}

TEST_F(HotelQueriesTest, HistoryRowsRecordingAndClearing)
{
    QList<QVariantMap> eight;
    for (int i = 1; i <= 8; ++i)
        eight << entry(QStringLiteral("k%1").arg(i), "北京");
    // Index 6 puts the entry without a keyword between k6 and k7, within the newest ones.
    eight.insert(6, entry(QString(), "北京"));
    store(HotelHistory::SearchKey, eight);
    // At most five rows are shown, newest first. The entry without a keyword is skipped and takes
    // no place, or the rows would end at k5.
    EXPECT_EQ(HotelHistory::searchRows(), (QStringList{"k8", "k7", "k6", "k5", "k4"}));

    // Both lists are emptied so that the counts below come from these four calls alone.
    store(HotelHistory::SearchKey, {});
    store(HotelHistory::CityKey, {});
    HotelHistory::record(entry("国贸", "北京"));
    HotelHistory::record(entry("外滩", "上海"));
    HotelHistory::record(entry(QString(), "北京")); // from the list: no keyword
    // The same keyword and city once more: it must show as one row and move ahead of 外滩 as the
    // newest.
    HotelHistory::record(entry("国贸", "北京"));
    EXPECT_EQ(HotelHistory::cityRows("北京"), QStringList{"国贸"});
    EXPECT_EQ(HotelHistory::searchRows(), (QStringList{"国贸", "外滩"}));
    // Four calls were made, but three entries remain in this list.
    EXPECT_EQ(platform::Preferences::standard().arrayForKey(HotelHistory::CityKey).size(), 3);

    // Clearing touches one city in the city history. The keywords of 上海 and the rows of the search
    // history stay.
    HotelHistory::clearCity("北京");
    EXPECT_TRUE(HotelHistory::cityRows("北京").isEmpty());
    EXPECT_EQ(HotelHistory::cityRows("上海"), QStringList{"外滩"});
    EXPECT_EQ(HotelHistory::searchRows(), (QStringList{"国贸", "外滩"})); // "cityData" is never cleared
}

TEST_F(HotelQueriesTest, EachHistoryKeepsItsNewestHundred)
{
    // Odd numbers get a keyword and even ones none, so 130 calls hold 65 keywords. A list can
    // reach a cap of a hundred only if entries without a keyword are stored and counted too.
    for (int i = 0; i < 130; ++i)
        HotelHistory::record(entry(i % 2 ? QStringLiteral("k%1").arg(i) : QString(), "北京"));
    for (const QString &key : {HotelHistory::SearchKey, HotelHistory::CityKey}) {
        const QVariantList list = platform::Preferences::standard().arrayForKey(key);
        EXPECT_EQ(list.size(), HotelHistory::Cap);
        // The oldest entries are dropped at the cap, so the last call, 129, must still be at the
        // end of the list.
        EXPECT_EQ(list.last().toMap().value("GJZ_TXT").toString(), "k129");
    }
}

TEST_F(HotelQueriesTest, HistoryCityMatchWalksBothWays)
{
    // The keyword 国贸 is stored for two cities, first 上海 and last 北京, so the answer shows from
    // which end the list is searched.
    store(HotelHistory::SearchKey,
          {entry("国贸", "上海", "310100"), entry("西湖", "杭州", "330100"), entry("国贸", "北京", "110100")});
    // A chosen keyword takes the oldest match, while a history row takes the newest. A row that
    // matches nothing gives no city.
    EXPECT_EQ(HotelHistory::cityOfChosenKeyword("国贸")->value("CITYNAME").toString(), "上海");
    EXPECT_EQ(HotelHistory::cityOfHistoryRow("国贸")->value("CITYNAME").toString(), "北京");
    EXPECT_FALSE(HotelHistory::cityOfHistoryRow("外滩"));
}

TEST(HotelListQueries, SortFilterPriceAndStay)
{
    HotelListQuery query("HQ1", "2027-01-05", "2027-01-06");
    // A new query asks for the first page of ten with DESC "1" and sends its unset criteria as
    // empty texts.
    const QJsonObject first = query.whereParams();
    EXPECT_EQ(first,
              (QJsonObject{{"Code", "HQ1"},
                           {"PageCount", "1"},
                           {"RecrodCount", "10"},
                           {"DESC", "1"},
                           {"XZQ", ""},
                           {"Price1", ""},
                           {"Price2", ""},
                           {"XJ", ""},
                           {"Hotel_Name", ""},
                           {"Service", ""}}));
    // Each toggle returns the image for the new order. Three toggles end on "2", which the check
    // after the price changes relies on.
    const std::pair<QString, QString> sorts[] = {
        {"2", "ico_data_jiage_shengxu"}, {"1", "ico_data_jiage_jiangxu"}, {"2", "ico_data_jiage_shengxu"}};
    for (const auto &[desc, image] : sorts) {
        EXPECT_EQ(query.toggleSort(), image);
        EXPECT_EQ(query.whereParams().value("DESC").toString(), desc);
    }

    struct Case
    {
        QStringList area, district, brands, services;
        QString xzq, names, codes;
        bool filtered;
    };
    // Area and district codes share XZQ, the area first: L1,D1. Brands are sent by name but
    // services by code, in the order given, and 桑拿 is left out because it has no code. A pair of
    // empty texts counts as no filter, just like an empty list.
    const Case cases[] = {
        {{"国贸", "L1"}, {"", ""}, {}, {}, "L1", "", "", true},
        {{"国贸", "L1"}, {"东城区", "D1"}, {}, {}, "L1,D1", "", "", true},
        {{}, {"东城区", "D1"}, {"如家", "7天"}, {"健身房", "免费wifi", "桑拿"}, "D1", "如家,7天", "11,1", true},
        {{}, {"", ""}, {}, {}, "", "", "", false},
    };
    for (const Case &c : cases) {
        // Each call replaces the filter of the row before, so the last row also shows that the
        // query can become unfiltered again.
        query.setFilter(c.area, c.district, c.brands, c.services);
        EXPECT_EQ(query.whereParams().value("XZQ").toString(), c.xzq);
        EXPECT_EQ(query.whereParams().value("Hotel_Name").toString(), c.names);
        EXPECT_EQ(query.whereParams().value("Service").toString(), c.codes);
        EXPECT_EQ(query.filtered(), c.filtered);
    }
    query.setPriceStar({"3"}, {"300", "600"});
    EXPECT_TRUE(query.priceStarChosen());
    EXPECT_EQ(query.whereParams().value("Price2").toString(), "600");
    // Empty lists take the stars and bounds away again and must not leave the earlier 300 in the
    // request.
    query.setPriceStar({}, {});
    EXPECT_FALSE(query.priceStarChosen());
    EXPECT_EQ(query.whereParams().value("Price1").toString(), "");
    EXPECT_EQ(query.whereParams().value("DESC").toString(), "2"); // the sort stays

    // The untouched query sends no paging keys here. They are part of the request below, once the
    // keyword and the stay are set.
    EXPECT_EQ(query.keyParams(),
              (QJsonObject{{"CODE", "HQ1"}, {"IN_DAY", "2027-01-05"}, {"OUT_DAY", "2027-01-06"}, {"Key_Content", ""}}));
    query.setKeyword("国贸");
    query.setStay("2027-01-08", "2027-01-10");
    EXPECT_EQ(query.keyParams(),
              (QJsonObject{{"CODE", "HQ1"},
                           {"IN_DAY", "2027-01-08"},
                           {"OUT_DAY", "2027-01-10"},
                           {"Key_Content", "国贸"},
                           {"PageCount", "1"},
                           {"RecrodCount", "10"}}));
}

TEST(HotelListQueries, PagesOfTwentyFive)
{
    HotelListQuery query("HQ1", "", "");
    // Ten rows shown out of 25, so page 2 comes next.
    query.replaced(10, 25);
    EXPECT_EQ(query.nextPage(), 2);
    EXPECT_TRUE(query.appended(2, 10, 25));
    EXPECT_EQ(query.nextPage(), 3);
    // The third page brings the last five rows: 10 + 10 + 5 = 25.
    EXPECT_TRUE(query.appended(3, 5, 25));
    EXPECT_EQ(query.shown, 25);
    EXPECT_EQ(query.nextPage(), 3); // the last page again
    // With all rows shown the same page may be asked for again, but its rows must not be added a
    // second time, so the call answers false and the count stays at 25.
    EXPECT_FALSE(query.appended(3, 5, 25));
    EXPECT_EQ(query.shown, 25);

    const quint64 older = query.generation();
    // Starting a replacement makes a new generation. A reply that belongs to an older one can then
    // be told apart and kept out of the new list.
    const quint64 newer = query.beginReplacing();
    EXPECT_FALSE(query.isCurrent(older));
    EXPECT_TRUE(query.isCurrent(newer));
    // Replacing starts the count afresh at ten, so the next page is 2 again and not 3.
    query.replaced(10, 25);
    EXPECT_EQ(query.nextPage(), 2);
}

} // namespace
