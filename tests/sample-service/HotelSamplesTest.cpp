/*
 * Checks the hotel search, filter, detail and booking requests of a SampleService, and the web
 * pages that HotelSamples builds, against the sample data. A search returns a code, and the
 * paging, sorting, stay, filter page, detail and booking requests send that code to reach the kept
 * search. What one request changes on a code is seen by the next, so the calls within a test
 * depend on their order. Many expectations are counts of sample hotels and have to change with the
 * data.
 */
#include "SampleService.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Each test gets its own service, so codes and kept searches do not carry over from one test to
// another.
class HotelSamplesTest : public testing::Test
{
protected:
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("HotelApp", {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}});
    }
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }
    // Hotel names in the order of the reply, so a comparison also covers the sorting.
    static QStringList names(const QJsonObject &reply)
    {
        QStringList out;
        for (const QJsonValue &hotel : ret(reply).value("Sys_Hotel_Order").toArray())
            out << hotel.toObject().value("HO_HOTEL_NAME").toString();
        return out;
    }
    // Starts a search for a one-night stay and returns its code. Criteria left out go as blank
    // strings, and the city is given by its code alone.
    QString search(const QString &city, const QString &keyword = {}, const QString &grade = {},
                   const QString &price1 = {}, const QString &price2 = {})
    {
        return ret(call("Add_Hotel_Query_Cache",
                        {{"CITYCODE", city},
                         {"CITYNAME", ""},
                         {"GJZ_TXT", keyword},
                         {"GRADE", grade},
                         {"PRICE1", price1},
                         {"PRICE2", price2},
                         {"S_DATE", "2027-01-05"},
                         {"E_DATE", "2027-01-06"},
                         {"G_OR_S", "1"}}))
            .value("DATA")
            .toString();
    }
    // PageCount carries the number of the wanted page, counted from 1, and RecrodCount the rows
    // per page.
    QJsonObject page(const QString &code, int page)
    {
        return call("Select_Hotel_Data", {{"DATA", code}, {"PageCount", QString::number(page)}, {"RecrodCount", "10"}});
    }
    // Sends the complete set of filter fields, blank unless changed, so a filter applied by an
    // earlier call is cleared unless it is sent again.
    QJsonObject where(const QString &code, const QJsonObject &changes)
    {
        QJsonObject params{{"Code", code},     {"PageCount", "1"}, {"RecrodCount", "10"}, {"DESC", "1"},
                           {"XZQ", ""},        {"Price1", ""},     {"Price2", ""},        {"XJ", ""},
                           {"Hotel_Name", ""}, {"Service", ""}};
        // insert() replaces a default that has the same key.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            params.insert(it.key(), it.value());
        return call("Select_Hotel_Where_Data", params);
    }

    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
};

TEST_F(HotelSamplesTest, SearchesPageTheirCityByTen)
{
    struct Case
    {
        QString city;
        int page;
        int rows;
        QString count;
    };
    // 25 hotels at ten a page leave 5 on page 3 and none on page 4, where the count still says 25.
    // "110100" and "0101" lead to the same hotels. A city without hotels is a success with no
    // rows, not a failure.
    const Case cases[] = {
        {"110100", 1, 10, "25"}, {"0101", 2, 10, "25"}, {"110100", 3, 5, "25"},
        {"110100", 4, 0, "25"},  {"310100", 1, 6, "6"}, {"440300", 1, 0, "0"},
    };
    for (const Case &c : cases) {
        const QString code = search(c.city);
        ASSERT_FALSE(code.isEmpty());
        const QJsonObject reply = page(code, c.page);
        EXPECT_EQ(reply.value("FAG").toString(), "1") << c.city.toStdString();
        EXPECT_EQ(ret(reply).value("Record_Count").toString(), c.count) << c.city.toStdString();
        EXPECT_EQ(ret(reply).value("Sys_Hotel_Order").toArray().size(), c.rows) << c.city.toStdString();
    }
}

