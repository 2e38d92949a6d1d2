/*
 * Drives the hotel order requests of a SampleService by direct calls and checks the JSON that
 * comes back. A test names a request, sends it through the fixture's helpers and compares two
 * views of the same order: its row in the own or approval list and its detail, looked up by id.
 * Cancels, decisions and added orders change what later requests of the same test return, so the
 * order of the calls within a test matters. The expected values mirror the sample data in
 * SAMPLE_DATA_DIR and have to change with it.
 */
#include "SampleService.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Ids are compared as exact strings with HO_GUID, and the tests rely on the state noted beside
// each one.
const QString kNew = QStringLiteral("9B2D0000-5C1E-4A7F-8E3D-2F6A1B0C0000");         // 新单, private
const QString kConfirmed = QStringLiteral("9B2D0001-5C1E-4A7F-8E3D-2F6A1B0C0001");   // business, approved
const QString kInHouse = QStringLiteral("9B2D0002-5C1E-4A7F-8E3D-2F6A1B0C0002");     // 入住中, pending
const QString kRejected = QStringLiteral("9B2D0004-5C1E-4A7F-8E3D-2F6A1B0C0004");    // business, rejected
const QString kPending = QStringLiteral("9B2D0010-5C1E-4A7F-8E3D-2F6A1B0C0010");     // business, undecided
const QString kUnconfirmed = QStringLiteral("9B2D0009-5C1E-4A7F-8E3D-2F6A1B0C0009"); // 未确认

// googletest builds a new fixture for each TEST_F, and with it a new service, so a test can cancel
// or decide an order that another test expects untouched.
class HotelOrderSamplesTest : public testing::Test
{
protected:
    // Wraps the request name and its parameters in the envelope that reply() takes. The result is
    // the whole reply: FAG tells success from refusal, and the payload sits under RET.
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("HotelApp", {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}});
    }
    // A reply without RET gives an empty object, and the lookups chained onto it give empty
    // strings, so a failed request shows as a failed comparison.
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }
    QJsonObject info(const QString &orderId) { return ret(call("Get_Order_Info", {{"ORDER_ID", orderId}})); }
    QJsonObject order(const QString &orderId) { return info(orderId).value("Hotel_Order").toObject(); }
    // The rows of a hotel list, whole.
    QJsonArray rows(const QString &fun, const QJsonObject &params = {})
    {
        // The copy keeps the caller's parameters unchanged; a Page_Count among them is replaced
        // below.
        QJsonObject all = params;
        // The own list starts with 12 orders, so a page of 100 holds it whole. With a page too
        // small for a list, lists() would report orders on later pages as absent.
        all.insert("Page_Count", "100");
        return ret(call(fun, all)).value("Sys_Hotel_Order").toArray();
    }
    // Returns the state of the first row with this id, or an empty string when no row has it.
    static QString stateOf(const QJsonArray &list, const QString &orderId)
    {
        for (const QJsonValue &row : list)
            if (row.toObject().value("HO_GUID").toString() == orderId)
                return row.toObject().value("HO_STATES").toString();
        return {};
    }
    // Presence is read from the state, so a listed row with a blank HO_STATES would count as
    // absent. Orders that tests add therefore need a state.
    static bool lists(const QJsonArray &list, const QString &orderId) { return !stateOf(list, orderId).isEmpty(); }

    // SAMPLE_DATA_DIR is a macro the build has to define as the path of the sample data.
    SampleService service{SAMPLE_DATA_DIR};
};

