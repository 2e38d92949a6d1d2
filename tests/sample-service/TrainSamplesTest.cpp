/*
 * Plays the train part of the sample service as a client does: search a route, filter it, look up
 * stops, cache a booking, place it, and read the lists and details back. Requests go through
 * call() to SampleService::reply, and ret() takes the payload out of the reply. The code a search
 * returns ties the later filter, fill-in, cache and placing calls to that search, so a test has to
 * search before it books. Several tests compare replies with each other, or with the train table
 * on disk, so that list, timetable, order and detail cannot drift apart.
 */
#include "SampleService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTime>

#include <gtest/gtest.h>

#include <utility>

namespace {

class TrainSamplesTest : public testing::Test
{
protected:
    // The signed-in user of the sample login.
    static constexpr const char *kBooker = "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13";
    // Sends the request as the signed-in booker. The endpoint is the train one unless a test asks
    // for account data, which comes from "App".
    QJsonObject call(const QString &fun, const QJsonObject &params, const QString &endpoint = "TrainApp")
    {
        return service.reply(endpoint, {{"Right_ID", kBooker}, {"FunName", fun}, {"Params", params}});
    }
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }
    // Collects one field of the listed trains in the order of the reply, so callers can check
    // sorting as well as content. A missing key yields an empty string, the same as a blank value.
    static QStringList field(const QJsonObject &reply, const QString &key)
    {
        QStringList out;
        for (const QJsonValue &train : ret(reply).value("Train_App").toArray())
            out << train.toObject().value(key).toString();
        return out;
    }
    // With the defaults the trains come by rising departure time; desc "2" with type "2" turns
    // that round, as the sorting test checks.
    QJsonObject plain(const QString &from, const QString &to, const QString &desc = "1", const QString &type = "2")
    {
        return call("Query_Tarin_Data",
                    {{"SCITY", from}, {"ECITY", to}, {"DATE", "2027-05-08"}, {"Desc", desc}, {"DescType", type}});
    }
    // Empty when the reply has no code.
    static QString code(const QJsonObject &reply) { return ret(reply).value("strCode").toString(); }
    // The trains of the service's table, each with its route and line.
    static QJsonArray trainTable()
    {
        // Read straight from the data file and not through the service, so the table can stand as
        // the reference for what the service lists. A file that cannot be opened gives an empty
        // array, which the caller has to rule out.
        QFile file(QDir(QStringLiteral(SAMPLE_DATA_DIR)).filePath("TrainApp/Query_Tarin_Data.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ret(QJsonDocument::fromJson(file.readAll()).object()).value("Train_App").toArray();
    }
    QJsonArray stopsOf(const QString &number)
    {
        return ret(call("Query_Tarin_Code", {{"Train_No", number}})).value("Train_Station").toArray();
    }
    // Keeps the order of the stops, so an index found in the names is also the index of the stop,
    // and indexOf gives -1 for a station the train does not call at.
    static QStringList namesOf(const QJsonArray &stops)
    {
        QStringList names;
        for (const QJsonValue &stop : stops)
            names << stop["name"].toString();
        return names;
    }

    // GoogleTest builds the fixture anew for each test, so the clocks, cached bookings, placed
    // orders and decisions of one test are not in the service object of the next.
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
};

TEST_F(TrainSamplesTest, RoutesListTheirDayWithSoldOutTrainsAndANewCodeEachTime)
{
    struct Case
    {
        QString from, to;
        // Bounds, both included, on the number of trains listed. 0 and 0 stand for a route that no
        // train runs.
        int atLeast, atMost;
    };
    for (const Case &c : {Case{"北京南", "上海虹桥", 10, 14}, Case{"上海", "北京", 10, 14},
                          Case{"北京西", "广州南", 10, 14}, Case{"广州", "北京", 10, 14}, Case{"北京", "拉萨", 0, 0}}) {
        const QJsonObject reply = plain(c.from, c.to);
        const QStringList numbers = field(reply, "number");
        EXPECT_GE(numbers.size(), c.atLeast) << c.from.toStdString();
        EXPECT_LE(numbers.size(), c.atMost) << c.from.toStdString();
        if (c.atLeast) {
            // Exactly two trains of a served route come with an empty name. The route without
            // trains has no rows to count, so it is left out.
            EXPECT_EQ(field(reply, "name").count(""), 2) << c.from.toStdString();
        }
    }
    // The same search made twice must still get two codes, since each code stands for its own
    // search.
    EXPECT_NE(code(plain("北京", "上海")), code(plain("北京", "上海")));
}

// Of today's trains in Beijing none that has left is offered, by every list
// query; another day keeps them all.
TEST_F(TrainSamplesTest, TodaysTrainsThatHaveLeftAreNotOffered)
{
    // A clock a week before the travel day, when no train of that day can have left, gives the
    // full list that the cases below are measured against.
    service.trains().setClock([] { return QDateTime(QDate(2027, 5, 1), QTime(12, 0), Qt::UTC); });
    const QStringList all = field(plain("北京", "上海"), "F_time");
    // A short or empty list here would make the comparisons below prove little.
    ASSERT_GE(all.size(), 10);
    const QString day = "2027-05-08";
    struct Case
    {
        const char *name;
        QDateTime now;
        QString leftBy; // "" when every train is offered
    };
    // In Beijing's time these are 12:00 on the 8th, 07:30 on the 8th, 23:00 on the 7th and 00:30
    // on the 9th. Only the first two fall on the travel day, so only they drop trains. The second
    // one is still the 7th in UTC, which catches a comparison made with the UTC day.
    const Case cases[] = {
        {"Beijing's noon of the day", QDateTime(QDate(2027, 5, 8), QTime(4, 0), Qt::UTC), "12:00"},
        {"a UTC evening before: Beijing's morning", QDateTime(QDate(2027, 5, 7), QTime(23, 30), Qt::UTC), "07:30"},
        {"the day before in Beijing", QDateTime(QDate(2027, 5, 7), QTime(15, 0), Qt::UTC), ""},
        {"the day after in Beijing", QDateTime(QDate(2027, 5, 8), QTime(16, 30), Qt::UTC), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service.trains().setClock([at = c.now] { return at; });
        const QJsonObject listed = plain("北京", "上海");
        // The same trains are asked for in three ways: a new search, a filter on its code, and a
        // search moved to a date. Time windows and types are left open, so the clock alone decides
        // what is missing.
        const QJsonObject filtered = call(
            "Get_Tarin_Data", {{"CODE", code(listed)}, {"S_TIME", ""}, {"E_TIME", ""}, {"TYPE", ""}, {"Desc", "1"}});
        const QJsonObject moved = call("Query_Tarin_NOrP_Data",
                                       {{"CODE", code(listed)},
                                        {"S_TIME", ""},
                                        {"E_TIME", ""},
                                        {"TYPE", "-1"},
                                        {"Desc", "1"},
                                        {"DescType", "2"},
                                        {"DATE", day}});
        QStringList expected;
        // Times are written "hh:mm" with leading zeros, so comparing the strings compares the
        // times. A train leaving at the very minute of the clock counts as gone, and an empty
        // leftBy sorts before all of them, which keeps the full list.
        for (const QString &time : all)
            if (time > c.leftBy)
                expected << time;
        if (!c.leftBy.isEmpty()) {
            // Makes sure the case does drop a train; otherwise it would not tell a working filter
            // from none.
            EXPECT_LT(expected.size(), all.size());
        }
        // Comparing whole lists checks the order of the trains too.
        for (const QJsonObject &reply : {listed, filtered, moved})
            EXPECT_EQ(field(reply, "F_time"), expected);
    }
}

TEST_F(TrainSamplesTest, SortsAndFiltersFromTheSearchOfTheCode)
{
    // This code is used further down, after two more searches have been made, so a later search
    // must not take its place.
    const QString first = code(plain("北京", "上海"));
    const QStringList times = field(plain("北京", "上海"), "F_time");
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    const QStringList down = field(plain("北京", "上海", "2", "2"), "F_time");
    // Read from the back, a falling list is a rising one.
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));

    // S_TIME "2" is the window from 06:00 up to but not including 12:00, and the type 高铁/城际 covers
    // the numbers that start with G or C, as the checks below spell out.
    const QJsonObject highSpeedMorning = call(
        "Get_Tarin_Data", {{"CODE", first}, {"S_TIME", "2"}, {"E_TIME", ""}, {"TYPE", "高铁/城际"}, {"Desc", "3"}});
    // The loops below check nothing on an empty list, so there has to be a train.
    EXPECT_FALSE(field(highSpeedMorning, "number").isEmpty());
    for (const QString &time : field(highSpeedMorning, "F_time"))
        EXPECT_TRUE(time >= "06:00" && time < "12:00") << time.toStdString();
    for (const QString &number : field(highSpeedMorning, "number"))
        EXPECT_TRUE(number.startsWith('G') || number.startsWith('C')) << number.toStdString();

    // The code of the filtered reply keeps the filter for the next day.
    const QJsonObject nextDay = call("Query_Tarin_NOrP_Data",
                                     {{"CODE", code(highSpeedMorning)},
                                      {"S_TIME", "2"},
                                      {"E_TIME", ""},
                                      {"TYPE", "动车"},
                                      {"Desc", "1"},
                                      {"DescType", "2"},
                                      {"DATE", "2027-05-09"}});
    // The request brings its own TYPE, so the rows must follow 动车 and not the 高铁/城际 of the reply
    // whose code it uses.
    EXPECT_EQ(field(nextDay, "trainName").count("动车"), field(nextDay, "trainName").size());
    // A code that no search returned is turned down with FAG "0".
    EXPECT_EQ(call("Get_Tarin_Data", {{"CODE", "nope"}}).value("FAG").toString(), "0");
}

TEST_F(TrainSamplesTest, StopsRunFromTheTrainsDepartureToItsArrival)
{
    const QJsonArray stops = ret(call("Query_Tarin_Code", {{"Train_No", "G1"}})).value("Train_Station").toArray();
    // Three stops at least, so that there is one between the two ends.
    ASSERT_GE(stops.size(), 3);
    EXPECT_EQ(stops.first().toObject().value("name").toString(), "北京南");
    EXPECT_EQ(stops.first().toObject().value("starttime").toString(), "07:00");
    EXPECT_EQ(stops.last().toObject().value("arrtime").toString(), "11:30");
    // The train of the other direction has to start from the far end, not repeat the stops of G1.
    const QJsonArray back = ret(call("Query_Tarin_Code", {{"Train_No", "G2"}})).value("Train_Station").toArray();
    ASSERT_FALSE(back.isEmpty());
    EXPECT_EQ(back.first().toObject().value("name").toString(), "上海虹桥");
}

// Every sample train as the list shows it: a station marked "Y" is where its
// timetable begins (始) or ends (终); one that is not (过) has stops before or
// after it. The listed stations stand in the timetable at the listed times,
// and the train takes its listed duration between them.
TEST_F(TrainSamplesTest, EveryTrainsStopsAgreeWithItsListRow)
{
    const QJsonArray table = trainTable();
    // With an empty table every loop below would pass without checking a train.
    ASSERT_FALSE(table.isEmpty());
    // Each route once, though many trains share it: a route searched twice would count its trains
    // twice in the total at the end.
    QList<QPair<QString, QString>> routes;
    for (const QJsonValue &train : table) {
        const QPair<QString, QString> route{train["SCITY"].toString(), train["ECITY"].toString()};
        if (!routes.contains(route))
            routes << route;
    }
    // Minutes since midnight, so "07:05" is 425. Text that is no time, such as the "----" at the
    // ends of a timetable, gives -1, which the callers test for.
    const auto minutes = [](const QString &time) {
        const QTime at = QTime::fromString(time, "hh:mm");
        return at.isValid() ? at.hour() * 60 + at.minute() : -1;
    };
    // Trains whose listed stations are only part of their timetable. At least one has to turn up,
    // or the marks for a passing station would go untested.
    QStringList passing;
    // An ASSERT leaves only this lambda, so one bad train does not keep the others from being
    // checked.
    const auto check = [&](const QJsonObject &row) {
        const QString number = row["number"].toString();
        SCOPED_TRACE(number.toStdString());
        const QJsonArray stops = stopsOf(number);
        ASSERT_GE(stops.size(), 2);
        const QStringList names = namesOf(stops);
        const qsizetype departure = names.indexOf(row["F_name"].toString());
        const qsizetype arrival = names.indexOf(row["T_name"].toString());
        // The station must be in the timetable before its index is used below.
        ASSERT_GE(departure, 0) << names.join(' ').toStdString();
        ASSERT_GT(arrival, departure) << names.join(' ').toStdString();
        // Holds in both directions: a "Y" needs the first stop, and the first stop needs a "Y".
        EXPECT_EQ(departure == 0, row["F_first"] == "Y") << names.join(' ').toStdString();
        EXPECT_EQ(arrival == stops.size() - 1, row["T_last"] == "Y") << names.join(' ').toStdString();
        if (row["F_first"] != "Y" || row["T_last"] != "Y")
            passing << number;
        EXPECT_EQ(stops[departure]["starttime"].toString(), row["F_time"].toString());
        EXPECT_EQ(stops[arrival]["arrtime"].toString(), row["T_time"].toString());

        // The clock runs forward through the timetable, each stop as long as it says.
        int elapsed = 0, leaving = 0, arriving = 0;
        // The last clock reading passed, be it an arrival or a departure. Starting from the first
        // departure makes the stay at the first stop zero, so elapsed counts from the moment the
        // train sets off.
        int previous = minutes(stops.first()["starttime"].toString());
        EXPECT_EQ(stops.first()["arrtime"].toString(), "----");
        EXPECT_EQ(stops.last()["starttime"].toString(), "----");
        for (qsizetype i = 0; i < stops.size(); ++i) {
            const QJsonObject stop = stops[i].toObject();
            // Stops are numbered from 01 with two digits.
            EXPECT_EQ(stop["stationno"].toString(), QString::asprintf("%02d", int(i + 1)));
            if (i > 0) {
                const int in = minutes(stop["arrtime"].toString());
                ASSERT_GE(in, 0) << stop["name"].toString().toStdString();
                // Adding a day before the remainder carries the count over midnight: from 23:50
                // (1430) to 00:20 (20) is (20 - 1430 + 1440) % 1440 = 30 minutes.
                const int hop = (in - previous + 1440) % 1440;
                // A clock that ran backwards would come out as a very long hop: 10:00 to 09:50
                // gives 1430 minutes. The limit of half a day is what shows it up.
                EXPECT_TRUE(hop > 0 && hop < 720) << stop["name"].toString().toStdString();
                elapsed += hop;
                previous = in;
            }
            // Taken before the stay is added, as the trip ends when the train pulls in.
            if (i == arrival)
                arriving = elapsed;
            if (i + 1 < stops.size()) {
                const int out = minutes(stop["starttime"].toString());
                ASSERT_GE(out, 0) << stop["name"].toString().toStdString();
                const int stay = (out - previous + 1440) % 1440;
                // The first stop has no arrival and so shows no length of stay; the others give
                // theirs in minutes.
                EXPECT_EQ(stop["interval"].toString(), i == 0 ? "----" : QString("%1分钟").arg(stay));
                elapsed += stay;
                previous = out;
            }
            // Taken after the stay has been added, as the trip begins when the train pulls out.
            // Moving this above the stay would add the wait at the platform to the duration.
            if (i == departure)
                leaving = elapsed;
        }
        // The sum of hops and stays goes on past midnight, so trips of more than a day come out
        // right as well, which the difference of two clock times could not give.
        EXPECT_EQ(arriving - leaving, row["duration"].toString().toInt());
    };
    int listed = 0;
    for (const auto &[from, to] : routes) {
        for (const QJsonValue &value : ret(plain(from, to)).value("Train_App").toArray()) {
            ++listed;
            check(value.toObject());
        }
    }
    // Compared with the size of the table, the count shows up a train that no route lists.
    EXPECT_EQ(listed, table.size()) << "every sample train is listed on its route";
    EXPECT_FALSE(passing.isEmpty());
}

// Every train order the service holds, the sample ones and those booked in the
// run, names a train of the table whose timetable (the one its stops button
// shows) has the order's departure station at its departure time and, after
// it, its arrival station at its arrival time, in the list row and the detail.
TEST_F(TrainSamplesTest, EveryTrainOrdersTimetableAgreesWithTheOrder)
{
    // Booked as the fill-in books: the order's journey is that of the fill-in reply.
    const std::pair<const char *, const char *> journeyKeys[] = {{"TR_FNAME", "F_name"}, {"TR_TNAME", "T_name"},
                                                                 {"TR_FTIME", "F_time"}, {"TR_TTIME", "T_time"},
                                                                 {"TR_FDATE", "IDATE"},  {"TR_DURATION", "duration"}};
    // Trains whose timetables run on beyond their listed stations.
    const QString search = code(plain("北京", "上海"));
    // The order of the two matters: Z281 is booked last and must head the order list below. Both
    // are booked from the same search, each caching its order before it is placed.
    for (const QString number : {"G121", "Z281"}) {
        const QJsonObject journey = ret(call("Get_Train_Order_Data", {{"SEAT", number}, {"CODE", search}}));
        QJsonObject order{{"TR_NUMBER", number}};
        // Each pair holds the order's key first and the reply's key second, so F_time of the
        // fill-in goes into TR_FTIME. No journey value is typed in by hand.
        for (const auto &[key, from] : journeyKeys)
            order.insert(key, journey.value(from));
        call("Add_Cache_Data",
             {{"CODE", search},
              {"Sys_Train_Order", order},
              {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "李雷"}}}},
              {"Is_Check", "0"}});
        // The payload has a "Fag" of its own, apart from the "FAG" of the reply around it. Without
        // this order placed, the check of the newest orders below would make no sense.
        ASSERT_EQ(ret(call("Add_Order_Data", {{"TYPE", "2"}, {"CODE", search}})).value("Fag").toString(), "1");
    }

    QStringList numbers;
    for (const QJsonValue &train : trainTable())
        numbers << train["number"].toString();
    // Serves the list row and the detail alike, since both carry the journey under the same keys.
    const auto check = [&](const QJsonObject &order) {
        const QString number = order["TR_NUMBER"].toString();
        ASSERT_TRUE(numbers.contains(number)) << number.toStdString() << " is not in the train table";
        const QJsonArray stops = stopsOf(number);
        const QStringList names = namesOf(stops);
        const qsizetype from = names.indexOf(order["TR_FNAME"].toString());
        const qsizetype to = names.indexOf(order["TR_TNAME"].toString());
        // indexOf gives -1 for a station that is not in the timetable, which must not be used as
        // an index.
        ASSERT_GE(from, 0) << names.join(' ').toStdString();
        ASSERT_GT(to, from) << names.join(' ').toStdString();
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(stops[from]["starttime"].toString().toStdString(), order["TR_FTIME"].toString().toStdString());
        EXPECT_EQ(stops[to]["arrtime"].toString().toStdString(), order["TR_TTIME"].toString().toStdString());
    };
    // A page of 100 holds the sample orders and the two booked here, so no second page has to be
    // read.
    const QJsonArray rows = ret(call("Get_Order_DataList", {{"Page_Index", "1"}, {"Page_Count", "100"}}))
                                .value("Sys_Train_Order")
                                .toArray();
    QStringList listed;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        listed << row["TR_NUMBER"].toString();
        SCOPED_TRACE((row["TR_CODE"].toString() + u' ' + row["TR_NUMBER"].toString()).toStdString());
        check(row);
        check(ret(call("Get_Order_Detail", {{"DATA", row["TR_ID"].toString()}})).value("Sys_Train_Order").toObject());
    }
    EXPECT_EQ(listed.mid(0, 2), QStringList({"Z281", "G121"})) << "the run's orders come first, newest first";
    // More than the two booked orders, so the sample ones have been through the check too.
    EXPECT_GT(listed.size(), 2);
}