// The map opens at a hotel's longitude (HO_BX, the page's X) and latitude
// (HO_BY, its Y): every listed hotel lies in the city it is listed in.
TEST_F(HotelSamplesTest, EveryHotelLiesInItsCity)
{
    // Bounds of the city in degrees; a hotel exactly on a bound fails.
    struct City
    {
        const char *code;
        double west, east, south, north;
    };
    int hotels = 0;
    for (const City &city : {City{"110100", 115.4, 117.6, 39.4, 41.1}, City{"310100", 120.8, 122.2, 30.6, 31.9}}) {
        const QString code = search(city.code);
        // Three pages of ten cover the 25 hotels of the first city; the second has 6, so its later
        // pages are empty.
        for (int at = 1; at <= 3; ++at) {
            for (const QJsonValue &value : ret(page(code, at)).value("Sys_Hotel_Order").toArray()) {
                const QJsonObject hotel = value.toObject();
                SCOPED_TRACE(hotel.value("HO_HOTEL_NAME").toString().toStdString());
                // A missing or unreadable coordinate becomes 0, which lies outside both cities and
                // fails below.
                const double x = hotel.value("HO_BX").toString().toDouble();
                const double y = hotel.value("HO_BY").toString().toDouble();
                EXPECT_TRUE(x > city.west && x < city.east) << x;
                EXPECT_TRUE(y > city.south && y < city.north) << y;
                ++hotels;
            }
        }
    }
    // 25 and 6 hotels: the sum shows that the loops saw every one and did not pass on empty pages.
    EXPECT_EQ(hotels, 31);
}

TEST_F(HotelSamplesTest, CodesAreTheirOwnAndUnknownOnesFail)
{
    // Equal searches get different codes, so a filter set on one does not alter the other.
    EXPECT_NE(search("110100"), search("110100"));
    const QJsonObject reply = page("nothing", 1);
    EXPECT_EQ(reply.value("FAG").toString(), "0");
    EXPECT_FALSE(reply.value("Error").toString().isEmpty());
}

TEST_F(HotelSamplesTest, RowsCarryNoKeysOfTheTableItself)
{
    const QJsonObject hotel = ret(page(search("110100"), 1)).value("Sys_Hotel_Order").toArray().first().toObject();
    EXPECT_FALSE(hotel.contains("CITYCODE"));
    EXPECT_FALSE(hotel.contains("HL_NO"));
    EXPECT_TRUE(hotel.contains("HO_HG_GUID"));
}

