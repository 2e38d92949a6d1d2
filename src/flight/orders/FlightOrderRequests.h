#pragma once

#include "net/Reply.h"

#include <QObject>
#include <QString>

#include <optional>

// The operations of one flight order, on the general endpoint, no "Version".
namespace flightorders {

// "Get_Order_Detail" {"DATA": order}.
void getOrderDetail(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Get_Sign_Pay_DataList" {"DATA": order}: rebooking fees awaiting payment.
void getSignPayList(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Set_Cannel_Order" {"Order_ID"}.
void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Get_Sail_TGQ" {"SAIL_ID"}: a segment's refund, change and endorsement rules.
void getSailRules(const QString &sailId, QObject *context, net::ReplyHandler done);
// "SubMit_Check" {"ORDER_ID", "Yes_Or_No", "Check_Content"}.
void submitCheck(const QString &orderId, const QString &yesOrNo, const QString &content, QObject *context,
                 net::ReplyHandler done);
// "Add_Sign" {"Order_ID", "PE_IDS", "Link_Phone", "Refound_Type", "Refound_Content"}: applies to rebook
// the passengers of "PE_IDS".
void addSign(const QString &orderId, const QString &peIds, const QString &linkPhone, const QString &refundType,
             const QString &content, QObject *context, net::ReplyHandler done);

// The payment operations: "网上支付" exactly picks the online ones. A fee
// identifier that is set (even empty) pays that fee, otherwise the order.
struct PaymentOperation
{
    QString funName;
    QString data;
};
PaymentOperation paymentOperation(const QString &payType, const QString &orderId,
                                  const std::optional<QString> &feeSsid);
void pay(const PaymentOperation &operation, QObject *context, net::ReplyHandler done);

// "Get_Sign_DataList_Ex" {"ORDER_ID", "PE_ID"}: a passenger's flight before
// rebooking and their rebooking applications.
void getPassengerSigns(const QString &orderId, const QString &peId, QObject *context, net::ReplyHandler done);
// "Get_Refound_DataList" {"ORDER_ID", "PE_ID"}: a passenger's refunds.
void getPassengerRefunds(const QString &orderId, const QString &peId, QObject *context, net::ReplyHandler done);

} // namespace flightorders

namespace flightorders {

// "Add_Refound": the chosen passengers' PE_IDs joined by ",".
struct RefundApplication
{
    QString orderId;
    QString peIds;
    QString linkPhone;
    QString refundType;
    QString content;
};
void addRefound(const RefundApplication &application, QObject *context, net::ReplyHandler done);

} // namespace flightorders