TEST_F(TrainSamplesTest, BookingCachesThenPlacesAnOrder)
{
    const QString search = code(plain("北京", "上海"));
    // SEAT carries the number of the chosen train, and the code says which search it was chosen
    // from; the travel date in the reply comes from that search, as this request names none.
    const QJsonObject data = ret(call("Get_Train_Order_Data", {{"SEAT", "G1"}, {"CODE", search}}));
    EXPECT_EQ(data.value("IDATE").toString(), "2027-05-08");
    EXPECT_EQ(data.value("F_time").toString(), "07:00");
    EXPECT_EQ(data.value("Service_Fee").toString(), "5");
    EXPECT_EQ(data.value("Is_Check").toString(), "1");
    // Three bars part the text into four pieces.
    EXPECT_EQ(data.value("EART_DATA").toString().count('|'), 3);
    EXPECT_EQ(data.value("Sys_PayMent").toArray().size(), 3);

    const QJsonObject order{{"TR_FTIME", "07:00"}, {"TR_NUMBER", "G1"}, {"TR_FDATE", "2027-05-08"}};
    const QJsonObject cached =
        call("Add_Cache_Data",
             {{"CODE", search},
              {"Sys_Train_Order", order},
              {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "陈思远"}, {"TP_USER_ID", kBooker}}}},
              {"Sys_Org_Check", QJsonArray{QJsonObject{{"ORG_CHECKUSER_NAME", "韩梅梅"}}, 2}},
              {"Is_Check", "1"},
              {"Check_Content", ""}});
    EXPECT_EQ(cached.value("FAG").toString(), "1");
    // The cached booking is read back by the search code alone.
    const QJsonObject back = ret(call("Get_Cache_Data", {{"CODE", search}}));
    EXPECT_EQ(back.value("number").toString(), "G1");
    EXPECT_EQ(back.value("Sys_Train_Passengers").toArray().size(), 1);
    // The service names each passenger's department.
    EXPECT_EQ(back.value("Sys_Train_Passengers").toArray().at(0).toObject().value("TP_ORG_NAME").toString(), "市场部");
    // The approver sent above names no department, and the approval goes to the booker's own, 市场部.
    EXPECT_EQ(back.value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString(), "市场部");
    const QJsonArray steps = back.value("Sys_Order_Check_Ex").toArray();
    ASSERT_EQ(steps.size(), 2);
    // Steps count from 1, so the one at index 1 carries "2".
    EXPECT_EQ(steps.at(1).toObject().value("CHECKEX_INDEX").toString(), "2");

    // Only the code is sent here: the journey, passengers and approvers come from what was cached
    // under it, so Add_Cache_Data has to come first.
    const QJsonObject placed = ret(call("Add_Order_Data", {{"TYPE", "1"}, {"CODE", search}}));
    EXPECT_EQ(placed.value("Fag").toString(), "1");
    const QJsonArray orders = service.trains().placedOrders();
    ASSERT_EQ(orders.size(), 1);
    // On success Content is the id of the new order, and Get_Order_Detail below takes the same id.
    EXPECT_EQ(orders.first().toObject().value("TR_ID").toString(), placed.value("Content").toString());
    // A new order starts in the state 原始订单 and unpaid.
    EXPECT_EQ(orders.first().toObject().value("TR_STATES").toString(), "原始订单");
    EXPECT_EQ(orders.first().toObject().value("TR_PAY_STATES").toString(), "未支付");
    // Nothing is cached under this code, so no order is placed and Fag is "0".
    EXPECT_EQ(ret(call("Add_Order_Data", {{"TYPE", "1"}, {"CODE", "nope"}})).value("Fag").toString(), "0");

    // The placed order keeps the approval it was booked with, so its detail shows the chosen approvers.
    const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", placed.value("Content").toString()}}));
    EXPECT_EQ(detail.value("Is_Check").toString(), "1");
    EXPECT_EQ(detail.value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString(), "市场部");
    const QJsonArray placedSteps = detail.value("Sys_Order_Check_Ex").toArray();
    ASSERT_EQ(placedSteps.size(), 2);
    EXPECT_EQ(placedSteps.at(0).toObject().value("CHECKEX_USER_NAME").toString(), "韩梅梅");
    // Not decided yet, in the code the approval views read ("0": "未审批").
    EXPECT_EQ(placedSteps.at(0).toObject().value("CHECKEX_STATES").toString(), "0");
}

