/*
 * Checks the rules that turn order and passenger fields into what the order screens show: card
 * texts and heights, badges, amounts, the payment countdown, the bottom bar, reason rows and the
 * choice of payment operation. The rules are plain functions, so a test fills a model or passes
 * strings and compares the result, mostly from a table of cases. The current time is passed in,
 * which keeps the countdown repeatable. The reason rows also depend on a platform setting, which
 * that test sets and resets itself.
 */
#include "flight/orders/FlightOrderRules.h"
#include "flight/orders/FlightOrderRequests.h"
#include "flight/orders/orderStatsModel.h"
#include "flight/orders/passengersModel.h"

#include "platform/Settings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace flightorders;

TEST(FlightOrderRules, cardTexts)
{
    // A rebate of "100" reads as full price instead of a discount.
    EXPECT_EQ(cabinText("Y", "100"), "Y舱(全价)");
    EXPECT_EQ(cabinText("Y", "85"), "Y舱(85折)");
    // 135 minutes are 2 x 60 + 15. Under an hour the zero hours are still written.
    EXPECT_EQ(durationText("135"), "2小时15分");
    EXPECT_EQ(durationText("45"), "0小时45分");
    // The city name is removed wherever it occurs, here twice, and a name without it stays as it
    // is.
    EXPECT_EQ(airportText("北京首都机场北京T3", "北京"), "首都机场T3");
    EXPECT_EQ(airportText("虹桥机场T2", "上海"), "虹桥机场T2");
    EXPECT_EQ(dateLine("2026-12-20 00:00:00"), "2026-12-20  周日");
}

// The base height of 270 covers the first row, even with no passengers, and each further row of
// four adds 80. Five passengers need two rows, 270 + 80 = 350, and nine need three, 430.
TEST(FlightOrderRules, cardHeightGrowsPerRowOfFour)
{
    const struct
    {
        int passengers;
        int height;
    } cases[] = {{0, 270}, {1, 270}, {4, 270}, {5, 350}, {8, 350}, {9, 430}};
    for (const auto &c : cases)
        EXPECT_EQ(segmentCardHeight(c.passengers), c.height) << c.passengers;
}

// A refund state wins over a change state when both are set. A shown badge does not by itself
// block choosing: "有改升" stays choosable, "改期中" does not.
TEST(FlightOrderRules, headBadgeCountsAnAbsentStateAsEmpty)
{
    struct Case
    {
        std::optional<QString> refund;
        std::optional<QString> sign;
        bool shown;
        QString text;
        QColor color;
        bool choosable;
    };
    const Case cases[] = {
        {QString("已退票"), QString("有改升"), true, "已退票", QColor(255, 0, 0), false},
        {QString(""), QString(""), false, "", QColor(), true},
        {std::nullopt, std::nullopt, false, "", QColor(), true},
        {std::nullopt, QString("有改升"), true, "有改升", QColor::fromRgbF(0.102f, 0.624f, 0.043f), true},
        {QString(""), QString("改期中"), true, "改期中", QColor("#FD8231"), false},
    };
    for (const Case &c : cases) {
        passengersModel p;
        // Assigned only when the case has a value, so the nullopt rows test the model's unset
        // field and not an empty string.
        if (c.refund)
            p.PE_REFOUND = *c.refund;
        if (c.sign)
            p.PE_Sign_States = *c.sign;
        const HeadBadge badge = headBadge(p);
        EXPECT_EQ(badge.shown, c.shown) << c.text.toStdString();
        EXPECT_EQ(badge.text, c.text);
        if (c.shown) {
            // Compared by name, which rounds to eight bits per channel, because one expected
            // colour is given in fractions.
            EXPECT_EQ(badge.color.name(), c.color.name());
        }
        EXPECT_EQ(badge.choosable, c.choosable) << c.text.toStdString();
    }
}

TEST(FlightOrderRules, amountsShowOneDecimal)
{
    EXPECT_EQ(totalText("2040.9"), "¥ 2040.9");
    EXPECT_EQ(amountText(20 + 20.9), "¥  40.9");
    EXPECT_EQ(amountText(2000.5), "¥  2000.5");
}

