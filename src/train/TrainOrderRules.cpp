/*
 * Derives what the order pages show and allow from the state texts of an order and its tickets.
 * The functions keep no state and change nothing, so a page can call them again after each new
 * reply. Texts are compared whole, so an unexpected text falls through to the last branch of its
 * function. Section plans say which rows exist, and valueRow and rowHeight then answer for one
 * section at a time.
 */
#include "TrainOrderRules.h"

namespace train {

namespace {

bool paysOnline(const QString &payMentt)
{
    return payMentt == QStringLiteral("网上支付") || payMentt == QStringLiteral("易宝支付");
}

// Text that is not a number reads as 0, so an empty fee gives "0.0" and "553" gives "553.0".
QString oneDecimal(const QString &number)
{
    return QString::asprintf("%0.1f", number.toDouble());
}

} // namespace

// The card starts with both buttons shown, and the branches only take them away. A paid order with
// "预付款" keeps the cancel button and height 160; one paid by "网上支付" loses both and shrinks to 130.
// Cancellation is tested first, so it hides the buttons whatever the payment state is.
ResultCard resultCard(const Train_OrderListModel &order)
{
    ResultCard card;
    card.cancelled = order.TR_STATES == QStringLiteral("无效订单");
    card.state = card.cancelled ? order.TR_STATES : order.TR_PAY_STATES;
    card.amount = QStringLiteral("￥ ") + oneDecimal(order.TR_SHOULD_FEE);
    card.number = QStringLiteral("订 单  号：  ") + order.TR_CODE;
    card.payType = QStringLiteral("支付方式： ") + order.TR_PAY_MENTT;
    card.payTitle = order.TR_PAY_MENTT;
    if (card.cancelled) {
        card.cancelShown = card.payShown = false;
    } else if (order.TR_PAY_STATES == QStringLiteral("已支付")) {
        card.payShown = false;
        card.cancelShown = !paysOnline(order.TR_PAY_MENTT);
    }
    card.height = card.cancelShown || card.payShown ? 160 : 130;
    return card;
}

bool paysInAdvance(const Train_OrderListModel &order)
{
    return order.TR_PAY_MENTT == QStringLiteral("预付款");
}

// The payment state is tested first, so the checks after that block never see an order marked
// "未支付". An unpaid original order with "易宝支付" gets CancelAndWebPay. An unpaid order in any other
// state gets no bar, even one marked "已出票".
DetailBar detailBar(const Train_OrderListModel &order)
{
    const bool original = order.TR_STATES == QStringLiteral("原始订单");
    if (order.TR_PAY_STATES == QStringLiteral("未支付")) {
        if (!original)
            return DetailBar::None;
        // Only the two online texts lead to the web page; every other method text gets the advance
        // payment button.
        return paysOnline(order.TR_PAY_MENTT) ? DetailBar::CancelAndWebPay : DetailBar::CancelAndAdvancePay;
    }
    if (original) {
        if (order.TR_PAY_MENTT == QStringLiteral("预付款"))
            return DetailBar::Cancel;
        return DetailBar::None;
    }
    if (order.TR_STATES == QStringLiteral("已出票"))
        return DetailBar::Refund;
    // A failed issue is judged by TR_PAY_STATES_END, a different field from the TR_PAY_STATES read
    // above.
    if (order.TR_STATES == QStringLiteral("出票失败") && order.TR_PAY_STATES_END == QStringLiteral("已支付"))
        return DetailBar::Cancel;
    return DetailBar::None;
}

OrderPlan detailPlan(bool isCheck)
{
    OrderPlan plan;
    plan.add(OrderSection::Head).add(OrderSection::Journey).add(OrderSection::Passengers).add(OrderSection::Price);
    plan.add(OrderSection::Contact).add(OrderSection::ServiceRemark);
    // Both sections hang on the same flag, so the message and the steps come and go together.
    plan.add(OrderSection::ApproverRemark, isCheck).add(OrderSection::Approval, isCheck);
    return plan;
}

OrderPlan approvalPlan(bool isCheck)
{
    OrderPlan plan;
    plan.add(OrderSection::Journey).add(OrderSection::Seat).add(OrderSection::Passengers).add(OrderSection::Price);
    plan.add(OrderSection::Contact).add(OrderSection::ServiceRemark);
    plan.add(OrderSection::ApproverRemark, isCheck).add(OrderSection::Approval, isCheck);
    return plan;
}

OrderPlan refundPlan()
{
    OrderPlan plan;
    plan.add(OrderSection::Head).add(OrderSection::Journey).add(OrderSection::Passengers).add(OrderSection::Price);
    return plan;
}

// An empty value still yields a row with its icon and title, but the row does not open. The early
// return in the default branch keeps sections without such a row from reaching the lines after the
// switch.
std::optional<ValueRow> valueRow(OrderSection section, const TrainOrderDetail &detail)
{
    ValueRow row;
    switch (section) {
    case OrderSection::Contact:
        row = {QStringLiteral("ico_tel"), QStringLiteral("联系手机"), detail.order.TR_LINK_PHONE};
        break;
    case OrderSection::ServiceRemark:
        row = {QStringLiteral("ico_service_remark"), QStringLiteral("给服务商留言"), detail.order.TR_CONTENT};
        break;
    case OrderSection::ApproverRemark:
        row = {QStringLiteral("ico_check_remark"), QStringLiteral("给审批人留言"), detail.check.CHECK_CONTENT};
        break;
    default:
        return std::nullopt;
    }
    // The contact number is only shown.
    row.opens = section != OrderSection::Contact && !row.value.isEmpty();
    return row;
}

// The seat, contact and message rows share the default of 44. The refund page fixes its head at 95
// even when the order has a TR_NO, while the detail page's head depends on that field.
int rowHeight(OrderPage page, OrderSection section, const TrainOrderDetail &detail)
{
    const bool approval = page == OrderPage::Approval;
    switch (section) {
    case OrderSection::Head:
        return page == OrderPage::Refund ? 95 : headHeight(detail.order.TR_NO);
    case OrderSection::Journey:
        return approval ? 108 : 105;
    case OrderSection::Passengers:
        return approval ? 70 : 65;
    case OrderSection::Price:
        return 105;
    case OrderSection::Approval:
        return approvalStepsHeight(int(detail.steps.size()));
    default:
        return 44;
    }
}

int headHeight(const QString &ticketNo)
{
    return ticketNo.isEmpty() ? 95 : 133;
}

int approvalStepsHeight(int steps)
{
    // Grows by 65 for each step on a base of 75: three steps give 270, and none still gives 75.
    return 65 * steps + 75;
}

QString amount(const QString &fee)
{
    // This sign is the narrow "¥", while the result card uses the wide "￥"; the two are different
    // characters.
    return QStringLiteral("¥ ") + oneDecimal(fee);
}

QString amountAsSent(const QString &fee)
{
    return QStringLiteral("¥ ") + fee;
}

// Without a coach the two parts are joined with no space, as in "二等座05A". With coach "3" the text
// is "二等座 3车 05A".
QString detailSeat(const Train_PassengersModel &ticket)
{
    if (ticket.TP_CX.isEmpty())
        return ticket.TP_SEATNAME + ticket.TP_SEATNO;
    return refundSeat(ticket);
}

QString refundSeat(const Train_PassengersModel &ticket)
{
    // All three values go in through one arg call, so a percent sign inside a value is not taken
    // for a place marker.
    return QStringLiteral("%1 %2车 %3").arg(ticket.TP_SEATNAME, ticket.TP_CX, ticket.TP_SEATNO);
}

QString ticketPrice(const Train_PassengersModel &ticket)
{
    return QStringLiteral("票价(服务费) ¥ %1+%2").arg(ticket.TP_PRICE, ticket.TP_PE_SERVICE_FEE);
}

QString approvalSeatPrice(const Train_PassengersModel &ticket)
{
    return QStringLiteral("¥ %1+%2(手续费)").arg(ticket.TP_PRICE, ticket.TP_PE_SERVICE_FEE);
}

// Any other text, an empty one included, leaves the ticket choosable.
bool refundable(const Train_PassengersModel &ticket)
{
    return ticket.TP_REFOUND_STATES != kRefundApplied && ticket.TP_REFOUND_STATES != kRefunded;
}

RefundBadge refundBadge(const QString &refundState)
{
    if (refundState == kRefundApplied)
        return RefundBadge::Applied;
    if (refundState == kRefunded)
        return RefundBadge::Refunded;
    return RefundBadge::None;
}

// Five is the answer for every text but the two tested here, not just for kRefunded.
int passengerRefundRows(const QString &refundState)
{
    if (refundState == QStringLiteral("未退票"))
        return 0;
    return refundState == kRefundApplied ? 1 : 5;
}

} // namespace train