// The fill-in opens with the signed-in user as the booker: the name, document,
// contact and department of the account, and that department's approvers.
TEST_F(TrainSamplesTest, TheFillInsBookerIsTheSignedInUser)
{
    // A missing key reads as an empty string, so two missing values would count as equal.
    const auto at = [](const QJsonObject &record, const char *key) { return record.value(key).toString(); };
    const QJsonObject user = ret(call("Get_User", {}, "App"));
    const QJsonObject account = user.value("Sys_User").toObject();
    const QJsonObject department = user.value("Sys_Org").toObject();
    // Ties the account to the known user before the other fields are compared with it.
    ASSERT_EQ(at(account, "USER_UID"), kBooker);

    const QString search = code(plain("北京", "上海"));
    const QJsonObject data = ret(call("Get_Train_Order_Data", {{"SEAT", "G1"}, {"CODE", search}}));
    EXPECT_EQ(at(data, "User_ID"), at(account, "USER_UID"));
    EXPECT_EQ(at(data, "User_Name"), at(account, "USER_NAME"));
    const QJsonObject link = data.value("Sys_Customer_Link").toObject();
    EXPECT_EQ(at(link, "SL_NAME"), at(account, "USER_NAME"));
    EXPECT_EQ(at(link, "SL_PHONE"), at(account, "USER_MOBILE"));
    EXPECT_EQ(at(link, "SL_EMAIL"), at(account, "USER_EMAIL"));
    EXPECT_EQ(at(data, "SL_PHONE"), at(account, "USER_MOBILE"));
    EXPECT_EQ(at(data, "Org_Id"), at(department, "O_ID"));
    EXPECT_EQ(at(data, "Org_Name"), at(department, "O_NAME"));
    QStringList documents;
    // Type and number are joined before the comparison, so the pair in the fill-in has to come
    // from one and the same document.
    for (const QJsonValue &document : user.value("Sys_User_NO").toArray())
        documents << at(document.toObject(), "USERNO_TYPE") + u' ' + at(document.toObject(), "USERNO_NO");
    EXPECT_TRUE(documents.contains(at(data, "User_Type") + u' ' + at(data, "User_No")));

    // Asked with the department the fill-in gave, as a client would do to offer the approvers.
    const QJsonArray approvers =
        ret(call("Get_Org_Check_Data", {{"DATA", at(data, "Org_Id")}}, "App")).value("Sys_Org_Check").toArray();
    // The loop below needs at least one approver to say anything.
    ASSERT_FALSE(approvers.isEmpty());
    for (const QJsonValue &approver : approvers)
        EXPECT_EQ(at(approver.toObject(), "ORG_ID"), at(department, "O_ID"));
}

