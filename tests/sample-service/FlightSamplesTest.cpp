/*
 * Sends JSON requests to the sample flight service and checks the replies, from a search through
 * flight lists and cabins to a booked leg. A search returns a code, and the later list, cabin,
 * booking and order requests pass it back so that the service can tie them together. The order of
 * calls matters: listing flights for a day also settles the day that the cabin and booking
 * requests refer to, since those name none. The clock is pinned so that today's lists don't depend
 * on the hour of the run. One test also reads the data file directly, to cover its stop-over
 * flights whatever their route.
 */
#include "SampleService.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Right_ID is the same in each request, so two requests differ only in function name and
// parameters.
QJsonObject envelope(const QString &fun, const QJsonObject &params)
{
    return {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}};
}

// GoogleTest builds a new fixture for each test, so searches, booked legs and a moved clock held
// by the service member end with the test that made them.
class FlightSamplesTest : public testing::Test
{
protected:
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("App", envelope(fun, params));
    }
    // A missing RET or key yields an empty array instead of an error. Tests that loop over the
    // result therefore check its size first, or the loop would pass without checking anything.
    QJsonArray list(const QJsonObject &reply, const QString &key)
    {
        return reply.value("RET").toObject().value(key).toArray();
    }
    // Returns the code that later requests send as CODE, or an empty string when the reply has
    // none. The start day is fixed to today, so tests reach other days through DAY in the list
    // request. A return search passes "2" for fg and the return day for ed.
    QString search(const QString &sc, const QString &ec, const QString &fg, const QString &ed = {})
    {
        const QJsonObject reply = call("Add_DB",
                                       {{"SC", sc},
                                        {"EC", ec},
                                        {"CA", ""},
                                        {"SE", ""},
                                        {"ST", ""},
                                        {"DA", ""},
                                        {"FG", fg},
                                        {"SD", today},
                                        {"ED", ed}});
        return reply.value("RET").toObject().value("DATA").toString();
    }

    // Only the time of day is pinned. The date stays the machine's own, because the requests are
    // built from the current date as well and the two have to agree.
    void SetUp() override
    {
        // Just after midnight: no flight of the day has left yet.
        service.flights().setClock([] { return QDateTime(QDate::currentDate(), QTime(0, 1)); });
    }

    // QStringLiteral needs a string literal, so the build has to define SAMPLE_DATA_DIR with its
    // quotes.
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    // This is the long date form. The replies give days as yyyy-MM-dd, so expected values are
    // formatted separately and never compared with this string.
    QString today = QDate::currentDate().toString("yyyy年MM月dd日");
};