TEST_F(HotelSamplesTest, SortAndFilterChangeTheKeptSearch)
{
    const QString code = search("110100");
    // Prices arrive as text and are compared as numbers, since as text "1000" would sort before
    // "300".
    const auto prices = [](const QJsonObject &reply) {
        QList<double> out;
        for (const QJsonValue &hotel : ret(reply).value("Sys_Hotel_Order").toArray())
            out << hotel.toObject().value("HO_MIN_FEE").toString().toDouble();
        return out;
    };
    // DESC "2" sorts by rising price and "1" by falling.
    const QList<double> rising = prices(where(code, {{"DESC", "2"}}));
    ASSERT_EQ(rising.size(), 10);
    EXPECT_TRUE(std::is_sorted(rising.begin(), rising.end()));
    // The kept order holds for the next page.
    const QList<double> next = prices(page(code, 2));
    // The dearest hotel of page 1 may not cost more than the cheapest of page 2, which shows that
    // the whole search was sorted and not each page for itself.
    EXPECT_LE(rising.last(), next.first());
    const QList<double> falling = prices(where(code, {{"DESC", "1"}}));
    // Reverse iterators turn the check into one for falling prices, with equal neighbours allowed.
    EXPECT_TRUE(std::is_sorted(falling.rbegin(), falling.rend()));

    struct Case
    {
        QJsonObject changes;
        int count;
    };
    // The cases share one code, yet their filters do not add up, because where() sends the other
    // fields blank each time.
    const Case cases[] = {
        {{{"XZQ", "L1101"}}, 3},
        {{{"XZQ", "L1101,D1103"}}, 3},
        {{{"XZQ", "D1104"}}, 4},
        {{{"Price1", "1000"}}, 3},
        {{{"Price1", "300"}, {"Price2", "600"}}, 8},
        {{{"XJ", "4"}}, 4},
        {{{"Hotel_Name", "如家,7天"}}, 2},
        {{{"Service", "11,1"}}, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ret(where(code, c.changes)).value("Record_Count").toString().toInt(), c.count)
            << QJsonDocument(c.changes).toJson().toStdString();
}

TEST_F(HotelSamplesTest, KeywordAndStayRequestsChangeTheKeyword)
{
    const QString code = search("110100", "王府井");
    EXPECT_EQ(ret(page(code, 1)).value("Record_Count").toString(), "3");
    // The new keyword replaces the one of the search: 王府井 had 3 hotels, 建国 has 2. The second of
    // them does not have 建国 in its name, so the keyword is matched against more than names. The
    // request also works without paging fields.
    const QJsonObject reply =
        call("Select_Hotel_InAndOutAndKey_Data",
             {{"CODE", code}, {"IN_DAY", "2027-01-05"}, {"OUT_DAY", "2027-01-07"}, {"Key_Content", "建国"}});
    EXPECT_EQ(ret(reply).value("Record_Count").toString(), "2");
    EXPECT_EQ(names(reply), (QStringList{"北京建国饭店", "富润大酒店(国贸店)"}));
}

// Each of the list's requests changes what it sends and keeps the rest of
// the search: the sort keeps the keyword, the stay keeps the stars and prices.
TEST_F(HotelSamplesTest, ListRequestsKeepWhatTheyDoNotSend)
{
    const auto count = [](const QJsonObject &reply) { return ret(reply).value("Record_Count").toString(); };
    const auto stay = [&](const QString &code, const QString &keyword) {
        return call("Select_Hotel_InAndOutAndKey_Data",
                    {{"CODE", code},
                     {"IN_DAY", "2027-01-08"},
                     {"OUT_DAY", "2027-01-10"},
                     {"Key_Content", keyword},
                     {"PageCount", "1"},
                     {"RecrodCount", "10"}});
    };
    // Stars and prices leave 9 of the 25 hotels. The stay request sends neither and keeps the 9;
    // the sort sends both again and keeps them too. The last sort sends them blank and is back at
    // 25.
    const QString priced = search("110100", {}, "3,4", "300", "1200");
    EXPECT_EQ(count(page(priced, 1)), "9");
    EXPECT_EQ(count(stay(priced, "")), "9");
    EXPECT_EQ(count(where(priced, {{"DESC", "2"}, {"XJ", "3,4"}, {"Price1", "300"}, {"Price2", "1200"}})), "9");
    EXPECT_EQ(count(page(priced, 1)), "9");
    EXPECT_EQ(count(where(priced, {{"DESC", "1"}})), "25"); // what it is sent, it applies

    // The sort has no field for the keyword, so the 3 hotels stay. The stay request does send one,
    // and a blank there removes it, giving all 25.
    const QString named = search("110100", "国贸CBD");
    EXPECT_EQ(count(page(named, 1)), "3");
    EXPECT_EQ(count(where(named, {{"DESC", "2"}})), "3");
    EXPECT_EQ(count(stay(named, "国贸CBD")), "3");
    EXPECT_EQ(count(stay(named, "")), "25");
}

TEST_F(HotelSamplesTest, KeywordPageListsByCity)
{
    // FAG "1" asks for areas and "2" for brands, both as one comma-separated text. Splitting an
    // empty text gives one empty entry, so an empty answer would count as 1, not 0.
    const QStringList areas = ret(call("Get_SYS_HOTEL_LANDMARK_Data", {{"CITYCODE", "110100"}, {"FAG", "1"}}))
                                  .value("DATA")
                                  .toString()
                                  .split(',');
    EXPECT_GE(areas.size(), 5);
    EXPECT_TRUE(areas.contains("王府井"));
    const QStringList brands = ret(call("Get_SYS_HOTEL_LANDMARK_Data", {{"CITYCODE", "110100"}, {"FAG", "2"}}))
                                   .value("DATA")
                                   .toString()
                                   .split(',');
    EXPECT_EQ(brands.size(), 31);
    struct Case
    {
        QString name;
        int count;
    };
    // Districts are looked up by the city's name, not its code, and a city without any gives an
    // empty list.
    for (const Case &c : {Case{"北京", 10}, Case{"上海", 7}, Case{"深圳", 0}})
        EXPECT_EQ(ret(call("Get_Districts_Data", {{"DATA", c.name}})).value("Sys_Hotel_Districts").toArray().size(),
                  c.count)
            << c.name.toStdString();
    const QString found =
        ret(call("Query_City_Data", {{"CITYCODE", "110100"}, {"QUERY_TXT", "国贸"}})).value("DATA").toString();
    EXPECT_TRUE(found.split(',').contains("国贸CBD")) << found.toStdString();
}

TEST_F(HotelSamplesTest, FilterPageListsTheSearchCity)
{
    // The filter page sends just the code, so the city has to come from the kept search. An
    // unknown code gives an empty list.
    const QString code = search("0101");
    EXPECT_GE(ret(call("Get_Sys_Hotel_Landmark", {{"CODE", code}})).value("Sys_Hotel_Landmark").toArray().size(), 5);
    EXPECT_GE(ret(call("Get_Sys_Hotel_Districts", {{"CODE", code}})).value("Sys_Hotel_Districts").toArray().size(), 9);
    EXPECT_TRUE(
        ret(call("Get_Sys_Hotel_Landmark", {{"CODE", "nothing"}})).value("Sys_Hotel_Landmark").toArray().isEmpty());
}

} // namespace