TEST_F(TrainSamplesTest, ApprovalStepsReadAsPassedPendingAndThenDecided)
{
    const QString orderId = "7E3A0009-2B1C-4D5E-8F90-A1B2C3D40009";
    // Asks the service anew at each use, so a decision made in between shows.
    const auto steps = [&] {
        return ret(call("Get_Order_Detail", {{"DATA", orderId}})).value("Sys_Order_Check_Ex").toArray();
    };
    // Joins the two fields of a step: the first tells whether it has been decided, the second how.
    // "1/1" is passed, "1/0" is refused, and "0/" is still waiting, with no answer yet.
    const auto state = [](const QJsonArray &all, int i) {
        const QJsonObject step = all.at(i).toObject();
        return step.value("CHECKEX_STATES").toString() + "/" + step.value("CHECKEX_HF_CONTENT").toString();
    };
    ASSERT_EQ(steps().size(), 2);
    EXPECT_EQ(state(steps(), 0), "1/1"); // passed
    EXPECT_EQ(state(steps(), 1), "0/");  // waiting
    // FAG "0" refuses. The request names the order but no step; the decision lands on the second,
    // which is the one still waiting.
    EXPECT_EQ(call("Get_Check_Ops", {{"ORDER_ID", orderId}, {"FAG", "0"}, {"CONTENT", "超标"}}).value("FAG").toString(),
              "1");
    EXPECT_EQ(state(steps(), 1), "1/0"); // refused
}