TEST_F(FlightSamplesTest, aSearchListsItsRouteOfTheDayInBothDateForms)
{
    const QString code = search("PEK", "SHA", "1");
    ASSERT_FALSE(code.isEmpty());
    const QJsonArray flights = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", today}}), "Air_Data");
    ASSERT_GE(flights.size(), 8);
    ASSERT_LE(flights.size(), 15);
    for (const QJsonValue &f : flights) {
        // The search names the city by code, while the listed flight carries its Chinese name.
        EXPECT_EQ(f.toObject().value("p3").toString(), "北京");
        EXPECT_EQ(f.toObject().value("起飞日期").toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    }
    const QString shortDay = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    // NO "2" asks for the way back: the search went from PEK to SHA, yet these flights start in
    // 上海. This request also sends its day in the short form, where the one above used the long
    // form.
    EXPECT_EQ(list(call("Get_Air_DB", {{"CODE", code}, {"NO", "2"}, {"DAY", shortDay}}), "Air_Data")
                  .first()
                  .toObject()
                  .value("p3")
                  .toString(),
              "上海");
    // A route without sample flights gives an empty list, not the flights of another route.
    EXPECT_TRUE(list(call("Get_Air_DB", {{"CODE", search("PEK", "CTU", "1")}, {"NO", "1"}, {"DAY", today}}), "Air_Data")
                    .isEmpty());
}

TEST_F(FlightSamplesTest, whereDataFiltersAndSorts)
{
    const QString code = search("PEK", "SHA", "1");
    // One request combines three conditions: CA takes a comma-separated set of airlines, SDate "1"
    // keeps the morning, and ASC "1" sorts by rising price. The loop checks each of them on each
    // row.
    const QJsonArray byPrice = list(
        call(
            "Get_Where_Data",
            {{"CODE", code}, {"NO", "1"}, {"DAY", today}, {"ASC", "1"}, {"CA", "MU,CA"}, {"SDate", "1"}, {"SEAT", ""}}),
        "Obj_H_Data");
    ASSERT_FALSE(byPrice.isEmpty());
    // Starting from 0 lets the first price pass; from then on each price must be at least the one
    // before it, so equal prices are allowed.
    double last = 0;
    for (const QJsonValue &f : byPrice) {
        const QJsonObject flight = f.toObject();
        EXPECT_TRUE(flight.value("CA") == "MU" || flight.value("CA") == "CA");
        // Comparing as text works because the times are zero-padded: "09:30" sorts before "12:00",
        // while "9:30" would not.
        EXPECT_LT(flight.value("f3").toString(), "12:00");
        const double price = flight.value("价格").toString().toDouble();
        EXPECT_GE(price, last);
        last = price;
    }
}

TEST_F(FlightSamplesTest, cabinsAndTheReturnLegHandOver)
{
    // The return day is sent in the long form, and the reply below is expected to give it back in
    // the short one.
    const QString back = QDate::currentDate().addDays(3).toString("yyyy年MM月dd日");
    const QString code = search("SHA", "CTU", "2", back);
    const QJsonArray flights = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", today}}), "Air_Data");
    ASSERT_FALSE(flights.isEmpty());
    const QString key = flights.first().toObject().value("KEY").toString();
    // No day is sent here. The service takes it from the flight list requested just before under
    // the same code and NO.
    const QJsonArray cabins = list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", key}}), "Seat_Data");
    EXPECT_GE(cabins.size(), 3);
    EXPECT_LE(cabins.size(), 8);
    // Registering the first leg answers with what the page needs to pick the second: the cities
    // swapped, the return day and the leg number "2".
    const QJsonObject leg =
        call("Add_Ticket_Sail", {{"CODE", code}, {"NO", "1"}, {"CANO", key}, {"SEAT", "Y"}}).value("RET").toObject();
    EXPECT_EQ(leg.value("StartCityCode").toString(), "CTU");
    EXPECT_EQ(leg.value("EndCityName").toString(), "上海");
    EXPECT_EQ(leg.value("DATE").toString(), QDate::currentDate().addDays(3).toString("yyyy-MM-dd"));
    EXPECT_EQ(leg.value("No").toString(), "2");
    // After the second leg there is nothing left to pick, so the reply names no further city.
    EXPECT_FALSE(call("Add_Ticket_Sail", {{"CODE", code}, {"NO", "2"}, {"CANO", key}, {"SEAT", "Y"}})
                     .value("RET")
                     .toObject()
                     .contains("EndCityCode"));
}

// The cabins and the booked leg follow the day the list was moved to.
TEST_F(FlightSamplesTest, theCabinsAndTheBookingFollowTheDayTheListShows)
{
    const QString code = search("PEK", "SHA", "1");
    const QString later = QDate::currentDate().addDays(2).toString("yyyy-MM-dd");
    // The search was made for today, and this request moves leg 1 two days on. The cabin and
    // booking requests below carry no day, so they can only get it from here.
    const QJsonArray flights = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", later}}), "Air_Data");
    ASSERT_FALSE(flights.isEmpty());
    const QString key = flights.first().toObject().value("KEY").toString();
    const QJsonArray cabins = list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", key}}), "Seat_Data");
    ASSERT_FALSE(cabins.isEmpty());
    for (const QJsonValue &cabin : cabins)
        EXPECT_EQ(cabin.toObject().value("起飞日期").toString(), later);
    // The reply is not looked at; what was registered is read back through Get_Order.
    call("Add_Ticket_Sail", {{"CODE", code}, {"NO", "1"}, {"CANO", key}, {"SEAT", "Y"}});
    const QJsonArray legs =
        call("Get_Order", {{"CODE", code}}).value("RET").toObject().value("Obj_H_SeatList").toArray();
    ASSERT_EQ(legs.size(), 1);
    EXPECT_EQ(legs.first().toObject().value("起飞日期").toString(), later);
}

// A flight picked by its listed price offers that cabin at that price, once,
// among cabins dearest first.
TEST_F(FlightSamplesTest, everyFlightOffersTheCabinItIsListedAt)
{
    const QString code = search("PEK", "SHA", "1");
    const QString later = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    const QJsonArray flights = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", later}}), "Air_Data");
    ASSERT_GE(flights.size(), 3);
    for (const QJsonValue &value : flights) {
        const QJsonObject flight = value.toObject();
        SCOPED_TRACE(flight.value("KEY").toString().toStdString());
        const QJsonArray cabins =
            list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", flight.value("KEY")}}), "Seat_Data");
        // Counts the cabins whose h7 equals the flight's. Exactly one is expected: 0 would mean
        // the listed cabin is not on offer, 2 that it is offered twice.
        int listed = 0;
        // Starting from the largest double lets the first cabin pass, whatever it costs; each
        // later one may cost no more than the one before.
        double last = std::numeric_limits<double>::max();
        for (const QJsonValue &c : cabins) {
            const QJsonObject cabin = c.toObject();
            if (cabin.value("h7") == flight.value("h7")) {
                ++listed;
                // This compares the JSON values themselves, so type counts as well as content: the
                // string "600" would not equal the number 600.
                EXPECT_EQ(cabin.value("价格"), flight.value("价格"));
                EXPECT_EQ(cabin.value("起飞日期").toString(), later);
            }
            const double price = cabin.value("价格").toString().toDouble();
            EXPECT_LE(price, last);
            last = price;
        }
        EXPECT_EQ(listed, 1);
    }
}

TEST_F(FlightSamplesTest, noFlightThatHasLeftIsListed)
{
    const QString code = search("PEK", "SHA", "1");
    // Taken while the clock still stands at 00:01, so this is the whole day's list to measure the
    // noon list against.
    const QJsonArray all = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", today}}), "Air_Data");
    ASSERT_GE(all.size(), 3);
    const QString noon = "12:00";
    // The clock moves under a search that already exists, so the filter has to apply when the list
    // is requested, not when the code is made.
    service.flights().setClock([] { return QDateTime(QDate::currentDate(), QTime(12, 0)); });
    const QJsonArray left = list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", today}}), "Air_Data");
    EXPECT_LT(left.size(), all.size());
    // The comparison is strict: a flight leaving at exactly 12:00 counts as gone once the clock
    // shows 12:00.
    for (const QJsonValue &flight : left)
        EXPECT_GT(flight.toObject().value("f3").toString(), noon)
            << flight.toObject().value("KEY").toString().toStdString();
    // Tomorrow's list keeps every flight.
    const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    EXPECT_EQ(list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", tomorrow}}), "Air_Data").size(),
              all.size());
}

} // namespace

