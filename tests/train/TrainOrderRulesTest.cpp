/*
 * Checks the rules that turn an order's state texts and amounts into what the train order pages
 * show: buttons, sections, row heights and captions. No page or service takes part; a test fills a
 * model, calls a rule and compares the value it returns. States are matched as whole texts, so the
 * tables hold near misses, such as a trailing blank, next to the exact ones. A change to a state
 * text or a height has to be made in the rule and in its table together.
 */
#include "train/TrainOrderRules.h"

#include "support/Waits.h"

#include <gtest/gtest.h>

using namespace train;

namespace {

// Fills the fields that the card and bar rules are tested on; payStatesEnd stays empty unless a
// case needs it.
Train_OrderListModel order(const QString &states, const QString &payStates, const QString &payMentt,
                           const QString &payStatesEnd = {})
{
    Train_OrderListModel out;
    out.TR_STATES = states;
    out.TR_PAY_STATES = payStates;
    out.TR_PAY_MENTT = payMentt;
    out.TR_PAY_STATES_END = payStatesEnd;
    out.TR_SHOULD_FEE = "1117";
    out.TR_CODE = "T2026001";
    return out;
}

TEST(TrainOrderRulesTest, ResultCardFollowsTheWholeTexts)
{
    struct Case
    {
        Train_OrderListModel order;
        QString state;
        bool cancel, pay;
        int height;
    };
    // "无效订单" is looked at first and hides both buttons whatever was paid. Then a paid "网上支付" or
    // "易宝支付" order hides both, a paid "预付款" or "月结" order keeps cancel, and the rest show both.
    // With a trailing blank "无效订单 " matches nothing and falls through to both buttons, as an empty
    // order does. The height is 130 without buttons and 160 with at least one.
    const Case cases[] = {
        {order("无效订单", "已支付", "网上支付"), "无效订单", false, false, 130},
        {order("无效订单", "未支付", "预付款"), "无效订单", false, false, 130},
        {order("原始订单", "已支付", "网上支付"), "已支付", false, false, 130},
        {order("已出票", "已支付", "易宝支付"), "已支付", false, false, 130},
        {order("原始订单", "已支付", "预付款"), "已支付", true, false, 160},
        {order("原始订单", "已支付", "月结"), "已支付", true, false, 160},
        {order("原始订单", "未支付", "预付款"), "未支付", true, true, 160},
        {order("原始订单", "未支付", "月结"), "未支付", true, true, 160},
        {order("无效订单 ", "已支付 ", "网上支付"), "已支付 ", true, true, 160},
        {Train_OrderListModel{}, "", true, true, 160},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.order.TR_STATES + "/" + c.order.TR_PAY_STATES + "/" + c.order.TR_PAY_MENTT).toStdString());
        const ResultCard card = resultCard(c.order);
        EXPECT_EQ(card.state, c.state);
        EXPECT_EQ(card.cancelShown, c.cancel);
        EXPECT_EQ(card.payShown, c.pay);
        EXPECT_EQ(card.height, c.height);
        // The flag follows the order state alone, so "无效订单 " with its blank does not count as
        // cancelled.
        EXPECT_EQ(card.cancelled, c.order.TR_STATES == "无效订单");
    }
    const ResultCard card = resultCard(order("原始订单", "未支付", "月结"));
    // The card pads the amount to one decimal, 1117 to 1117.0, and writes a full-width currency
    // sign, unlike the sign that amount() is checked for further down.
    EXPECT_EQ(card.amount, "￥ 1117.0");
    EXPECT_EQ(card.number, "订 单  号：  T2026001");
    EXPECT_EQ(card.payType, "支付方式： 月结");
    EXPECT_EQ(card.payTitle, "月结");
    // Only the exact text "预付款" pays in advance; "月结" does not, although both lead to the same
    // buttons above.
    EXPECT_TRUE(paysInAdvance(order("原始订单", "未支付", "预付款")));
    EXPECT_FALSE(paysInAdvance(order("原始订单", "未支付", "月结")));
    EXPECT_FALSE(paysInAdvance(order("原始订单", "未支付", "预付款 ")));
}