TEST_F(TrainSamplesTest, TheApprovingDepartmentIsTheOneTheApproversWereChosenFrom)
{
    const QString search = code(plain("北京", "上海"));
    // The booker is in 市场部; the trip is charged to 研发部, whose approvers were chosen.
    call("Add_Cache_Data",
         {{"CODE", search},
          {"Sys_Train_Order", QJsonObject{{"TR_NUMBER", "G1"}}},
          {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "陈思远"}, {"TP_USER_ID", kBooker}}}},
          {"Sys_Org_Check",
           QJsonArray{QJsonObject{{"ORG_CHECKUSER_NAME", "王建国"}, {"ORG_ID", "ORG-0061-06"}},
                      QJsonObject{{"ORG_CHECKUSER_NAME", "赵志强"}, {"ORG_ID", "ORG-0061-06"}}}},
          {"Is_Check", "1"}});
    // The department is checked twice, in the cached booking and in the detail of the placed
    // order, so placing must carry it over. It follows the ORG_ID of the approvers and not the
    // booker's own department.
    const QJsonObject back = ret(call("Get_Cache_Data", {{"CODE", search}}));
    EXPECT_EQ(back.value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString(), "研发部");
    const QString id = ret(call("Add_Order_Data", {{"TYPE", "1"}, {"CODE", search}})).value("Content").toString();
    const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", id}}));
    EXPECT_EQ(detail.value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString(), "研发部");
}

