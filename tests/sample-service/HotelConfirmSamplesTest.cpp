/*
 * Takes hotel orders through the sample service the way the pages do: search, choose a hotel,
 * cache the filled-in form, load it for confirmation, place the order, then read it in lists and
 * detail and decide on it. The search code links the steps up to placing; from then on the order
 * is known by the GUID that placing returns. Agreement hotels run through the same steps under
 * function names ending in _Sign. The tests follow what was entered from one step to the next and
 * check that card data is dropped on the way. Orders stay in the fixture's service, so each later
 * pass of a loop sees those placed before it.
 */
#include "SampleService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Stay dates are fixed days in January 2027, not relative to today. The clocks are left alone
// except in the test of stamped times, which sets them itself.
class HotelConfirmSamplesTest : public testing::Test
{
protected:
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("HotelApp", {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}});
    }
    // A reply without RET gives an empty object, so the chained lookups in the tests end in empty
    // strings instead of failing on the way.
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }

    // A search, a chosen hotel and the order its fill-in page cached.
    QString cacheOrder(bool agreement, bool approval, const QString &department = "ORG-0061-03")
    {
        // The code returned here ties the following calls to this search. G_OR_S is "1" for a stay
        // that needs approval and "2" for a private one.
        const QString code = ret(call("Add_Hotel_Query_Cache",
                                      {{"CITYCODE", "110100"},
                                       {"S_DATE", "2027-01-05"},
                                       {"E_DATE", "2027-01-07"},
                                       {"G_OR_S", approval ? "1" : "2"}}))
                                 .value("DATA")
                                 .toString();
        // The hotel and its TYPE have to change together: HG0003 goes with "2" for an agreement
        // stay, HG0001 with "1" for an ordinary one.
        call("Select_Hotel",
             {{"CODE", code}, {"GUID", agreement ? "HG0003" : "HG0001"}, {"TYPE", agreement ? "2" : "1"}});
        // Without approval the list is sent as an array holding one empty string, not as an empty
        // array, so the service must not read that entry as an approver.
        const QJsonArray approvers = approval ? QJsonArray{QJsonObject{{"ORG_CHECKUSER", "U-0061-101"},
                                                                       {"ORG_CHECK_NO", "1"},
                                                                       {"ORG_ID", department},
                                                                       {"ORG_ISDEFAULT", ""},
                                                                       {"ORG_RUL", ""}}}
                                              : QJsonArray{""};
        // The amounts fit together: 299.5 a night for 2 rooms and 2 nights is 1198. The card
        // number and security code are sent on purpose, so that tests can search the replies for
        // them.
        const QJsonObject cached{
            {"CODE", code},
            {"All_Fee", "1198"},
            {"One_Fee", "299.5"},
            {"Room_Count", "2"},
            {"Is_Check", approval ? "1" : ""},
            {"Is_DB", "1"},
            {"DB_USERNAME", "王芳"},
            {"DB_CARD_NO", "6225880000001234"},
            {"DB_CCV", "123"},
            {"E_Time", "2027-01-05 18:00"},
            {"Link_Phone", "13800138000"},
            {"Hotel_Content", "客户拜访"},
            {"Hotel_TRAVELNO", approval ? "63103" : ""},
            {"Check_Content", "请尽快审批"},
            {"Sys_Hotel_Passengers", QJsonArray{QJsonObject{{"HP_USER_NAME", "王芳"}, {"HP_USER_ORG", "市场部"}}}},
            {"Sys_Org_Check", approvers},
            {"Sys_Hotel_Order_Price_Details",
             QJsonArray{QJsonObject{{"HOPD_DATE", "2027-01-05"}, {"HOPD_PRICE", "299.5"}},
                        QJsonObject{{"HOPD_DATE", "2027-01-06"}, {"HOPD_PRICE", "299.5"}}}},
        };
        // This has to be EXPECT: GoogleTest's ASSERT macros return without a value, which doesn't
        // compile in a function that returns a string.
        EXPECT_EQ(call(agreement ? "Add_Cache_Data_Sign" : "Add_Cache_Data", cached).value("FAG").toString(), "1");
        return code;
    }

    QJsonArray rows(const QString &fun, const QJsonObject &params = {})
    {
        // The parameters are copied because a page size is added to them. Asking for 100 rows
        // keeps a short page from hiding the order a test looks for.
        QJsonObject all = params;
        all.insert("Page_Count", "100");
        return ret(call(fun, all)).value("Sys_Hotel_Order").toArray();
    }

    SampleService service{SAMPLE_DATA_DIR};
};