TEST(TrainOrderRulesTest, DetailBarTakesTheFirstMatchingRow)
{
    struct Case
    {
        Train_OrderListModel order;
        DetailBar bar;
    };
    // An unpaid order gets buttons only while it is "原始订单", and the payment type picks which pay
    // button. Once paid, "已出票" offers the refund and "原始订单" with "预付款" offers cancel. "出票失败"
    // offers cancel only when the final pay state is "已支付" too. A paid "月结" order has no bar here,
    // though the result card still lets it be cancelled.
    const Case cases[] = {
        {order("原始订单", "未支付", "网上支付"), DetailBar::CancelAndWebPay},
        {order("原始订单", "未支付", "易宝支付"), DetailBar::CancelAndWebPay},
        {order("原始订单", "未支付", "预付款"), DetailBar::CancelAndAdvancePay},
        {order("原始订单", "未支付", "月结"), DetailBar::CancelAndAdvancePay},
        {order("已出票", "未支付", "预付款"), DetailBar::None},
        {order("原始订单", "已支付", "网上支付"), DetailBar::None},
        {order("原始订单", "已支付", "预付款"), DetailBar::Cancel},
        {order("原始订单", "已支付", "月结"), DetailBar::None},
        {order("待出票", "已支付", "预付款"), DetailBar::None},
        {order("已出票", "已支付", "网上支付"), DetailBar::Refund},
        {order("已出票改", "已支付", "网上支付"), DetailBar::None},
        {order("出票失败", "已支付", "预付款", "已支付"), DetailBar::Cancel},
        {order("出票失败", "已支付", "预付款", "未支付"), DetailBar::None},
        {order("无效订单", "已支付", "预付款"), DetailBar::None},
        {Train_OrderListModel{}, DetailBar::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.order.TR_STATES + "/" + c.order.TR_PAY_STATES + "/" + c.order.TR_PAY_MENTT).toStdString());
        EXPECT_EQ(detailBar(c.order), c.bar);
    }
}

TEST(TrainOrderRulesTest, PlansAddTheApprovalSectionsOnlyWhenChecked)
{
    using S = OrderSection;
    EXPECT_EQ(detailPlan(false).kinds(),
              (QList<S>{S::Head, S::Journey, S::Passengers, S::Price, S::Contact, S::ServiceRemark}));
    // Being checked adds two sections to the six, and they take the last places, 6 and 7.
    EXPECT_EQ(detailPlan(true).count(), 8);
    EXPECT_EQ(detailPlan(true).at(6)->kind, S::ApproverRemark);
    EXPECT_EQ(detailPlan(true).at(7)->kind, S::Approval);
    EXPECT_EQ(approvalPlan(false).kinds(),
              (QList<S>{S::Journey, S::Seat, S::Passengers, S::Price, S::Contact, S::ServiceRemark}));
    EXPECT_EQ(approvalPlan(true).count(), 8);
    EXPECT_EQ(refundPlan().kinds(), (QList<S>{S::Head, S::Journey, S::Passengers, S::Price}));
    // An empty number gives the plain height; a number adds 38, from 95 to 133.
    EXPECT_EQ(headHeight(""), 95);
    EXPECT_EQ(headHeight("E123"), 133);
    // 75 is the height without steps, and two steps add 130, which is 65 a step.
    EXPECT_EQ(approvalStepsHeight(0), 75);
    EXPECT_EQ(approvalStepsHeight(2), 205);
}

TEST(TrainOrderRulesTest, TicketTexts)
{
    Train_PassengersModel ticket;
    ticket.TP_SEATNAME = "二等座";
    ticket.TP_SEATNO = "12F";
    ticket.TP_PRICE = "553";
    ticket.TP_PE_SERVICE_FEE = "5";
    // The coach is still empty here. detailSeat then drops the coach part and joins class and
    // seat, while refundSeat keeps the "车" with no number before it.
    EXPECT_EQ(detailSeat(ticket), "二等座12F");
    EXPECT_EQ(refundSeat(ticket), "二等座 车 12F");
    ticket.TP_CX = "05";
    EXPECT_EQ(detailSeat(ticket), "二等座 05车 12F");
    EXPECT_EQ(refundSeat(ticket), "二等座 05车 12F");
    // Both texts take price and fee as they were sent, so 553 gets no decimal here.
    EXPECT_EQ(ticketPrice(ticket), "票价(服务费) ¥ 553+5");
    EXPECT_EQ(approvalSeatPrice(ticket), "¥ 553+5(手续费)");
    // amount() shows one decimal and turns an empty text into 0.0, while amountAsSent() leaves the
    // digits alone, so 553.55 keeps both decimals.
    EXPECT_EQ(amount("1117"), "¥ 1117.0");
    EXPECT_EQ(amount("553.5"), "¥ 553.5");
    EXPECT_EQ(amount(""), "¥ 0.0");
    EXPECT_EQ(amountAsSent("553.55"), "¥ 553.55");
}

