/*
 * Checks how the service's replies are turned into order records, cancel results and approval
 * decisions. Tables of replies, from complete answers to dropped or unreadable ones, go through
 * four readers, and each case states whether the reader succeeds and which message it leaves for
 * the page. The readers differ in how strict they are: the detail page accepts an answer whatever
 * its "FAG" says, while the submitted page insists on 1. A reply that carries an error text fails
 * in all of them.
 */
#include "support/ReaderCases.h"

#include "hotel/orders/HotelOrderReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

const QJsonObject kOrder{
    {"HO_GUID", "G1"}, {"HO_ID", "H1"},      {"HO_HOTEL_NAME", "北京国贸大酒店"}, {"HO_ROOM_NAME", "高级大床房"},
    {"HO_RZTS", "2"},  {"HO_STATES", "新单"}};

// Is_Check is a number here, while the record is expected to hold the text "1", so this covers the
// conversion. The second passenger is an empty object and still counts as a guest after reading;
// leaving out unnamed guests is left to the detail rows.
const QJsonObject kInfo{{"Hotel_Order", kOrder},
                        {"Is_Check", 1},
                        {"Sys_Hotel_Order_Price_Details", QJsonArray{QJsonObject{{"HOPD_DATE", "2026-12-20"}}}},
                        {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "财务部"}}},
                        {"Sys_Order_Check_Ex", QJsonArray{QJsonObject{{"CHECKEX_INDEX", "1"}}}},
                        {"Sys_Hotel_Passengers", QJsonArray{QJsonObject{{"HP_USER_NAME", "王伟"}}, QJsonObject{}}}};

// Both order readers answer a failure with this one text, even when the reply brought its own, so
// "出错了" does not reach the user.
const QString kNetwork = QStringLiteral("网络异常，请稍后重试");

