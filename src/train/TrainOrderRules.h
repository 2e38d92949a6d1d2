#pragma once

#include "TrainOrderRequests.h"
#include "Train_PassengersModel.h"

#include "orders/Train_OrderListModel.h"
#include "ui/SectionPlan.h"

#include <QString>

#include <optional>

// What the placed-order pages derive from the service's texts. Buttons and
// choosable rows compare whole texts; colours and icons look for a word.
namespace train {

// --- booking result card
struct ResultCard
{
    bool cancelled = false; // the banner turns to " 您的订单已取消!"
    QString state;
    QString amount; // "￥ %0.1f"
    QString number; // "订 单  号：  %@"
    QString payType;
    QString payTitle;
    bool cancelShown = true;
    bool payShown = true;
    int height = 160;
};
ResultCard resultCard(const Train_OrderListModel &order);
// The card pays from the prepaid account only for exactly "预付款"; any other
// method goes to the payment web page.
bool paysInAdvance(const Train_OrderListModel &order);

// --- order detail bottom bar (first matching row wins)
enum class DetailBar {
    None,
    CancelAndWebPay,     // "取消订单" | "立即支付"
    CancelAndAdvancePay, // "取消订单" | "预付款支付"
    Cancel,              // "取消订单" full width
    Refund,              // "退   票" full width
};
DetailBar detailBar(const Train_OrderListModel &order);

// --- sections of the order pages
enum class OrderSection {
    Head,
    Journey,
    Seat,
    Passengers,
    Price,
    Contact,
    ServiceRemark,
    ApproverRemark,
    Approval,
};
using OrderPlan = ui::SectionPlan<OrderSection>;
// Head, journey, passengers, price, contact, service remark, and with an
// approval the approver's message and the steps.
OrderPlan detailPlan(bool isCheck);
// The approver's page: the seat row in place of the head.
OrderPlan approvalPlan(bool isCheck);
// The refund page: head, journey, passengers, price.
OrderPlan refundPlan();

// The image-title-value rows (contact, the two messages); nothing for other sections.
struct ValueRow
{
    QString icon;
    QString title;
    QString value;
    bool opens = false; // a tap shows the value on a page of its own
};
std::optional<ValueRow> valueRow(OrderSection section, const TrainOrderDetail &detail);

// A row's height on each of the three pages: the approver's page has a
// taller journey (108) and ticket (70) row; the refund page's head has no
// pick-up line.
enum class OrderPage {
    Detail,
    Refund,
    Approval,
};
int rowHeight(OrderPage page, OrderSection section, const TrainOrderDetail &detail);

// The head row: 133 with the pick-up line, else 95.
int headHeight(const QString &ticketNo);
int approvalStepsHeight(int steps);

// --- texts
// "¥ %0.1f" of the amount read as a number.
QString amount(const QString &fee);
// "¥ %@" as the service sent it.
QString amountAsSent(const QString &fee);
// The detail's seat: "%@%@" without a coach, else "%@ %@车 %@".
QString detailSeat(const Train_PassengersModel &ticket);
// The refund page's seat, always "%@ %@车 %@".
QString refundSeat(const Train_PassengersModel &ticket);
// "票价(服务费) ¥ %@+%@".
QString ticketPrice(const Train_PassengersModel &ticket);
// The approver's seat row: "¥ %@+%@(手续费)", both as sent.
QString approvalSeatPrice(const Train_PassengersModel &ticket);

// --- refunds
inline const QString kRefundApplied = QStringLiteral("退票申请中");
inline const QString kRefunded = QStringLiteral("已退票");
// Only these two whole texts keep a ticket from being chosen.
bool refundable(const Train_PassengersModel &ticket);
enum class RefundBadge {
    None,
    Applied,  // "#fd8231", a fifth of the width
    Refunded, // red, 0.16 of the width
};
RefundBadge refundBadge(const QString &refundState);

// --- passenger page: how many refund rows follow the six personal ones.
int passengerRefundRows(const QString &refundState);

} // namespace train