TEST(TrainOrderRulesTest, RefundStatesCompareWholeTexts)
{
    struct Case
    {
        QString state;
        bool refundable;
        RefundBadge badge;
        int passengerRows;
    };
    // Only the two exact texts "退票申请中" and "已退票" block a refund and earn a badge; an unknown or
    // empty state stays refundable. The row count goes the other way: "未退票" gives 0, "退票申请中" gives
    // 1, and anything else, near misses included, falls to 5.
    const Case cases[] = {
        {"未退票", true, RefundBadge::None, 0},      {"退票申请中", false, RefundBadge::Applied, 1},
        {"已退票", false, RefundBadge::Refunded, 5}, {"退票申请中 ", true, RefundBadge::None, 5},
        {"部分已退票", true, RefundBadge::None, 5},  {"", true, RefundBadge::None, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        Train_PassengersModel ticket;
        ticket.TP_REFOUND_STATES = c.state;
        EXPECT_EQ(refundable(ticket), c.refundable);
        EXPECT_EQ(refundBadge(c.state), c.badge);
        EXPECT_EQ(passengerRefundRows(c.state), c.passengerRows);
    }
}

} // namespace

namespace {

TEST(TrainOrderRulesTest, ValueRowsOpenAMessageButNotTheContact)
{
    // The approver's remark is left unset on purpose, to give the table a row with an empty value.
    TrainOrderDetail detail;
    detail.order.TR_LINK_PHONE = "13800138000";
    detail.order.TR_CONTENT = "靠窗";
    struct Case
    {
        OrderSection section;
        QString title, value;
        bool opens;
    };
    // A remark opens only when it has text to show; the contact has a value and still does not
    // open.
    const Case cases[] = {
        {OrderSection::Contact, "联系手机", "13800138000", false},
        {OrderSection::ServiceRemark, "给服务商留言", "靠窗", true},
        {OrderSection::ApproverRemark, "给审批人留言", "", false},
    };
    for (const Case &c : cases) {
        const std::optional<ValueRow> row = valueRow(c.section, detail);
        // The row is dereferenced below, so a missing one must end the test here.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->opens, c.opens);
    }
    // A section that is no single title and value gives an empty optional.
    EXPECT_FALSE(valueRow(OrderSection::Price, detail));
}

} // namespace

namespace {

TEST(TrainOrderRulesTest, RowHeightsPerPage)
{
    TrainOrderDetail detail;
    // The number and the two steps set the variable heights: 133 for the head and 205 for the
    // approval.
    detail.order.TR_NO = "E123";
    detail.steps.resize(2);
    using P = OrderPage;
    using S = OrderSection;
    struct Case
    {
        P page;
        S section;
        int height;
    };
    // The same section can differ by page. The head is 133 on the detail page because a number is
    // set, but the refund page keeps 95 even so; journey and passengers are slightly taller on the
    // approval page.
    const Case cases[] = {
        {P::Detail, S::Head, 133},      {P::Refund, S::Head, 95},       {P::Detail, S::Journey, 105},
        {P::Approval, S::Journey, 108}, {P::Detail, S::Passengers, 65}, {P::Approval, S::Passengers, 70},
        {P::Refund, S::Price, 105},     {P::Approval, S::Seat, 44},     {P::Detail, S::Contact, 44},
        {P::Detail, S::Approval, 205},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowHeight(c.page, c.section, detail), c.height) << int(c.page) << "/" << int(c.section);
    // With the number gone the detail head falls back to 95, so the height follows the number and
    // not just the page.
    detail.order.TR_NO.clear();
    EXPECT_EQ(rowHeight(P::Detail, S::Head, detail), 95);
}

} // namespace