// Both records take a "Hotel_Order"; each keeps the keys it declares.
TEST(HotelOrderReaders, TheDetailReadsAnyAnswerWithoutError)
{
    const struct
    {
        net::Reply reply;
        bool succeeded;
        // Separate from succeeded: an answer without "Hotel_Order" is still a successful read,
        // with the optional order left empty. Callers have to test the optional before using it.
        bool order;
    } cases[] = {
        {answer("1", "", kInfo), true, true},
        {answer("0", "", kInfo), true, true}, // "FAG" unread
        {answer(QJsonValue::Undefined, QJsonValue::Undefined, kInfo), true, true},
        {answer("1", "", QJsonObject{{"Is_Check", "0"}}), true, false},
        {answer("1", ""), true, false},
        {answer("1", "出错了", kInfo), false, false},
        {down(), false, false},
        {timeout(), false, false},
        {unreadable(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = hotel::readOrderInfo(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, c.succeeded ? QString() : kNetwork);
        EXPECT_EQ(read.data.order.has_value(), c.order);
    }
    const hotel::HotelOrderInfo info = hotel::readOrderInfo(answer("1", "", kInfo)).data;
    EXPECT_EQ(info.order->HO_ROOM_NAME, "高级大床房");
    EXPECT_EQ(info.isCheck, "1");
    // Stops the test here if the list is empty, because the next line indexes into it.
    ASSERT_EQ(info.nights.size(), 1);
    EXPECT_EQ(info.nights[0].HOPD_DATE, "2026-12-20");
    EXPECT_EQ(info.check->CHECK_ORG_NAME, "财务部");
    EXPECT_EQ(info.steps.size(), 1);
    EXPECT_EQ(info.guests.size(), 2);
    // The same answer read by the other reader yields an OrdModel, which carries keys such as
    // HO_RZTS. The flag is given as a number this time.
    const OrdModel submitted = hotel::readSubmittedOrder(answer(1, "", kInfo)).data;
    EXPECT_EQ(submitted.HO_ID, "H1");
    EXPECT_EQ(submitted.HO_RZTS, "2");
    EXPECT_EQ(submitted.HO_HOTEL_NAME, "北京国贸大酒店");
}

TEST(HotelOrderReaders, TheSubmittedPageWantsFagOneAndAnOrder)
{
    // Two conditions hold together: the flag is 1, as text or number, and the data contains an
    // order. An empty object and absent data both fail, although the detail reader accepts the
    // empty object's kind of answer.
    const struct
    {
        net::Reply reply;
        bool succeeded;
    } cases[] = {
        {answer("1", "", kInfo), true},          {answer(1, "", kInfo), true},
        {answer("0", "", kInfo), false},         {answer("2", "", kInfo), false},
        {answer("1", "", QJsonObject{}), false}, {answer("1", "", QJsonValue::Undefined), false},
        {answer("1", "出错了", kInfo), false},   {down(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = hotel::readSubmittedOrder(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, c.succeeded ? QString() : kNetwork);
    }
}

TEST(HotelOrderReaders, Cancels)
{
    // One cancel reply is read twice, because the two pages judge it differently. With flag "1"
    // but no "DATA", the detail counts the order as cancelled and has an empty message, while the
    // submitted page reports a failure.
    const struct
    {
        net::Reply reply;
        // True for a refusal as well: flag "0" with a reason is a successful read whose message is
        // the reason. Whether the order was in fact cancelled has to be taken from data.cancelled.
        bool confirmed; // the detail shows "DATA" and reloads
        bool cancelled; // the detail's isCanCel
        bool submitted; // the submitted page's cancelled state
        QString message;
    } cases[] = {
        {answer("1", "", data("取消订单成功！")), true, true, true, "取消订单成功！"},
        {answer(1, "", data("取消订单成功！")), true, true, true, "取消订单成功！"},
        {answer("0", "", data("订单已确认,不可取消")), true, false, false, "订单已确认,不可取消"},
        {answer("2", "", data("酒店拒绝取消")), true, false, false, "酒店拒绝取消"},
        {answer("1", ""), true, true, false, ""},
        {answer("1", "出错了", data("取消订单成功！")), false, false, false, kNetwork},
        {down(), false, false, false, kNetwork},
        {timeout(), false, false, false, kNetwork},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto detail = hotel::readCancel(c.reply);
        EXPECT_EQ(detail.succeeded(), c.confirmed);
        EXPECT_EQ(detail.data.cancelled, c.cancelled);
        EXPECT_EQ(detail.message, c.message);
        const auto submitted = hotel::readSubmittedCancel(c.reply);
        EXPECT_EQ(submitted.succeeded(), c.submitted);
        // A refusal's reason is not passed on here: "酒店拒绝取消" becomes the submitted page's fixed
        // failure text.
        EXPECT_EQ(submitted.message, c.submitted ? c.message : QStringLiteral("取消失败,请稍后重试！"));
    }
}

TEST(HotelOrderReaders, ADecisionCountsWhenDataIsNotZero)
{
    const struct
    {
        net::Reply reply;
        // "DATA" alone decides once the reply has arrived without an error. The number 2 counts as
        // a decision; "0", an empty text and a missing key do not.
        bool decided;
    } cases[] = {
        {answer("1", "", data("1")), true},
        {answer("0", "", data("1")), true}, // "FAG" unread
        {answer("1", "", QJsonObject{{"DATA", 2}}), true},
        {answer("1", "", data("0")), false},
        {answer("1", "", data("")), false},
        {answer("1", "", QJsonObject{}), false},
        {answer("1", "出错了", data("1")), false},
        {down(), false},
        {timeout(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = hotel::readCheckOps(c.reply);
        EXPECT_EQ(read.succeeded(), c.decided);
        // Both messages are fixed texts, so nothing from "DATA" is shown.
        EXPECT_EQ(read.message, c.decided ? QStringLiteral("审批成功") : QStringLiteral("审批失败,请重试"));
    }
}

} // namespace
