/*
 * Checks both halves of the train requests: what each operation sends and how each reply is read.
 * The sending test runs every call against the fake service and inspects the request it recorded.
 * The reader tests need no screen or service; they build a reply by hand, mostly through
 * answered(), and pass it straight to a reader. Much of what they settle is which part of a reply
 * decides success, since that differs between readers: "RET" being there, the outer "FAG", or a
 * "Fag" inside "RET".
 */
#include "train/TrainRequests.h"

#include "support/ScreenTest.h"

#include <QJsonArray>

#include <functional>

using namespace train;

namespace {

// Adds nothing to ScreenTest; it gives the sending test a suite name of its own along with the
// fake service and sign-in.
class TrainRequestsTest : public ScreenTest
{};

TEST_F(TrainRequestsTest, EachOperationNamesItsEnvelope)
{
    signIn("U-7");
    auto &fake = service();
    // The replies do not matter here, as the checks look only at the recorded requests.
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    struct Case
    {
        QString funName;
        std::function<void()> send;
        QString endpoint;
        QJsonObject params;
    };
    const QJsonObject plain{
        {"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"Desc", "1"}, {"DescType", "2"}};
    const QJsonObject filter{{"CODE", "TQ1"}, {"S_TIME", ""}, {"E_TIME", ""}, {"TYPE", "G"}, {"Desc", "2"}};
    // The list mode picks the operation's name and leaves the parameters as given. placeOrder()
    // turns its flag into "TYPE": true gives "1" and false gives "2". The passenger list is the
    // one operation that goes to "App", and it has no parameters.
    const Case cases[] = {
        {"Query_Tarin_Data", [&] { listTrains(ListMode::Plain, plain, nullptr, ignore); }, "TrainApp", plain},
        {"Get_Tarin_Data", [&] { listTrains(ListMode::Filtered, filter, nullptr, ignore); }, "TrainApp", filter},
        {"Query_Tarin_NOrP_Data", [&] { listTrains(ListMode::FilteredOnDate, filter, nullptr, ignore); }, "TrainApp",
         filter},
        {"Query_Tarin_Code", [&] { trainStops("G101", nullptr, ignore); }, "TrainApp", {{"Train_No", "G101"}}},
        {"Get_Train_Order_Data",
         [&] { orderData("G101", "TQ1", nullptr, ignore); },
         "TrainApp",
         {{"SEAT", "G101"}, {"CODE", "TQ1"}}},
        {"Add_Cache_Data",
         [&] {
             addCache({{"CODE", "TQ1"}}, nullptr, ignore);
         },
         "TrainApp",
         {{"CODE", "TQ1"}}},
        {"Get_Cache_Data", [&] { cachedOrder("TQ1", nullptr, ignore); }, "TrainApp", {{"CODE", "TQ1"}}},
        {"Add_Order_Data",
         [&] { placeOrder(true, "TQ1", nullptr, ignore); },
         "TrainApp",
         {{"TYPE", "1"}, {"CODE", "TQ1"}}},
        {"Add_Order_Data",
         [&] { placeOrder(false, "TQ2", nullptr, ignore); },
         "TrainApp",
         {{"TYPE", "2"}, {"CODE", "TQ2"}}},
        {"Get_Passenger_Data", [&] { passengers(nullptr, ignore); }, "App", {}},
    };
    for (const Case &c : cases) {
        // Each reply is awaited before the next case, so last() returns this case's request even
        // for "Add_Order_Data", which is sent twice.
        ASSERT_TRUE(waitForReplies(c.funName, c.send)) << c.funName.toStdString();
        const auto request = fake.last(c.funName);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, c.endpoint) << c.funName.toStdString();
        // The signed-in user's id travels in the body beside the parameters, not among them.
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-7");
        EXPECT_FALSE(request->body.contains("Version")) << c.funName.toStdString();
        EXPECT_EQ(request->params(), c.params) << c.funName.toStdString();
    }
}

// The outer flag can be set apart from "RET", which lets a test show which of the two a reader
// goes by.
net::Reply answered(const QJsonObject &ret, const QString &fag = "1")
{
    return net::Reply::answered({{"FAG", fag}, {"Error", ""}, {"RET", ret}});
}

// An empty seat leaves the "name" key out altogether, and that is how a sold-out train looks to
// the list reader. The duration is deliberately a JSON number.
QJsonObject train(const QString &number, const QString &seat)
{
    QJsonObject out{{"number", number}, {"trainName", "高铁"}, {"duration", 135}};
    if (!seat.isEmpty())
        out.insert("name", seat);
    return out;
}

QStringList numbers(const QList<TrainListModel> &trains)
{
    QStringList out;
    for (const TrainListModel &t : trains)
        out << t.number;
    return out;
}

// Trains with a seat come first and sold-out ones after them, each group in the order sent: G1 to
// G5 with G2 and G4 sold out gives G1, G3, G5, G2, G4. A "Train_App" that is no array reads as an
// empty list and still succeeds, while a reply without "RET" fails. A missing "strCode" stays
// unset instead of becoming empty text.
TEST(TrainReaders, ListPutsSoldOutTrainsLastInTheServiceOrder)
{
    const QJsonArray mixed{train("G1", "二等座"), train("G2", ""), train("G3", "一等座"), train("G4", ""),
                           train("G5", "硬卧")};
    struct Case
    {
        net::Reply reply;
        bool answered;
        std::optional<QString> code;
        QStringList order;
    };
    const Case cases[] = {
        // "FAG" is not what counts: "RET" is.
        {answered({{"strCode", "TQ9"}, {"Train_App", mixed}}, "0"), true, "TQ9", {"G1", "G3", "G5", "G2", "G4"}},
        {answered({{"Train_App", QJsonArray{}}}), true, std::nullopt, {}},
        {net::Reply::answered({{"FAG", "1"}}), false, std::nullopt, {}},
        {net::Reply::failed(net::Reply::Outcome::NetworkDown), false, std::nullopt, {}},
        {answered({{"strCode", "TQ2"}, {"Train_App", "none"}}), true, "TQ2", {}},
    };
    for (const Case &c : cases) {
        const auto list = readTrainList(c.reply);
        EXPECT_EQ(list.outcome, c.answered ? net::Outcome::Succeeded : net::Outcome::Failed);
        EXPECT_EQ(list.data.strCode, c.code);
        EXPECT_EQ(numbers(list.data.trains), c.order);
    }
    // Sent as the number 135, read as text.
    EXPECT_EQ(readTrainList(cases[0].reply).data.trains.first().duration, "135");
}

TEST(TrainReaders, StopsAreReadByRetAlone)
{
    const QJsonObject stop{
        {"stationno", "01"}, {"name", "北京南"}, {"arrtime", "----"}, {"starttime", "07:00"}, {"interval", "----"}};
    // The flag is "0" here, yet the stops are read because "RET" is there. The same stop is sent
    // twice to show that repeated entries are kept.
    const auto stops = readStops(answered({{"Train_Station", QJsonArray{stop, stop}}}, "0"));
    ASSERT_EQ(stops.outcome, net::Outcome::Succeeded);
    ASSERT_EQ(stops.data.size(), 2);
    EXPECT_EQ(stops.data.first().name, "北京南");
    EXPECT_EQ(stops.data.first().starttime, "07:00");
    EXPECT_EQ(readStops(net::Reply::failed(net::Reply::Outcome::Timeout)).outcome, net::Outcome::Failed);
    // An empty "RET" is a success with no stops, unlike the timeout above, so callers can tell the
    // two apart.
    const auto none = readStops(answered({}));
    EXPECT_EQ(none.outcome, net::Outcome::Succeeded);
    EXPECT_TRUE(none.data.isEmpty());
}

// Entries are split at "|" and their fields at ",", as code, name, price and number left. With the
// fee "5", "O,二等座,553,12" becomes {"二等座", "553", "5", "12", "O"}. An entry priced "-" is dropped,
// and so is one with too few fields, such as "P,特等座". A count of 0 does not drop an entry, so a
// sold-out kind with a price is still listed.
TEST(TrainReaders, SeatKindsFromThePackedText)
{
    struct Case
    {
        QString eart;
        QList<MoreTicket_Model> seats;
    };
    const Case cases[] = {
        {"", {}},
        {"O,二等座,-,0", {}},
        {"O,二等座,553,12", {{"二等座", "553", "5", "12", "O"}}},
        {"M,一等座,933,3|O,二等座,553,0|9,商务座,-,0|P,特等座",
         {{"一等座", "933", "5", "3", "M"}, {"二等座", "553", "5", "0", "O"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readSeatKinds(c.eart, "5"), c.seats) << c.eart.toStdString();
}

// The flag selects types by their payer, true for "公司支付" and false for "个人支付", and the order is
// kept. When nothing matches the result is empty; the reader does not fall back on the other
// payer's types.
TEST(TrainReaders, PayTypesByWhoPays)
{
    const auto type = [](const QString &name, const QString &payer) {
        trainPayType_Model t;
        t.PT_NAME = name;
        t.PT_G_OR_S = payer;
        return t;
    };
    const QList<trainPayType_Model> all{type("网上支付", "公司支付"), type("网上支付", "个人支付"),
                                        type("预付款", "公司支付")};
    // Name and payer are joined because "网上支付" occurs under both payers, and the name alone would
    // not show which one was kept.
    const auto names = [](const QList<trainPayType_Model> &types) {
        QStringList out;
        for (const auto &t : types)
            out << t.PT_NAME + "/" + t.PT_G_OR_S;
        return out;
    };
    EXPECT_EQ(names(payTypesFor(all, true)), (QStringList{"网上支付/公司支付", "预付款/公司支付"}));
    EXPECT_EQ(names(payTypesFor(all, false)), (QStringList{"网上支付/个人支付"}));
    EXPECT_TRUE(payTypesFor({type("网上支付", "个人支付")}, true).isEmpty());
}

TEST(TrainReaders, FillInReplyGivesJourneyBookerLinkAndSeats)
{
    const QJsonObject ret{{"F_time", "07:00"},
                          {"T_time", "11:30"},
                          {"F_name", "北京南"},
                          {"T_name", "上海虹桥"},
                          {"number", "G1"},
                          {"duration", "270"},
                          {"IDATE", "2027-05-08"},
                          {"User_Name", "张三"},
                          {"User_ID", "U-7"},
                          {"Org_Id", "D1"},
                          {"Is_Check", "1"},
                          {"Sys_Customer_Link", QJsonObject{{"SL_PHONE", "13800000000"}}},
                          {"Sys_PayMent", QJsonArray{QJsonObject{{"PT_NAME", "网上支付"}}}},
                          {"EART_DATA", "O,二等座,553,12"},
                          {"Service_Fee", "5"}};
    // The flag "0" does not stop this reader either, as long as "RET" is there.
    const auto read = readOrderData(answered(ret, "0"));
    EXPECT_EQ(read.outcome, net::Outcome::Succeeded);
    const OrderData &data = read.data;
    EXPECT_EQ(data.journey.IDATE, "2027-05-08");
    EXPECT_EQ(data.journey.duration, "270");
    EXPECT_EQ(data.booker.User_Name, "张三");
    EXPECT_EQ(data.booker.Org_Id, "D1");
    ASSERT_TRUE(data.customerLink);
    EXPECT_EQ(data.customerLink->value("SL_PHONE").toString(), "13800000000");
    EXPECT_EQ(data.isCheck, "1");
    EXPECT_EQ(data.payTypes.size(), 1);
    ASSERT_EQ(data.seats.size(), 1);
    // "Service_Fee" stands once in the reply and is copied into the seat as its fee.
    EXPECT_EQ(data.seats.first().formalitiesString, "5");

    // A reply with little in it still reads without failing. The customer link and the check flag
    // stay unset, so a caller must test them before use.
    const OrderData bare = readOrderData(answered({{"number", "G1"}})).data;
    EXPECT_FALSE(bare.customerLink);
    EXPECT_FALSE(bare.isCheck);
    EXPECT_TRUE(bare.seats.isEmpty());
    EXPECT_EQ(readOrderData(net::Reply::failed(net::Reply::Outcome::Timeout)).outcome, net::Outcome::Failed);
}

// Entries are matched by user id and a later match replaces an earlier one: U-7 has C1 and then
// C3, so C3 is returned. A user with no entry gives a failure even though the service answered.
TEST(TrainReaders, CostCentreOfTheBookerLastEntryWins)
{
    const auto entry = [](const QString &uid, const QString &id) {
        return QJsonObject{{"USER_UID", uid}, {"USER_CONSTCENTERID", id}, {"USER_CONSTCENTERNAME", "中心" + id}};
    };
    const net::Reply reply =
        answered({{"Sys_Link_User_Data", QJsonArray{entry("U-7", "C1"), entry("U-8", "C2"), entry("U-7", "C3")}}});
    const auto centre = readCostCentre(reply, "U-7");
    ASSERT_EQ(centre.outcome, net::Outcome::Succeeded);
    EXPECT_EQ(centre.data.id, "C3");
    EXPECT_EQ(centre.data.name, "中心C3");
    EXPECT_EQ(readCostCentre(reply, "U-9").outcome, net::Outcome::Failed);
    EXPECT_EQ(readCostCentre(net::Reply::failed(net::Reply::Outcome::Timeout), "U-7").outcome, net::Outcome::Failed);
}

// Both conditions are needed: "FAG" must be "1" and "RET" must be there. Every failure carries the
// same message, whether the service refused or could not be reached, and success leaves the
// message empty.
TEST(TrainReaders, CacheIsKeptOnlyOnFagOne)
{
    struct Case
    {
        net::Reply reply;
        bool kept;
    };
    const Case cases[] = {
        {answered({{"DATA", "ok"}}, "1"), true},
        {answered({{"DATA", "x"}}, "0"), false},
        {net::Reply::answered({{"FAG", "1"}}), false},
        {net::Reply::failed(net::Reply::Outcome::TransportFailure), false},
    };
    for (const Case &c : cases) {
        const auto result = readAddCache(c.reply);
        EXPECT_EQ(result.outcome, c.kept ? net::Outcome::Succeeded : net::Outcome::Failed);
        EXPECT_EQ(result.message, c.kept ? "" : "对不起,生成订单失败");
    }
}

TEST(TrainReaders, CachedOrderReadsStepsOnlyWhenChecked)
{
    const QJsonArray steps{QJsonObject{{"CHECKEX_INDEX", "1"}, {"CHECKEX_USER_NAME", "李四"}}};
    const QJsonObject ret{{"number", "G1"},
                          {"Sys_Train_Order", QJsonObject{{"TR_PAY_MENTT", "网上支付"}, {"TR_LINK_PHONE", "138"}}},
                          {"Sys_Order_Check", QJsonObject{{"CHECK_CONTENT", "请批"}}},
                          {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "张三"}}}},
                          {"Sys_Order_Check_Ex", steps}};
    // A copy that differs only in "Is_Check". The approval steps are in both replies, so their
    // absence from the second result comes from the flag and not from the data.
    QJsonObject checked = ret;
    checked.insert("Is_Check", "1");
    // As with the other order readers, an outer "0" is no failure.
    const auto read = readCachedOrder(answered(checked, "0"));
    EXPECT_EQ(read.outcome, net::Outcome::Succeeded);
    const CachedOrder &order = read.data;
    EXPECT_EQ(order.journey.number, "G1");
    EXPECT_EQ(order.order.TR_PAY_MENTT, "网上支付");
    EXPECT_EQ(order.check.CHECK_CONTENT, "请批");
    ASSERT_EQ(order.passengers.size(), 1);
    EXPECT_EQ(order.passengers.first().TP_PE_NAME, "张三");
    EXPECT_EQ(order.checkSteps.size(), 1);
    EXPECT_TRUE(readCachedOrder(answered(ret)).data.checkSteps.isEmpty());
    EXPECT_EQ(readCachedOrder(net::Reply::failed(net::Reply::Outcome::Timeout)).outcome, net::Outcome::Failed);
}

// Success hangs on the "Fag" inside "RET", as text "1" or number 1; the first case succeeds
// although the outer flag is "0". A refusal passes on the service's "Content", or "未知错误" when that
// is empty. Without any "Fag" the general text is used even though "Content" holds something.
TEST(TrainReaders, PlacedOrderByFag)
{
    struct Case
    {
        net::Reply reply;
        bool placed;
        QString content;
    };
    const Case cases[] = {
        {answered({{"Fag", "1"}, {"Content", "TR-1"}}, "0"), true, "TR-1"},
        {answered({{"Fag", 1}, {"Content", "TR-2"}}), true, "TR-2"},
        {answered({{"Fag", "0"}, {"Content", "余票不足"}}), false, "余票不足"},
        {answered({{"Content", "x"}}), false, "未知错误"},
        {answered({{"Fag", "0"}, {"Content", ""}}), false, "未知错误"},
        {net::Reply::failed(net::Reply::Outcome::NetworkDown), false, "未知错误"},
    };
    for (const Case &c : cases) {
        const auto result = readPlaceOrder(c.reply);
        EXPECT_EQ(result.outcome, c.placed ? net::Outcome::Succeeded : net::Outcome::Failed);
        // The same "Content" field ends up in two places: as the order number in data when placed,
        // and as the reason in message when refused.
        EXPECT_EQ(c.placed ? result.data : result.message, c.content);
    }
}

} // namespace