// Each listed order has a detail that agrees with its row.
TEST_F(HotelOrderSamplesTest, DetailsAgreeWithTheirRows)
{
    const struct
    {
        QString orderId;
        QString state;
        // In this table "1" goes with two approval steps and "0" with none.
        QString isCheck;
        int steps;
        // State and content are read as a pair: "1" with "1" is approved, "1" with "0" is
        // rejected, and "0" with "0" is still open. A content of "0" means a rejection only once
        // the state is "1".
        QString secondStepState; // "" without approval
        QString secondStepContent;
        int nights;
        int guests;
        // Guests whose HP_USER_NAME is filled in. The confirmed order, for example, has two guests
        // of whom one is named.
        int namedGuests;
    } cases[] = {
        {kNew, "新单", "0", 0, "", "", 1, 1, 1},         {kConfirmed, "已确认", "1", 2, "1", "1", 2, 2, 1},
        {kInHouse, "入住中", "1", 2, "0", "0", 3, 1, 1}, {kRejected, "提前离店", "1", 2, "1", "0", 2, 1, 1},
        {kPending, "新单", "1", 2, "0", "0", 2, 1, 1},   {kUnconfirmed, "未确认", "0", 0, "", "", 1, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orderId.toStdString());
        const QJsonObject detail = info(c.orderId);
        const QJsonObject o = detail.value("Hotel_Order").toObject();
        EXPECT_EQ(o.value("HO_GUID").toString(), c.orderId);
        EXPECT_EQ(o.value("HO_STATES").toString(), c.state);
        EXPECT_EQ(detail.value("Is_Check").toString(), c.isCheck);
        const QJsonArray steps = detail.value("Sys_Order_Check_Ex").toArray();
        // A wrong number of steps ends the whole test, because the checks below read the step at
        // index 1. The EXPECT checks let the remaining cases run.
        ASSERT_EQ(steps.size(), c.steps);
        if (c.steps) {
            EXPECT_EQ(steps[1].toObject().value("CHECKEX_STATES").toString(), c.secondStepState);
            EXPECT_EQ(steps[1].toObject().value("CHECKEX_HF_CONTENT").toString(), c.secondStepContent);
        }
        const QJsonArray nights = detail.value("Sys_Hotel_Order_Price_Details").toArray();
        EXPECT_EQ(nights.size(), c.nights);
        // The total is compared with the last night's amount alone, not with a sum over the
        // nights, so the order of these rows matters.
        EXPECT_EQ(nights.last().toObject().value("HOPD_AMOUNT").toString(), o.value("HO_TOTAL_FEE").toString());
        const QJsonArray guests = detail.value("Sys_Hotel_Passengers").toArray();
        EXPECT_EQ(guests.size(), c.guests);
        int named = 0;
        for (const QJsonValue &guest : guests)
            named += guest.toObject().value("HP_USER_NAME").toString().isEmpty() ? 0 : 1;
        EXPECT_EQ(named, c.namedGuests);
    }
    // An unknown id has to be refused, not answered with an empty order.
    EXPECT_EQ(call("Get_Order_Info", {{"ORDER_ID", "nobody"}}).value("FAG").toString(), "0");
    EXPECT_FALSE(order(kNew).contains("HO_CARD_NO")) << "card data only with a guaranteed order";
}

// The first cancel has to show in both the detail and the own list. The second is refused because
// the order is already cancelled, and so is the cancel of an order whose guest is in house.
TEST_F(HotelOrderSamplesTest, ACancelHoldsForTheRunAndIsRefusedAgain)
{
    const QJsonObject first = call("Delete_Order_Info", {{"ORDER_ID", kNew}});
    EXPECT_EQ(first.value("FAG").toString(), "1");
    EXPECT_EQ(ret(first).value("DATA").toString(), "取消订单成功！");
    EXPECT_EQ(order(kNew).value("HO_STATES").toString(), "已取消");
    EXPECT_EQ(stateOf(rows("Get_My_DataList"), kNew), "已取消");
    const QJsonObject again = call("Delete_Order_Info", {{"ORDER_ID", kNew}});
    EXPECT_EQ(again.value("FAG").toString(), "0");
    // A refusal still carries a text in DATA, so FAG and not DATA tells the two outcomes apart.
    EXPECT_FALSE(ret(again).value("DATA").toString().isEmpty());
    EXPECT_EQ(call("Delete_Order_Info", {{"ORDER_ID", kInHouse}}).value("FAG").toString(), "0");
}