namespace {

TEST_F(FlightSamplesTest, theBookingShowsTheFlightAndCabinRegistered)
{
    const QString code = search("PEK", "SHA", "1");
    const QJsonObject flight =
        list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", today}}), "Air_Data").at(0).toObject();
    const QJsonArray cabins =
        list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", flight.value("KEY")}}), "Seat_Data");
    ASSERT_GE(cabins.size(), 2);
    // Takes the second cabin instead of the first, so a booking that simply showed the top of the
    // cabin list would not match.
    const QJsonObject cabin = cabins.at(1).toObject();

    // Before a leg is registered the booking is the data file's.
    const QJsonArray before = list(call("Get_Order", {{"CODE", code}}), "Obj_H_SeatList");
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(before.at(0).toObject().value("KEY").toString(), "CA1501");

    // SEAT takes the cabin's h7 value. FAG "1" reports success, and without it the checks below
    // would read the data file's booking.
    ASSERT_EQ(call("Add_Ticket_Sail",
                   {{"CODE", code}, {"NO", "1"}, {"CANO", flight.value("KEY")}, {"SEAT", cabin.value("h7")}})
                  .value("FAG")
                  .toString(),
              "1");
    const QJsonArray legs = list(call("Get_Order", {{"CODE", code}}), "Obj_H_SeatList");
    // The registered leg takes the place of the file's legs instead of being added to them.
    ASSERT_EQ(legs.size(), 1);
    const QJsonObject leg = legs.at(0).toObject();
    EXPECT_EQ(leg.value("KEY"), flight.value("KEY"));
    EXPECT_EQ(leg.value("f3"), flight.value("f3"));
    EXPECT_EQ(leg.value("h7"), cabin.value("h7"));
    EXPECT_EQ(leg.value(QStringLiteral("价格")), cabin.value(QStringLiteral("价格")));
    EXPECT_EQ(leg.value(QStringLiteral("起飞日期")).toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(leg.value("NO").toString(), "1");
    EXPECT_FALSE(leg.value("f13").toString().isEmpty()); // kept from the file's leg
    // Another search code keeps the file's booking.
    EXPECT_EQ(list(call("Get_Order", {{"CODE", "S-OTHER"}}), "Obj_H_SeatList").at(0).toObject().value("KEY").toString(),
              "CA1501");
}

} // namespace

namespace {

// "40分钟", "1小时10分", "2小时" as minutes; -1 for anything else.
int stayMinutes(const QString &stay)
{
    // Both parts are optional, so the pattern also matches an empty string, which is why the
    // function tests for that separately. A part that is absent converts to 0: "1小时10分" gives 1 *
    // 60 + 10 = 70 and "2小时" gives 120.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d+)小时)?(?:(\\d+)分钟?)?$"));
    const QRegularExpressionMatch match = form.match(stay);
    if (stay.isEmpty() || !match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

// Expects HH:mm with two digits each: "13:25" gives 13 * 60 + 25 = 805. Text without digits in
// those places gives 0.
int minutesOf(const QString &time)
{
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

// Every flight that stops on the way tells a stay that runs from its arrival
// there to its departure, within its own flight.
TEST_F(FlightSamplesTest, everyStopOverStaysFromItsArrivalToItsDeparture)
{
    QFile file(QStringLiteral(SAMPLE_DATA_DIR "/App/Get_Air_DB.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Malformed JSON or a missing key ends in an empty array here; the count of stops after the
    // loop then fails.
    const QJsonArray table = QJsonDocument::fromJson(file.readAll())["RET"]["Air_Data"].toArray();
    int stops = 0;
    for (const QJsonValue &value : table) {
        const QJsonObject flight = value.toObject();
        // Only rows with f9 equal to "1" are taken as flights that stop on the way.
        if (flight.value("f9").toString() != "1")
            continue;
        const QString number = flight.value("KEY").toString();
        SCOPED_TRACE(number.toStdString());
        const QString message = call("Get_Flight_Stop", {{"FlightNo", number}, {"FlightDate", today}})
                                    .value("RET")
                                    .toObject()
                                    .value("Message")
                                    .toString();
        // The message is a comma-separated run of label&value pairs. Each is split at its first
        // '&', so "到达时间&12:15" is stored as "12:15" under "到达时间".
        QHash<QString, QString> lines;
        for (const QString &line : message.split(u','))
            lines.insert(line.section(u'&', 0, 0), line.section(u'&', 1));
        const int arrives = minutesOf(lines.value(QStringLiteral("到达时间")));
        const int leaves = minutesOf(lines.value(QStringLiteral("起飞时间")));
        // For 12:15 to 13:25 this is 805 - 735 = 70, which "1小时10分" has to match. With an empty
        // message both times become 0 and the stay -1, so the check fails instead of passing by
        // chance.
        EXPECT_EQ(stayMinutes(lines.value(QStringLiteral("停留时间"))), leaves - arrives) << message.toStdString();
        const int departs = minutesOf(flight.value("f3").toString());
        const int lands = minutesOf(flight.value("f5").toString());
        EXPECT_GT(arrives, departs);
        // A flight leaving at 22:50 and landing at 00:40 has 1370 and 40 minutes, so the limit
        // becomes 40 + 1440 = 1480.
        EXPECT_LT(leaves, lands < departs ? lands + 1440 : lands); // past midnight it lands the next day
        ++stops;
    }
    // Without a lower bound the loop would also pass when no row is marked as stopping.
    EXPECT_GE(stops, 10);
    // Pins the whole text of one message, including the order of its labels, which the hash above
    // doesn't keep.
    EXPECT_EQ(call("Get_Flight_Stop", {{"FlightNo", "HU6769"}, {"FlightDate", today}})
                  .value("RET")
                  .toObject()
                  .value("Message")
                  .toString(),
              QStringLiteral("经停城市&济南,到达时间&12:15,起飞时间&13:25,停留时间&1小时10分,经停机场&济南机场"));
}

} // namespace

namespace {

// Every cabin saves what it costs less than the economy fare the list shows;
// the cabin a flight is listed at too, and by the saving its list row carries.
TEST_F(FlightSamplesTest, everyCabinSavesAgainstTheFullFareShown)
{
    const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    // Three city pairs, each flown in both directions.
    const std::pair<const char *, const char *> routes[] = {{"PEK", "SHA"}, {"SHA", "PEK"}, {"PEK", "CAN"},
                                                            {"CAN", "PEK"}, {"SHA", "CTU"}, {"CTU", "SHA"}};
    int flights = 0;
    for (const auto &[from, to] : routes) {
        const QString code = search(from, to, "1");
        for (const QJsonValue &value :
             list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", tomorrow}}), "Air_Data")) {
            const QJsonObject flight = value.toObject();
            SCOPED_TRACE(flight.value("KEY").toString().toStdString());
            const QJsonArray cabins =
                list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", flight.value("KEY")}}), "Seat_Data");
            // Finds the fare the savings are measured against: the price of a 经济舱 cabin whose h1
            // is 100 or more. If several qualify, the last one is used.
            int full = 0;
            for (const QJsonValue &cabin : cabins)
                if (cabin.toObject().value("舱位") == "经济舱"
                    && cabin.toObject().value("h1").toString().toDouble() >= 100)
                    full = cabin.toObject().value("价格").toString().toInt();
            ASSERT_GT(full, 0) << "an economy cabin at full fare";
            for (const QJsonValue &c : cabins) {
                const QJsonObject cabin = c.toObject();
                const double discount = cabin.value("h1").toString().toDouble();
                // Cabins at 100 or more, the full economy fare among them, are not discounted, so
                // no saving is compared for them.
                if (discount >= 100)
                    continue;
                // Both amounts have to be whole numbers as text, because toInt gives 0 for
                // something like "650.5".
                EXPECT_EQ(cabin.value("节省").toString().toInt(), full - cabin.value("价格").toString().toInt())
                    << cabin.value("h7").toString().toStdString();
                if (cabin.value("h7") == flight.value("h7")) {
                    EXPECT_EQ(cabin.value("节省"), flight.value("节省"));
                }
            }
            ++flights;
        }
    }
    // Makes sure that the routes really supplied flights; empty lists would skip all the checks
    // inside the loops.
    EXPECT_GT(flights, 40);

    // CA1976's K at ¥600 beside Y at ¥1250.
    const QString code = search("PEK", "SHA", "1");
    // The list itself is dropped. The request is made because it sets the day of leg 1 for the
    // cabin request that follows.
    list(call("Get_Air_DB", {{"CODE", code}, {"NO", "1"}, {"DAY", tomorrow}}), "Air_Data");
    QHash<QString, QJsonObject> byClass;
    for (const QJsonValue &c :
         list(call("Get_Seat_Data", {{"CODE", code}, {"NO", "1"}, {"CANO", "CA1976"}}), "Seat_Data"))
        byClass.insert(c.toObject().value("h7").toString(), c.toObject());
    // These fixed amounts tie the rule to known data: 1250 - 600 = 650.
    EXPECT_EQ(byClass.value("Y").value("价格").toString(), "1250");
    EXPECT_EQ(byClass.value("K").value("价格").toString(), "600");
    EXPECT_EQ(byClass.value("K").value("节省").toString(), "650");
}

} // namespace