// The window is 2700 seconds. Accepted 2699 seconds ago leaves 1, and at exactly 2700 nothing is
// left, which is nullopt and not 0. An order in another state, with another way of paying or
// without an acceptance date has no countdown.
TEST(FlightOrderRules, paymentWindowIsReadInShanghaiTime)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(15, 0, 0), QTimeZone("Asia/Shanghai"));
    // Writes the acceptance time as Shanghai wall-clock text without a zone: 2699 seconds before
    // 15:00:00 gives 14:15:01.
    auto accepted = [&](qint64 secondsAgo) {
        return now.addSecs(-secondsAgo).toTimeZone(QTimeZone("Asia/Shanghai")).toString("yyyy-MM-dd HH:mm:ss");
    };
    struct Case
    {
        QString states, payType, acceptDate;
        std::optional<qint64> remaining;
    };
    const Case cases[] = {
        {"原始", "网上支付", accepted(2699), 1},
        {"原始", "易宝支付", accepted(0) + ".123", 2700},
        {"原始", "网上支付", accepted(2700), std::nullopt},
        {"原始", "月结", accepted(10), std::nullopt},
        {"已出票", "网上支付", accepted(10), std::nullopt},
        {"原始", "网上支付", "", std::nullopt},
    };
    for (const Case &c : cases) {
        orderStatsModel order;
        order.ORDER_STATES = c.states;
        order.ORDER_SUBPMTYPE = c.payType;
        order.ORDER_ACCEPTDATE = c.acceptDate;
        // The current time goes in as UTC, so reading the text in the wrong zone would shift the
        // result by eight hours.
        EXPECT_EQ(remainingPaymentSeconds(order, now.toUTC()), c.remaining) << c.acceptDate.toStdString();
    }
    EXPECT_EQ(countdownText(65), "    请您在01分05秒之内进行支付，否则此订单将被取消。");
}

// Paying is offered for an unpaid order in state "原始" with one of the two online ways. Monthly
// settlement leaves cancelling alone. An issued ticket keeps its change and refund bar even when a
// second state follows the comma.
TEST(FlightOrderRules, bottomBarCases)
{
    struct Case
    {
        QString states, payType, payState;
        BarCase bar;
    };
    const Case cases[] = {
        {"原始", "网上支付", "未付款", BarCase::CancelAndPay},
        {"原始", "易宝支付", "未付款", BarCase::CancelAndPay},
        {"原始", "月结", "未付款", BarCase::CancelOnly},
        {"原始", "网上支付", "已付款", BarCase::None},
        {"已出票,退票申请中", "月结", "已付款", BarCase::ChangeAndRefund},
        {"已取消", "网上支付", "未付款", BarCase::None},
    };
    for (const Case &c : cases) {
        orderStatsModel order;
        order.ORDER_STATES = c.states;
        order.ORDER_SUBPMTYPE = c.payType;
        order.ORDER_PAYSTATIS = c.payState;
        EXPECT_EQ(barCase(order), c.bar) << c.states.toStdString() << c.payType.toStdString();
    }
}

TEST(FlightOrderRules, reasonsInTheirFixedOrderAndTheEightyPercentTitle)
{
    orderStatsModel order;
    order.ORDER_CONTENT = "备注";
    order.ORDER_APTYPE = "会议";
    order.ORDER_TRAVELNO = "TR1";
    order.ORDER_NDPCONTENT = "临时出差";
    order.ORDER_NPTYPE = "";
    // Customer 63103 has aboveEightyReason and 0061 has not, so the same order gets a different
    // third title for each.
    platform::Settings::set("specialCustomers", "0061=hotel,title1;63103=title3,aboveEightyReason");
    QStringList titles;
    for (const ReasonRow &row : reasonRows(order, "0061"))
        titles << row.title;
    EXPECT_EQ(titles, (QStringList{"未按规定天数提前预定的原因", "差旅单号", "选择全价票原因", "订单备注"}));
    // value(2) yields a default row when the list is too short, so a missing row fails the
    // comparison instead of indexing out of range.
    EXPECT_EQ(reasonRows(order, "63103").value(2).title, "选择高于八折票原因");
    // The setting is stored outside the test, so it is cleared for the tests that run after it.
    platform::Settings::reset();
}

TEST(FlightOrderRules, feeRowSplitsNameAndTrips)
{
    // The name ends at the bar, and the rest splits before "改期到", which stays with the second
    // part. Without a bar the trip texts are empty.
    const FeeRowTexts texts = feeRowTexts("王伟|北京-上海 12-20改期到北京-上海 12-22");
    EXPECT_EQ(texts.name, "王伟");
    EXPECT_EQ(texts.from, "北京-上海 12-20");
    EXPECT_EQ(texts.to, "改期到北京-上海 12-22");
    EXPECT_EQ(feeRowTexts("王伟").from, "");
}

// An unset id means paying for the ticket with the order id. A set id, even an empty one, means
// paying the change fee and is sent as it is. The pay type must match exactly: "网上支付 " with a
// trailing space falls to the other operation.
TEST(FlightOrderRules, paymentOperationTellsAnUnsetFeeFromAnEmptyOne)
{
    struct Case
    {
        QString payType;
        std::optional<QString> ssid;
        QString funName, data;
    };
    const Case cases[] = {
        {"网上支付", std::nullopt, "OnLine_Pay_Ticket", "F1"},  {"网上支付", QString(""), "OnLine_Pay_Sign", ""},
        {"网上支付", QString("SS1"), "OnLine_Pay_Sign", "SS1"}, {"易宝支付", std::nullopt, "Yee_Pay_Ticket", "F1"},
        {"网上支付 ", QString(""), "Yee_Pay_Sign", ""},
    };
    for (const Case &c : cases) {
        const PaymentOperation op = paymentOperation(c.payType, "F1", c.ssid);
        EXPECT_EQ(op.funName, c.funName) << c.payType.toStdString();
        EXPECT_EQ(op.data, c.data);
    }
}