TEST_F(HotelConfirmSamplesTest, theCacheComesBackWithoutItsCard)
{
    // Both kinds run against the same service, so the second pass also shows that one kind's cache
    // doesn't disturb the other's.
    for (const bool agreement : {false, true}) {
        SCOPED_TRACE(agreement ? "agreement" : "ordinary");
        const QString code = cacheOrder(agreement, true);
        const QJsonObject reply = call(agreement ? "Get_Cache_Data_Sign" : "Get_Cache_Data", {{"CODE", code}});
        EXPECT_EQ(reply.value("FAG").toString(), "1");
        const QJsonObject order = ret(reply).value("Hotel_Order").toObject();
        EXPECT_FALSE(order.value("HO_HOTEL_NAME").toString().isEmpty());
        EXPECT_FALSE(order.value("HO_ROOM_NAME").toString().isEmpty());
        // Only the first ten characters are compared, so a time of day after the date makes no
        // difference.
        EXPECT_EQ(order.value("HO_IN_DATE").toString().left(10), "2027-01-05");
        EXPECT_EQ(order.value("HO_OUT_DATE").toString().left(10), "2027-01-07");
        EXPECT_EQ(order.value("HO_ROOM_COUNT").toString(), "2");
        EXPECT_EQ(order.value("HO_CARD_NAME").toString(), "王芳");
        EXPECT_EQ(order.value("HO_TOTAL_FEE").toString(), "1198");
        // Searching the whole reply as text finds the card number under whatever key it might
        // appear.
        const QByteArray text = QJsonDocument(reply).toJson();
        EXPECT_FALSE(text.contains("6225880000001234")) << "no card number";
        // The quotes are part of the search: only a value that is exactly "123" counts, not these
        // digits inside a longer number.
        EXPECT_FALSE(text.contains("\"123\"")) << "no security code";
        // Nor does the service keep them.
        const QJsonObject kept = service.hotels().cachedOrder(code, agreement).value_or(QJsonObject{});
        // Of the 16 digits the last 4 remain, behind 12 asterisks. The security code must be gone
        // with its key, not merely blanked.
        EXPECT_EQ(kept.value("DB_CARD_NO").toString(), "************1234");
        EXPECT_FALSE(kept.contains("DB_CCV"));
        const QJsonArray steps = ret(reply).value("Sys_Order_Check_Ex").toArray();
        ASSERT_EQ(steps.size(), 1);
        EXPECT_EQ(steps[0].toObject().value("CHECKEX_USER_NAME").toString(), "王建国");
        // Only the department's ID was sent with the approver; the reply has to turn ORG-0061-03
        // into its name.
        EXPECT_EQ(ret(reply).value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString(), "市场部");
        EXPECT_EQ(ret(reply).value("Hotel_PassengerList").toArray().size(), 1);
    }
    // Another kind's cache, or an unknown code, is no order.
    const QString code = cacheOrder(false, false);
    // The code itself is valid, but its order was cached through the ordinary function, so the
    // agreement one must not find it.
    EXPECT_EQ(call("Get_Cache_Data_Sign", {{"CODE", code}}).value("FAG").toString(), "0");
    EXPECT_EQ(call("Get_Cache_Data", {{"CODE", "nope"}}).value("FAG").toString(), "0");
}