TEST_F(HotelOrderSamplesTest, ADecisionMovesTheOrderToTheDecidedList)
{
    // ORDER_FAG picks the approval list: "1" for orders that wait, "2" for decided ones.
    const QJsonObject pending{{"ORDER_FAG", "1"}};
    const QJsonObject decided{{"ORDER_FAG", "2"}};
    // Both checks fix the starting point; without them the move between the lists would prove
    // nothing.
    ASSERT_TRUE(lists(rows("Get_Check_DataList", pending), kPending));
    ASSERT_FALSE(lists(rows("Get_Check_DataList", decided), kPending));
    const QJsonObject reply =
        call("Hotel_Check_Ops", {{"ORDER_ID", kPending}, {"Yes_Or_No", "0"}, {"Check_Content", "超标"}});
    // For a decision the outcome is in DATA: "1" means recorded, "0" not recorded.
    EXPECT_EQ(ret(reply).value("DATA").toString(), "1");
    EXPECT_FALSE(lists(rows("Get_Check_DataList", pending), kPending));
    const QJsonArray now = rows("Get_Check_DataList", decided);
    ASSERT_FALSE(now.isEmpty());
    // The latest decision goes to the top of the decided list.
    EXPECT_EQ(now[0].toObject().value("HO_GUID").toString(), kPending);
    EXPECT_EQ(now[0].toObject().value("HO_CHECK_STATES").toString(), "否决");
    // The decision is written to the second step. Its state turns from "0" to "1", its content
    // takes the Yes_Or_No that was sent, here "0", and the approver's remark is kept beside them.
    const QJsonObject step = info(kPending).value("Sys_Order_Check_Ex").toArray()[1].toObject();
    EXPECT_EQ(step.value("CHECKEX_STATES").toString(), "1");
    EXPECT_EQ(step.value("CHECKEX_HF_CONTENT").toString(), "0");
    EXPECT_EQ(step.value("CHECKEX_HF_CHECK_CONTENT").toString(), "超标");
    // Decided once: a second decision is not recorded.
    EXPECT_EQ(ret(call("Hotel_Check_Ops", {{"ORDER_ID", kPending}, {"Yes_Or_No", "1"}, {"Check_Content", ""}}))
                  .value("DATA")
                  .toString(),
              "0");
}

TEST_F(HotelOrderSamplesTest, ACreatedOrderLeadsTheListsAndHasADetail)
{
    // The second own order serves as a template, so the new row has every field a real one has.
    // The index has to exist, since operator[] on this temporary array requires a valid position.
    QJsonObject row = rows("Get_My_DataList")[1].toObject();
    row.insert("HO_GUID", "NEW-1");
    row.insert("HO_STATES", "新单");
    row.insert("HO_CHECK_STATES", "未审批");
    // With true as second argument the order is expected on the pending approval list as well as
    // on the own list.
    service.hotelOrders().addOrder(row, true);
    EXPECT_EQ(rows("Get_My_DataList")[0].toObject().value("HO_GUID").toString(), "NEW-1");
    EXPECT_EQ(rows("Get_Check_DataList", {{"ORDER_FAG", "1"}})[0].toObject().value("HO_GUID").toString(), "NEW-1");
    // The detail of an added order needs two approval steps too, the second still open.
    EXPECT_EQ(info("NEW-1").value("Sys_Order_Check_Ex").toArray()[1].toObject().value("CHECKEX_STATES").toString(),
              "0");
}