// A listed sample order and its detail tell the same trip: the passengers, the sums and
// the travel time between the departure and the arrival.
TEST_F(TrainSamplesTest, AListedOrderAndItsDetailAgree)
{
    const QJsonArray rows = ret(call("Get_Order_DataList", {{"Page_Index", "1"}, {"Page_Count", "100"}}))
                                .value("Sys_Train_Order")
                                .toArray();
    ASSERT_FALSE(rows.isEmpty());
    // Travel time from the two clock times, carried over midnight: 22:00 to 06:00 is -960 minutes,
    // plus 1440 is 480. It cannot tell a trip of a day or more from a shorter one.
    const auto minutes = [](const QJsonObject &o) {
        const QTime from = QTime::fromString(o.value("TR_FTIME").toString(), "hh:mm");
        const QTime to = QTime::fromString(o.value("TR_TTIME").toString(), "hh:mm");
        return (from.secsTo(to) / 60 + 24 * 60) % (24 * 60);
    };
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        SCOPED_TRACE(row.value("TR_CODE").toString().toStdString());
        const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", row.value("TR_ID").toString()}}));
        const QJsonObject order = detail.value("Sys_Train_Order").toObject();
        EXPECT_EQ(order.value("TR_CODE"), row.value("TR_CODE"));
        EXPECT_EQ(order.value("TR_DURATION").toString().toInt(), minutes(order));
        const double fee = order.value("TR_FEE").toString().toDouble();
        // Hides the fixture's member of the same name in the rest of the loop body. call() is a
        // member function and still reaches the service itself.
        const double service = order.value("TR_SERVICE_FEE").toString().toDouble();
        EXPECT_DOUBLE_EQ(order.value("TR_SHOULD_FEE").toString().toDouble(), fee + service);
        // The values are compared as they were sent, so the row and the detail must also write the
        // sum the same way.
        EXPECT_EQ(row.value("TR_SHOULD_FEE"), order.value("TR_SHOULD_FEE"));
        QStringList names;
        // Sums what the passengers owe, to be held against the order's total, service fee
        // included.
        double tickets = 0;
        for (const QJsonValue &passenger : detail.value("Sys_Train_Passengers").toArray()) {
            names << passenger.toObject().value("TP_PE_NAME").toString();
            tickets += passenger.toObject().value("TP_PE_SHOULD_FEE").toString().toDouble();
        }
        EXPECT_EQ(row.value("Train_Passenger_Count").toString().toInt(), names.size());
        // The row lists the names in the order of the detail, with a plain comma and no space
        // between them.
        EXPECT_EQ(row.value("Train_Passenger_Content").toString(), names.join(u','));
        // Adding up several doubles may leave a tiny remainder, hence the tolerance.
        EXPECT_NEAR(tickets, fee + service, 0.001);
    }
}

