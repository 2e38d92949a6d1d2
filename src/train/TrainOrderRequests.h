#pragma once

#include "Train_PassengersModel.h"

#include "net/Reply.h"
#include "net/ReplyReading.h"
#include "orders/Train_OrderListModel.h"
#include "pickers/Train_OrderCheckModel.h"
#include "pickers/approInforModel.h"

#include <QList>
#include <QString>

class QObject;

// The operations on a placed train order and their readers. All go to the
// train endpoint without "Version"; the payment from the prepaid account is
// orders::payTrainOrder.
namespace train {

// "Get_Order_Detail" {"DATA"}: the order, its approval record, tickets and steps.
void orderDetail(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Exit_Order_Data" {"DATA"}: cancels the order.
void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Set_Web_Pay_Ops" {"ORDER_ID"}: the address of the payment web page.
void webPayment(const QString &orderId, QObject *context, net::ReplyHandler done);
// "SubMit_Refound_Data" {"NO", "TP_ID"}: applies for the refund of one ticket.
void applyRefund(const QString &orderId, const QString &ticketId, QObject *context, net::ReplyHandler done);
// "Get_Check_Ops" {"ORDER_ID", "FAG" "1" agree / "0" not, "CONTENT"}: an approver's decision.
void decideOrder(const QString &orderId, bool agree, const QString &remark, QObject *context, net::ReplyHandler done);

// An order's detail; only a reply with a "RET" dictionary counts (its "FAG"
// is not read). The approval steps and the message to the approver belong
// to the order only when "Is_Check" is "1".
struct TrainOrderDetail
{
    Train_OrderListModel order;
    Train_OrderCheckModel check;
    QList<Train_PassengersModel> passengers;
    bool isCheck = false;
    QList<approInforModel> steps;
};
net::Result<TrainOrderDetail> readOrderDetail(const net::Reply &reply);

// A change of the order ("Exit_Order_Data", "SubMit_Refound_Data"): without
// a "RET" dictionary Unanswered (each page says what it shows then);
// otherwise "RET"."Fag" "1" accepts it, and "RET"."Content" is the message.
enum class OrderChange {
    Unanswered,
    Accepted,
    Refused,
};
net::Result<std::monostate, OrderChange> readOrderChange(const net::Reply &reply);

// "Set_Web_Pay_Ops": the top "FAG" "1" gives the page's address and the
// return address; "RET"."Fag" other than "1" means "RETVALUE" is the
// service's message, not an address.
enum class WebPayment {
    Failed,
    Ready,
    Refused,
};
struct PaymentPage
{
    QString address;
    QString callback;
};
net::Result<PaymentPage, WebPayment> readWebPayment(const net::Reply &reply);

// "Get_Check_Ops": the top "FAG" "1" takes the decision; anything else,
// no reply included, is a refusal with the approver's page's own message.
inline const QString kDecisionFailed = QStringLiteral("审批失败,请重试");
net::Result<> readDecision(const net::Reply &reply);

} // namespace train