// Select_Hotel records the choice under the search code, and the detail request then sends that
// code alone. The choice has to come first, and on the shared code the second one replaces the
// first.
TEST_F(HotelSamplesTest, DetailsAnswerForTheChosenHotel)
{
    const QString code = search("110100");
    struct Case
    {
        // The type, the detail request and the key of its room list belong together: "1" goes with
        // Hotel_Room_Plans, "2" with Sys_Hotel_Rooms_Sign.
        QString guid, type, detail, listKey, picture;
    };
    const Case cases[] = {
        {"HG0001", "1", "Get_Hotel_And_Room_Data", "Hotel_Room_Plans", "/Images/Img/Hotel/h01.png"},
        {"HG0003", "2", "Get_Hotel_And_Room_Data_Sign", "Sys_Hotel_Rooms_Sign", "/Images/Img/Hotel/h03.png"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ret(call("Select_Hotel", {{"CODE", code}, {"GUID", c.guid}, {"TYPE", c.type}})).value("DATA"), "1");
        const QJsonObject detail = call(c.detail, {{"CODE", code}});
        EXPECT_EQ(ret(detail).value("Hotel_ID").toString(), c.guid);
        // The added comma shows that the picture is the first entry of a list, not the whole
        // value.
        EXPECT_TRUE(ret(detail).value("Hotel_Picture").toString().startsWith(c.picture + ","));
        EXPECT_FALSE(ret(detail).value(c.listKey).toArray().isEmpty());
    }
    EXPECT_EQ(call("Get_Hotel_And_Room_Data", {{"CODE", "nope"}}).value("FAG"), "0");
}

TEST_F(HotelSamplesTest, BookingsAreAcceptedButForTheFullOnes)
{
    const QString code = search("110100");
    struct Case
    {
        QString funName, room, plan;
        QString data;
    };
    // Each of the two booking requests is tried with a room that is free and with one that is
    // full.
    const Case cases[] = {
        {"Add_Hotel_And_Room_Data", "R101", "RP1001", "1"},
        {"Add_Hotel_And_Room_Data", "R102", "RP1004", "0"},
        {"Add_Hotel_And_Room_Data_Sign", "SR-G1", "1", "1"},
        {"Add_Hotel_And_Room_Data_Sign", "SR-G3", "3", "0"},
    };
    for (const Case &c : cases) {
        const QJsonObject reply = call(c.funName, {{"CODE", code}, {"ROOMID", c.room}, {"RATEPLANID", c.plan}});
        EXPECT_EQ(ret(reply).value("DATA").toString(), c.data) << c.plan.toStdString();
        // A refused booking has to explain itself in Error, and an accepted one has to leave it
        // empty.
        EXPECT_EQ(reply.value("Error").toString().isEmpty(), c.data == "1");
    }
}

// No service is needed here, as webPage is called directly on HotelSamples.
TEST(HotelWebPages, EchoTheirQueryUnderBizFunction)
{
    const auto page = [](const QString &address) {
        return HotelSamples::webPage(QUrl(address)).value_or(QByteArray("<none>"));
    };
    EXPECT_TRUE(page("http://h/BizFunction/Hotel/Map/Html/Map.htm?X=121.47&Y=31.23&NAME=&ID=H1").contains("ID = H1"));
    EXPECT_TRUE(page("http://h/BizFunction/Hotel/Map/Html/MapEx.htm?X=1").contains("全景图"));
    // The query is first decoded, %3C to <, and then escaped for HTML to &lt;, so text from the
    // address does not turn into markup.
    EXPECT_TRUE(page("http://h/BizFunction/Hotel/Common/Html/Hotel_Detail.aspx?ID=a%3Cb").contains("ID = a&lt;b"));
    EXPECT_EQ(page("http://h/BizFunction/Other.htm"), "<none>");
}