TEST_F(TrainSamplesTest, TheOrderListAnswersEveryCriterionOfTheFilter)
{
    // The filter as the orders tab sends it: every key, blank unless chosen.
    const auto listed = [this](const QJsonObject &chosen) {
        QJsonObject params{{"Page_Index", "1"}, {"Page_Count", "100"}};
        // A key that was not chosen reads as an empty string, so all ten are sent in each request
        // and the blank ones must not narrow the list.
        for (const char *key : {"S_DATE", "E_DATE", "SAIL_S_DATE", "SAIL_E_DATE", "PE_NAME", "C_NO", "S_CITY", "E_CITY",
                                "ORDER_STATES", "ORDER_CHECK_STATES"})
            params.insert(QLatin1String(key), chosen.value(QLatin1String(key)).toString());
        const QJsonObject answer = ret(call("Get_Order_DataList", params));
        // Orders are told apart by the last digit of their number, kept in the order of the reply,
        // so a case fails on a wrong order of rows too.
        QStringList numbers;
        for (const QJsonValue &row : answer.value("Sys_Train_Order").toArray())
            numbers << row.toObject().value("TR_CODE").toString().right(1);
        // The count the service reports must fit the rows it sends; with 100 to a page they are
        // all on the first.
        EXPECT_EQ(answer.value("Record_Count").toString(), QString::number(numbers.size()));
        return numbers.join(u',').toStdString();
    };
    struct Case
    {
        const char *name;
        QJsonObject chosen;
        std::string orders; // the last digit of their numbers
    };
    // Criteria narrow the list together: 李娜 has orders 1 and 6, 已出票 holds for 3, 5 and 6, and both
    // leave 6. Train numbers match in part and in any case, so "G10" finds 4 and 5 and "g7" finds
    // 1 and 6. A route has a direction: 北京 to 上海 gives 5 and 9, the way back none.
    const Case cases[] = {
        {"nothing chosen", {}, "1,2,3,4,5,6,7,8,9"},
        {"a passenger", {{"PE_NAME", "李娜"}}, "1,6"},
        {"a passenger of three", {{"PE_NAME", "孙丽"}}, "3"},
        {"a passenger no order has", {{"PE_NAME", "张三"}}, ""},
        {"the order dates", {{"S_DATE", "2026-12-14"}, {"E_DATE", "2026-12-16"}}, "1,2,3"},
        {"the trip dates", {{"SAIL_S_DATE", "2026-12-20"}, {"SAIL_E_DATE", "2026-12-22"}}, "3,4,5"},
        {"trips from a day on", {{"SAIL_S_DATE", "2026-12-24"}}, "7,8,9"},
        {"a train number in lower case", {{"C_NO", "g7"}}, "1,6"},
        {"part of a train number", {{"C_NO", "G10"}}, "4,5"},
        {"a departure city of its stations", {{"S_CITY", "上海"}}, "1,6"},
        {"an arrival city", {{"E_CITY", "北京"}}, "3"},
        {"a route", {{"S_CITY", "北京"}, {"E_CITY", "上海"}}, "5,9"},
        {"a route no train runs", {{"S_CITY", "上海"}, {"E_CITY", "北京"}}, ""},
        {"a state", {{"ORDER_STATES", "已出票"}}, "3,5,6"},
        {"a passenger and a state", {{"PE_NAME", "李娜"}, {"ORDER_STATES", "已出票"}}, "6"},
        {"an approval state", {{"ORDER_CHECK_STATES", "未审批"}}, "9"},
        {"an approval state none has yet", {{"ORDER_CHECK_STATES", "通过"}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed(c.chosen), c.orders);
    }

    // The filter reads the orders as the run left them.
    ASSERT_EQ(
        call("Get_Check_Ops", {{"ORDER_ID", "7E3A0009-2B1C-4D5E-8F90-A1B2C3D40009"}, {"FAG", "1"}, {"CONTENT", ""}})
            .value("FAG")
            .toString(),
        "1");
    // Cancels order 1. This and the approval of order 9 above come after the table, whose cases
    // expect both orders as the samples have them.
    ASSERT_EQ(ret(call("Exit_Order_Data", {{"DATA", "7E3A0001-2B1C-4D5E-8F90-A1B2C3D40001"}})).value("Fag").toString(),
              "1");
    // Approving order 9 moves it from one approval state to the other, so the first filter now
    // finds it and the second finds nothing.
    EXPECT_EQ(listed({{"ORDER_CHECK_STATES", "通过"}}), "9");
    EXPECT_EQ(listed({{"ORDER_CHECK_STATES", "未审批"}}), "");
    // Order 1 joins order 4, which the run has not touched and which is in this state from the
    // start.
    EXPECT_EQ(listed({{"ORDER_STATES", "无效订单"}}), "1,4");
}

TEST_F(TrainSamplesTest, APrivateOrderIsPlacedWithoutApproval)
{
    const QString search = code(plain("北京", "上海"));
    call("Add_Cache_Data",
         {{"CODE", search},
          {"Sys_Train_Order", QJsonObject{{"TR_NUMBER", "G1"}}},
          {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "李雷"}}}},
          {"Is_Check", "0"}});
    // TYPE is "2" here, where the orders sent for approval use "1", and no approvers were cached.
    const QString id = ret(call("Add_Order_Data", {{"TYPE", "2"}, {"CODE", search}})).value("Content").toString();
    const QJsonObject detail = ret(call("Get_Order_Detail", {{"DATA", id}}));
    // The id returned on placing must lead to this very order, and the detail must keep the "0"
    // that was cached with it.
    EXPECT_EQ(detail.value("Sys_Train_Order").toObject().value("TR_ID").toString(), id);
    EXPECT_EQ(detail.value("Is_Check").toString(), "0");
}

} // namespace