// An order booked in the run is decided once, like a listed one: it leaves
// the pending list for the top of the decided one for the rest of the run.
TEST_F(HotelOrderSamplesTest, ADecidedOrderOfTheRunLeavesThePendingList)
{
    const QJsonObject pending{{"ORDER_FAG", "1"}};
    const QJsonObject decided{{"ORDER_FAG", "2"}};
    QJsonObject row = rows("Get_My_DataList")[1].toObject();
    row.insert("HO_GUID", "NEW-1");
    row.insert("HO_STATES", "新单");
    row.insert("HO_CHECK_STATES", "未审批");
    service.hotelOrders().addOrder(row, true);
    ASSERT_TRUE(lists(rows("Get_Check_DataList", pending), "NEW-1"));

    EXPECT_EQ(ret(call("Hotel_Check_Ops", {{"ORDER_ID", "NEW-1"}, {"Yes_Or_No", "1"}, {"Check_Content", ""}}))
                  .value("DATA")
                  .toString(),
              "1");
    // Reading the lists twice shows that the decision lasts beyond the first request after it, as
    // when a user reloads the page.
    for (int reload = 0; reload < 2; ++reload) {
        SCOPED_TRACE(reload);
        EXPECT_FALSE(lists(rows("Get_Check_DataList", pending), "NEW-1"));
        const QJsonArray now = rows("Get_Check_DataList", decided);
        ASSERT_FALSE(now.isEmpty());
        EXPECT_EQ(now[0].toObject().value("HO_GUID").toString(), "NEW-1");
        EXPECT_EQ(now[0].toObject().value("HO_CHECK_STATES").toString(), "通过");
    }
    // The own list has to report the same approval as the decided list.
    EXPECT_EQ(rows("Get_My_DataList")[0].toObject().value("HO_CHECK_STATES").toString(), "通过");
    // The opposite answer is sent this time, and "0" says that the first decision stands.
    EXPECT_EQ(ret(call("Hotel_Check_Ops", {{"ORDER_ID", "NEW-1"}, {"Yes_Or_No", "0"}, {"Check_Content", ""}}))
                  .value("DATA")
                  .toString(),
              "0");
}

// A cancelled order leaves the approver's pending list and takes no decision.
TEST_F(HotelOrderSamplesTest, ACancelledOrderLeavesThePendingList)
{
    const QJsonObject pending{{"ORDER_FAG", "1"}};
    // HO_CHECK_STATES stays as copied from the template here, unlike in the tests above. The order
    // is still expected among the pending ones.
    QJsonObject row = rows("Get_My_DataList")[1].toObject();
    row.insert("HO_GUID", "NEW-1");
    row.insert("HO_STATES", "新单");
    service.hotelOrders().addOrder(row, true);
    // One order added in the run and one from the sample data take the same path. The first needs
    // QStringLiteral because a braced list takes its type from elements of one and the same type.
    for (const QString &orderId : {QStringLiteral("NEW-1"), kPending}) {
        SCOPED_TRACE(orderId.toStdString());
        ASSERT_TRUE(lists(rows("Get_Check_DataList", pending), orderId));
        ASSERT_EQ(call("Delete_Order_Info", {{"ORDER_ID", orderId}}).value("FAG").toString(), "1");
        EXPECT_FALSE(lists(rows("Get_Check_DataList", pending), orderId));
        EXPECT_EQ(stateOf(rows("Get_My_DataList"), orderId), "已取消");
        // The refusal comes from the cancel alone, as neither order was decided before.
        EXPECT_EQ(ret(call("Hotel_Check_Ops", {{"ORDER_ID", orderId}, {"Yes_Or_No", "1"}, {"Check_Content", ""}}))
                      .value("DATA")
                      .toString(),
                  "0");
    }
}