// The department the booker picked for the approvers, not the booker's own,
// is the one the confirm page and the placed order's detail name.
TEST_F(HotelConfirmSamplesTest, theChosenDepartmentComesBack)
{
    struct Case
    {
        const char *department, *name;
    };
    // Two kinds and two departments make four passes. With a single department, a name fixed in
    // the service would go unnoticed.
    for (const bool agreement : {false, true})
        for (const Case &c : {Case{"ORG-0061-03", "市场部"}, Case{"ORG-0061-04", "品牌推广组"}}) {
            SCOPED_TRACE(std::string(agreement ? "agreement " : "ordinary ") + c.department);
            const QString code = cacheOrder(agreement, true, c.department);
            const QJsonObject loaded = call(agreement ? "Get_Cache_Data_Sign" : "Get_Cache_Data", {{"CODE", code}});
            // Converted to std::string so that a failure prints readable text; comparing it with
            // the char pointer compares contents, not addresses.
            EXPECT_EQ(ret(loaded).value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString().toStdString(),
                      c.name);
            // Places the order under the same code, so the department has to be carried from the
            // cached form into the order. The reply's DATA is the order's GUID.
            const QString guid = ret(call(agreement ? "Create_Order_Data_Sign" : "Create_Order_Data", {{"CODE", code}}))
                                     .value("DATA")
                                     .toString();
            const QJsonObject info = call("Get_Order_Info", {{"ORDER_ID", guid}});
            EXPECT_EQ(ret(info).value("Sys_Order_Check").toObject().value("CHECK_ORG_NAME").toString().toStdString(),
                      c.name);
        }
}

TEST_F(HotelConfirmSamplesTest, aCreatedOrderLeadsTheListsAndOpens)
{
    struct Case
    {
        const char *name;
        bool agreement;
        bool approval;
    };
    // The two passes differ in kind and in approval at once: an ordinary private stay, then an
    // agreement stay that needs approval.
    for (const Case &c : {Case{"private", false, false}, Case{"approval", true, true}}) {
        SCOPED_TRACE(c.name);
        const QString code = cacheOrder(c.agreement, c.approval);
        const QJsonObject created =
            call(c.agreement ? "Create_Order_Data_Sign" : "Create_Order_Data", {{"CODE", code}});
        EXPECT_EQ(created.value("FAG").toString(), "1");
        const QString guid = ret(created).value("DATA").toString();
        ASSERT_FALSE(guid.isEmpty());
        // The newest order comes first. In the second pass the order of the first pass is in the
        // list too, so this also checks the order of the rows.
        const QJsonObject first = rows("Get_My_DataList").first().toObject();
        EXPECT_EQ(first.value("HO_GUID").toString(), guid);
        EXPECT_EQ(first.value("HO_STATES").toString(), "新单");
        EXPECT_EQ(first.value("HO_RZTS").toString(), "2");
        // The whole approval list is searched, since the order's place in it isn't what is tested.
        // The order must be there if it needs approval and must be absent if it is private.
        bool pending = false;
        for (const QJsonValue &row : rows("Get_Check_DataList", {{"ORDER_FAG", "1"}}))
            pending = pending || row.toObject().value("HO_GUID").toString() == guid;
        EXPECT_EQ(pending, c.approval);
        const QJsonObject info = call("Get_Order_Info", {{"ORDER_ID", guid}});
        EXPECT_EQ(ret(info).value("Hotel_Order").toObject().value("HO_GUID").toString(), guid);
    }
    // An unknown code has nothing cached, so no order can be placed from it.
    EXPECT_EQ(call("Create_Order_Data", {{"CODE", "nope"}}).value("FAG").toString(), "0");
}