// The order list and the approval lists tell one story: an order on both
// has one approval state, the pending list holds the business orders still
// waiting, the decided list business orders approved or rejected, and every
// listed order's detail names its hotel's own address.
TEST_F(HotelOrderSamplesTest, TheListsAgreeOnEachOrdersApprovalState)
{
    // Own rows by order id, so that approval rows can be matched with them whatever their
    // position.
    QHash<QString, QJsonObject> mine;
    for (const QJsonValue &row : rows("Get_My_DataList"))
        mine.insert(row.toObject().value("HO_GUID").toString(), row.toObject());
    // Guards the loop over the own orders below, which would pass unnoticed on an empty list.
    ASSERT_GT(mine.size(), 10);
    struct List
    {
        const char *name;
        QJsonObject params;
        // The approval states a row of this list may have.
        QStringList states;
    };
    const List approvalLists[] = {{"pending", {{"ORDER_FAG", "1"}}, {"未审批"}},
                                  {"decided", {{"ORDER_FAG", "2"}}, {"通过", "否决"}}};
    QSet<QString> pending;
    for (const List &list : approvalLists) {
        const QJsonArray listed = rows("Get_Check_DataList", list.params);
        ASSERT_FALSE(listed.isEmpty()) << list.name;
        for (const QJsonValue &value : listed) {
            const QJsonObject row = value.toObject();
            const QString orderId = row.value("HO_GUID").toString();
            SCOPED_TRACE(std::string(list.name) + " " + orderId.toStdString());
            EXPECT_EQ(row.value("HO_G_OR_S").toString(), "1") << "only business orders go through approval";
            EXPECT_TRUE(list.states.contains(row.value("HO_CHECK_STATES").toString()))
                << row.value("HO_CHECK_STATES").toString().toStdString();
            // An approval row without a counterpart in the own list ends the test, as there is
            // nothing to compare it with.
            ASSERT_TRUE(mine.contains(orderId));
            EXPECT_EQ(mine.value(orderId).value("HO_CHECK_STATES").toString(), row.value("HO_CHECK_STATES").toString());
            // Ids are collected from the pending list alone, recognised by the state it allows.
            if (list.states.contains("未审批"))
                pending << orderId;
        }
    }
    // This is the check in the other direction: a waiting business order missing from the pending
    // list fails here, and so does a pending one that should not wait. std::as_const keeps the
    // loop from detaching the shared hash.
    for (const QJsonObject &row : std::as_const(mine)) {
        const QString orderId = row.value("HO_GUID").toString();
        SCOPED_TRACE(orderId.toStdString());
        const bool waits =
            row.value("HO_G_OR_S").toString() == "1" && row.value("HO_CHECK_STATES").toString() == "未审批";
        EXPECT_EQ(pending.contains(orderId), waits);
        const QString address = row.value("HO_HOTEL_ADDRESS").toString();
        EXPECT_FALSE(address.isEmpty());
        EXPECT_EQ(order(orderId).value("HO_HOTEL_ADDRESS").toString(), address);
    }
}