// The detail of an order just placed: the room, nights and card holder
// booked, and the approvers chosen, waiting until one decides.
TEST_F(HotelConfirmSamplesTest, aCreatedOrdersDetailKeepsWhatWasBooked)
{
    const QString code = cacheOrder(false, true);
    // No room was picked explicitly, so the expected name is read from the fill-in page before the
    // order is placed.
    const QString roomName = ret(call("Init_Hotel_Page", {{"CODE", code}})).value("Room_Name").toString();
    const QString guid = ret(call("Create_Order_Data", {{"CODE", code}})).value("DATA").toString();
    const QJsonObject info = call("Get_Order_Info", {{"ORDER_ID", guid}});
    const QJsonObject order = ret(info).value("Hotel_Order").toObject();
    EXPECT_EQ(order.value("HO_ROOM_NAME").toString(), roomName);
    EXPECT_EQ(order.value("HO_CARD_NAME").toString(), "王芳");
    EXPECT_EQ(order.value("HO_ONE_FEE").toString(), "299.5");
    // The same search as on the confirm page, because the detail is built by another function and
    // could bring the card data back.
    const QByteArray text = QJsonDocument(info).toJson();
    EXPECT_FALSE(text.contains("6225880000001234")) << "no card number";
    EXPECT_FALSE(text.contains("\"123\"")) << "no security code";
    const QJsonArray nights = ret(info).value("Sys_Hotel_Order_Price_Details").toArray();
    ASSERT_EQ(nights.size(), 2);
    for (const QJsonValue &night : nights) {
        EXPECT_EQ(night.toObject().value("HOPD_PRICE").toString(), "299.5");
        // Each night carries the total of the whole order, 1198, and not its own share, which
        // would be 299.5 * 2 rooms = 599.
        EXPECT_EQ(night.toObject().value("HOPD_AMOUNT").toString(), "1198");
    }
    EXPECT_EQ(ret(info).value("Sys_Order_Check").toObject().value("CHECK_CONTENT").toString(), "请尽快审批");

    // The three fields of an approval step that change once someone decides on the order.
    struct Step
    {
        QString states, answer, remark;
    };
    // Requests the detail anew on each call, so the same lambda shows the steps before and after
    // the decision. It also checks on each call that the approver is still the chosen one.
    const auto steps = [&] {
        QList<Step> out;
        for (const QJsonValue &value :
             ret(call("Get_Order_Info", {{"ORDER_ID", guid}})).value("Sys_Order_Check_Ex").toArray()) {
            const QJsonObject step = value.toObject();
            EXPECT_EQ(step.value("CHECKEX_USER_NAME").toString(), "王建国");
            out.append({step.value("CHECKEX_STATES").toString(), step.value("CHECKEX_HF_CONTENT").toString(),
                        step.value("CHECKEX_HF_CHECK_CONTENT").toString()});
        }
        return out;
    };
    QList<Step> waiting = steps();
    ASSERT_EQ(waiting.size(), 1);
    // Both fields are "0" while the step waits, and both turn to "1" after the approval below.
    EXPECT_EQ(waiting[0].states, "0");
    EXPECT_EQ(waiting[0].answer, "0");
    // Yes_Or_No "1" approves, and Check_Content becomes the remark of the approver's step.
    call("Hotel_Check_Ops", {{"ORDER_ID", guid}, {"Yes_Or_No", "1"}, {"Check_Content", "同意"}});
    QList<Step> decided = steps();
    ASSERT_EQ(decided.size(), 1);
    EXPECT_EQ(decided[0].states, "1");
    EXPECT_EQ(decided[0].answer, "1");
    EXPECT_EQ(decided[0].remark, "同意");

    // A private order has no approval at all.
    const QString own = ret(call("Create_Order_Data", {{"CODE", cacheOrder(false, false)}})).value("DATA").toString();
    // The private order was cached with the single empty string as its approver list, which must
    // lead to no step and to Is_Check "0".
    const QJsonObject ownInfo = ret(call("Get_Order_Info", {{"ORDER_ID", own}}));
    EXPECT_EQ(ownInfo.value("Is_Check").toString(), "0");
    EXPECT_TRUE(ownInfo.value("Sys_Order_Check_Ex").toArray().isEmpty());
}