// The own order list answers every criterion of the hotel order filter.
TEST_F(HotelOrderSamplesTest, TheOwnListAnswersEveryCriterionOfTheFilter)
{
    // The filter as the orders tab sends it: every key, blank unless chosen.
    const auto listed = [this](const QJsonObject &chosen) {
        QJsonObject params{{"Page_Index", "1"}, {"Page_Count", "100"}};
        for (const char *key :
             {"ORDER_ID", "IN_NAME", "IN_DATE", "CITY_NAME", "HOTEL_NAME", "ORDER_STATES", "ORDER_CHECK_STATES"})
            params.insert(QLatin1String(key), chosen.value(QLatin1String(key)).toString());
        const QJsonObject answer = ret(call("Get_My_DataList", params));
        QStringList numbers;
        for (const QJsonValue &row : answer.value("Sys_Hotel_Order").toArray())
            numbers << row.toObject().value("HO_ID").toString().right(5);
        // The count has to equal the rows received, which works because all matches fit on one
        // page of 100.
        EXPECT_EQ(answer.value("Record_Count").toString(), QString::number(numbers.size()));
        return numbers.join(u',').toStdString();
    };
    const std::string all = "00001,00002,00003,00004,00005,00006,00007,00008,00009,00010,00011,00012";
    struct Case
    {
        const char *name;
        QJsonObject chosen;
        std::string orders; // the last digits of their numbers
    };
    // Text is matched in part and in either case, and "全部" selects the same as a blank. Two
    // criteria have to hold together: 王伟 with 广州 gives 00009, while 王伟 with 上海 gives nothing.
    const Case cases[] = {
        {"nothing chosen", {}, all},
        {"a guest", {{"IN_NAME", "李娜"}}, "00002,00010"},
        {"a guest by part of the name", {{"IN_NAME", "娜"}}, "00002,00010"},
        {"a guest no order has", {{"IN_NAME", "张三"}}, ""},
        {"an order number", {{"ORDER_ID", "H2016000005"}}, "00005"},
        {"an order number in lower case", {{"ORDER_ID", "h2016000005"}}, "00005"},
        {"an order number no order has", {{"ORDER_ID", "H2099000001"}}, ""},
        {"a check-in day", {{"IN_DATE", "2026-12-05"}}, "00003"},
        {"the day after a check-in", {{"IN_DATE", "2026-12-06"}}, ""},
        {"a city", {{"CITY_NAME", "北京"}}, "00001,00007"},
        {"part of a hotel's name", {{"HOTEL_NAME", "香格里拉"}}, "00002,00008"},
        {"a state", {{"ORDER_STATES", "新单"}}, "00001,00011"},
        {"every state", {{"ORDER_STATES", "全部"}}, all},
        {"an approval state", {{"ORDER_CHECK_STATES", "未审批"}}, "00003,00009,00011"},
        {"orders without approval", {{"ORDER_CHECK_STATES", "无需审批"}}, "00001,00004,00007,00008,00010,00012"},
        {"every approval state", {{"ORDER_CHECK_STATES", "全部"}}, all},
        {"a guest in a city", {{"IN_NAME", "王伟"}, {"CITY_NAME", "广州"}}, "00009"},
        {"a guest in another city", {{"IN_NAME", "王伟"}, {"CITY_NAME", "上海"}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed(c.chosen), c.orders);
    }

    // The filter reads the orders as the run left them.
    ASSERT_EQ(call("Delete_Order_Info", {{"ORDER_ID", kNew}}).value("FAG").toString(), "1");
    ASSERT_EQ(call("Hotel_Check_Ops", {{"ORDER_ID", kPending}, {"Yes_Or_No", "1"}, {"Check_Content", ""}})
                  .value("FAG")
                  .toString(),
              "1");
    // The cancelled order is 00001, which joins 00006. The approved one is 00011, which leaves the
    // three waiting orders and joins 00002 and 00006.
    EXPECT_EQ(listed({{"ORDER_STATES", "已取消"}}), "00001,00006");
    EXPECT_EQ(listed({{"ORDER_CHECK_STATES", "未审批"}}), "00003,00009");
    EXPECT_EQ(listed({{"ORDER_CHECK_STATES", "通过"}}), "00002,00006,00011");
}

// Lists and details show a card only masked, and its security code never.
TEST_F(HotelOrderSamplesTest, CardsAreMaskedAndTheirCodesNeverSent)
{
    const QJsonObject decided{{"ORDER_FAG", "2"}}, pending{{"ORDER_FAG", "1"}};
    // Gathers rows and details alike, because both have to be masked. The 12 own orders alone give
    // 24 entries, hence the bound of 20 below.
    QList<QJsonObject> replies;
    for (const QJsonArray &list :
         {rows("Get_My_DataList"), rows("Get_Check_DataList", pending), rows("Get_Check_DataList", decided)}) {
        for (const QJsonValue &row : list) {
            replies << row.toObject();
            replies << order(row.toObject().value("HO_GUID").toString());
        }
    }
    ASSERT_GT(replies.size(), 20);
    int cards = 0;
    for (const QJsonObject &reply : replies) {
        // The key itself must be missing; even a blank HO_CCV fails.
        EXPECT_FALSE(reply.contains("HO_CCV")) << reply.value("HO_GUID").toString().toStdString();
        for (const char *key : {"HO_CARD_NO", "HO_CARD_NUMBER"}) {
            const QString number = reply.value(QLatin1String(key)).toString();
            // Counts the numbers found, since the mask check also passes on an empty one and would
            // hold if no card were shown at all.
            cards += number.isEmpty() ? 0 : 1;
            EXPECT_TRUE(number.isEmpty() || number.startsWith("****")) << number.toStdString();
        }
    }
    EXPECT_GT(cards, 0) << "a guaranteed order shows its masked card";
}

} // namespace