// A placed order's detail shows what was booked: the hotel, room and plan,
// the plan's nights at their prices, the arrival time, the travel matter,
// the guests and the approvers chosen.
TEST_F(HotelConfirmSamplesTest, whatWasBookedComesBack)
{
    // The ID and level are sent with the order; the name is not, and is what the detail must show
    // for that ID.
    struct Approver
    {
        QString user, level, name;
    };
    // One stay to book along with what its order must show. An empty plan marks an agreement room,
    // which is chosen by room alone, and an empty approver list a stay without approval.
    struct Case
    {
        const char *name;
        bool agreement, business;
        QString city, cityName, hotel, room, plan, arrival, matter;
        QList<Approver> approvers;
    };
    // Between them the cases cover two approval levels in order, no approval in a second city, and
    // an agreement room with one approver.
    const Case cases[] = {
        {"business, two levels",
         false,
         true,
         "110100",
         "北京",
         "HG0001",
         "R102",
         "RP1003",
         "2027-01-05 19:00",
         "客户拜访",
         {{"U-0061-101", "1", "王建国"}, {"U-0061-201", "2", "赵志强"}}},
        {"private, in 上海",
         false,
         false,
         "310100",
         "上海",
         "HG0026",
         "R101",
         "RP1002",
         "2027-01-05 21:00",
         "探亲",
         {}},
        {"agreement, one level",
         true,
         true,
         "110100",
         "北京",
         "HG0003",
         "SR-G2",
         "",
         "2027-01-05 18:00",
         "项目驻场",
         {{"U-0061-301", "1", "周文博"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString code = ret(call("Add_Hotel_Query_Cache",
                                      {{"CITYCODE", c.city},
                                       {"S_DATE", "2027-01-05"},
                                       {"E_DATE", "2027-01-07"},
                                       {"G_OR_S", c.business ? "1" : "2"}}))
                                 .value("DATA")
                                 .toString();
        call("Select_Hotel", {{"CODE", code}, {"GUID", c.hotel}, {"TYPE", c.agreement ? "2" : "1"}});
        // Added to the function names below, so one loop body serves both kinds. Mixing the two
        // forms under one code would look for the order in the other kind's cache.
        const QString sign = c.agreement ? "_Sign" : "";
        // The room has to be chosen before the fill-in page is read, as the page's names and
        // amounts serve as expected values further down.
        ASSERT_EQ(
            ret(call("Add_Hotel_And_Room_Data" + sign, {{"CODE", code}, {"ROOMID", c.room}, {"RATEPLANID", c.plan}}))
                .value("DATA")
                .toString(),
            "1");
        const QJsonObject fillIn = ret(call("Init_Hotel_Page" + sign, {{"CODE", code}}));
        // The booked plan's or room's nights, as the fill-in page sends them.
        const QJsonObject rooms = ret(call("Get_Hotel_And_Room_Data" + sign, {{"CODE", code}}));
        QJsonArray nights;
        QStringList prices;
        // Fills the nights to send and the prices to expect from the same values, so the two can't
        // drift apart. The date is cut to its day, and each night is tied to the chosen room.
        const auto night = [&](const QJsonValue &date, const QJsonValue &price) {
            nights.append(QJsonObject{
                {"HOPD_DATE", date.toString().left(10)}, {"HOPD_PRICE", price.toString()}, {"HOPD_HR_ID", c.room}});
            prices << price.toString();
        };
        // The two kinds deliver nights differently: agreement rooms in one flat list with a row
        // per room and day, ordinary rooms nested in the rate plan they belong to.
        if (c.agreement) {
            for (const QJsonValue &value : rooms.value("Sys_Hotel_Rooms_Sign_DaysList").toArray())
                if (value.toObject().value("HR_GUID").toString() == c.room)
                    night(value.toObject().value("HR_DATE"), value.toObject().value("HR_AMOUNT"));
        } else {
            for (const QJsonValue &plan : rooms.value("Hotel_Room_Plans").toArray())
                if (plan.toObject().value("RatePlanId").toString() == c.plan)
                    for (const QJsonValue &value : plan.toObject().value("oHotel_Room_Plan_PriceList").toArray())
                        night(value.toObject().value("RatePlan_Date"), value.toObject().value("RatePlan_Price"));
        }
        // A stay from 5 to 7 January has two nights, the 5th and the 6th. A room or plan ID that
        // matches nothing would give 0 and stop here.
        ASSERT_EQ(prices.size(), 2);
        QJsonArray approvers;
        for (const Approver &a : c.approvers)
            approvers.append(
                QJsonObject{{"ORG_CHECKUSER", a.user}, {"ORG_CHECK_NO", a.level}, {"ORG_ID", "ORG-0061-03"}});
        const QJsonObject guest{{"HP_USER_NAME", "陈思远"},
                                {"HP_USER_ORG", "市场部"},
                                {"HP_USER_PHONE", "13800138000"},
                                {"HP_USER_EMAIL", "chensiyuan@example.com"},
                                {"HP_USER_SEX", "男"}};
        // The fees are taken from the fill-in page instead of being written out, so the test
        // doesn't depend on the sample prices. Is_DB is "0" here and no card fields are sent.
        const QJsonObject cached{
            {"CODE", code},
            {"All_Fee", fillIn.value("Total_Fee")},
            {"One_Fee", fillIn.value("AverageRate")},
            {"Room_Count", "1"},
            {"Is_Check", c.business ? "1" : ""},
            {"Is_DB", "0"},
            {"E_Time", c.arrival},
            {"Link_Phone", "13800138000"},
            {"Hotel_Content", c.matter},
            {"Hotel_TRAVELNO", ""},
            {"Check_Content", ""},
            {"Sys_Hotel_Passengers", QJsonArray{guest}},
            {"Sys_Org_Check", approvers.isEmpty() ? QJsonArray{""} : approvers},
            {"Sys_Hotel_Order_Price_Details", nights},
        };
        ASSERT_EQ(call("Add_Cache_Data" + sign, cached).value("FAG").toString(), "1");
        const QString guid = ret(call("Create_Order_Data" + sign, {{"CODE", code}})).value("DATA").toString();
        ASSERT_FALSE(guid.isEmpty());

        const QJsonObject info = ret(call("Get_Order_Info", {{"ORDER_ID", guid}}));
        const QJsonObject order = info.value("Hotel_Order").toObject();
        EXPECT_EQ(order.value("HO_HG_GUID").toString(), c.hotel);
        EXPECT_EQ(order.value("HO_HOTEL_NAME").toString(), fillIn.value("Hotel_Name").toString());
        EXPECT_EQ(order.value("HO_ROOM_ID").toString(), c.room);
        EXPECT_EQ(order.value("HO_PRODUCT_ID").toString(), c.plan); // none for an agreement room
        EXPECT_EQ(order.value("HO_ROOM_NAME").toString(), fillIn.value("Room_Name").toString());
        // An agreement order is expected to show 无早 whatever the fill-in page says; an ordinary
        // one repeats the page's value.
        EXPECT_EQ(order.value("HO_ZC").toString(), c.agreement ? "无早" : fillIn.value("Hotel_ZC").toString());
        // HO_OUT_DATETIME carries the arrival time that was sent as E_Time. The day of leaving is
        // in HO_OUT_DATE.
        EXPECT_EQ(order.value("HO_OUT_DATETIME").toString(), c.arrival);
        EXPECT_EQ(order.value("HO_CONTENT").toString(), c.matter);
        EXPECT_EQ(order.value("HO_G_OR_S").toString(), c.business ? "1" : "2");
        QStringList shownNights;
        for (const QJsonValue &value : info.value("Sys_Hotel_Order_Price_Details").toArray()) {
            shownNights << value.toObject().value("HOPD_PRICE").toString();
            EXPECT_EQ(value.toObject().value("HOPD_HR_ID").toString(), c.room);
        }
        // Comparing whole lists checks the number of nights and their order as well as the prices.
        EXPECT_EQ(shownNights, prices);
        const QJsonArray guests = info.value("Sys_Hotel_Passengers").toArray();
        ASSERT_EQ(guests.size(), 1);
        for (const char *key : {"HP_USER_NAME", "HP_USER_PHONE", "HP_USER_EMAIL", "HP_USER_SEX"})
            EXPECT_EQ(guests[0].toObject().value(QLatin1String(key)).toString(),
                      guest.value(QLatin1String(key)).toString())
                << key;
        // Level and name are joined into one string, such as "1 " followed by the name, so a
        // single comparison covers who decides, at which level and in which order.
        QStringList steps, expected;
        for (const QJsonValue &step : info.value("Sys_Order_Check_Ex").toArray())
            steps << step.toObject().value("CHECKEX_INDEX").toString() + " "
                    + step.toObject().value("CHECKEX_USER_NAME").toString();
        for (const Approver &a : c.approvers)
            expected << a.level + " " + a.name;
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(info.value("Is_Check").toString(), c.approvers.isEmpty() ? "0" : "1");
        // The order just placed leads the list, ahead of those from earlier cases. The city's name
        // and the address are checked on this row rather than in the detail.
        const QJsonObject row = rows("Get_My_DataList").first().toObject();
        EXPECT_EQ(row.value("HO_CITY_NAME").toString(), c.cityName);
        EXPECT_EQ(row.value("HO_HOTEL_ADDRESS").toString(), fillIn.value("Hotel_Address").toString());
    }
}

// Orders and decisions are stamped as Beijing's clocks show them, whatever
// the zone of the machine the service runs on.
TEST_F(HotelConfirmSamplesTest, stampedTimesAreBeijingTime)
{
    // The clock readings for placing and deciding, followed by the Beijing texts expected for the
    // order's time, the day in its number and the time of the decision.
    struct Case
    {
        const char *name;
        QDateTime placed, decided;
        const char *addTime, *orderDay, *decisionTime;
    };
    // In January New York is 5 hours behind UTC and Beijing 8 ahead, so 09:00 there is 22:00 in
    // Beijing.
    const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    // The second case crosses midnight: 20:15 UTC plus 8 hours is 04:15 on the 5th, so the day in
    // the order number has to move as well as the time.
    const Case cases[] = {
        {"placed at 12:38 in Beijing", QDateTime(QDate(2027, 1, 4), QTime(4, 38), Qt::UTC),
         QDateTime(QDate(2027, 1, 4), QTime(5, 0), Qt::UTC), "2027-01-04 12:38:00", "20270104", "2027-01-04 13:00:00"},
        {"a UTC evening is Beijing's next day", QDateTime(QDate(2027, 1, 4), QTime(20, 15), Qt::UTC),
         QDateTime(QDate(2027, 1, 4), QTime(23, 59), Qt::UTC), "2027-01-05 04:15:00", "20270105",
         "2027-01-05 07:59:00"},
        {"a clock of another zone", QDateTime(QDate(2027, 1, 4), QTime(9, 0), newYork),
         QDateTime(QDate(2027, 1, 4), QTime(10, 30), newYork), "2027-01-04 22:00:00", "20270104",
         "2027-01-04 23:30:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two clocks are set because placing and deciding are stamped by different parts of the
        // service. Each lambda holds its own copy of the time, so it doesn't refer to the loop's
        // case after the pass ends.
        service.hotelConfirms().setClock([at = c.placed] { return at; });
        service.hotelOrders().setClock([at = c.decided] { return at; });
        const QString code = cacheOrder(false, true);
        const QString guid = ret(call("Create_Order_Data", {{"CODE", code}})).value("DATA").toString();
        const QJsonObject row = rows("Get_My_DataList").first().toObject();
        // Stops unless the first row is the order just placed, as the checks below would otherwise
        // read an earlier case's stamps.
        ASSERT_EQ(row.value("HO_GUID").toString(), guid);
        EXPECT_EQ(row.value("HO_ADD_TIME").toString(), c.addTime);
        // Only the start of the number is fixed, an H and the Beijing day; what follows isn't
        // checked.
        EXPECT_TRUE(row.value("HO_ID").toString().startsWith(QStringLiteral("H") + c.orderDay))
            << row.value("HO_ID").toString().toStdString();
        call("Hotel_Check_Ops", {{"ORDER_ID", guid}, {"Yes_Or_No", "1"}, {"Check_Content", "同意"}});
        const QJsonArray steps =
            ret(call("Get_Order_Info", {{"ORDER_ID", guid}})).value("Sys_Order_Check_Ex").toArray();
        ASSERT_FALSE(steps.isEmpty());
        // The order has a single approver, so the last step is the one decided just above.
        EXPECT_EQ(steps.last().toObject().value("CHECKEX_HF_TIME").toString(), c.decisionTime);
    }
}

} // namespace
