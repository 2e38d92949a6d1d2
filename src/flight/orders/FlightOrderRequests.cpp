/*
 * Names the service operation and builds the parameters for each request the order pages make.
 * Each function passes the caller's context and reply handler on unchanged and returns nothing, so
 * the outcome reaches the caller only through the handler. Payments take two steps:
 * paymentOperation chooses the operation and its id, and pay sends them.
 */
#include "FlightOrderRequests.h"

namespace flightorders {

namespace {

// Fixes the endpoint in one place. The handler is taken by value and moved along, so a caller's
// moved-from handler must not be used again.
void send(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, funName, params, context, std::move(done));
}

} // namespace

void getOrderDetail(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Order_Detail"), {{QStringLiteral("DATA"), orderId}}, context, std::move(done));
}

void getSignPayList(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Sign_Pay_DataList"), {{QStringLiteral("DATA"), orderId}}, context, std::move(done));
}

// The id's key differs between operations: Order_ID here and when applying, ORDER_ID for checks
// and passenger lists, DATA for the detail and payments. Keep each spelling when copying a
// request.
void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Set_Cannel_Order"), {{QStringLiteral("Order_ID"), orderId}}, context, std::move(done));
}

void getSailRules(const QString &sailId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Sail_TGQ"), {{QStringLiteral("SAIL_ID"), sailId}}, context, std::move(done));
}

void submitCheck(const QString &orderId, const QString &yesOrNo, const QString &content, QObject *context,
                 net::ReplyHandler done)
{
    send(QStringLiteral("SubMit_Check"),
         {{QStringLiteral("ORDER_ID"), orderId},
          {QStringLiteral("Yes_Or_No"), yesOrNo},
          {QStringLiteral("Check_Content"), content}},
         context, std::move(done));
}

// Five neighbouring arguments are plain strings, so a swapped pair still compiles; the order is
// order id, passenger ids, phone, reason, message.
void addSign(const QString &orderId, const QString &peIds, const QString &linkPhone, const QString &refundType,
             const QString &content, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Add_Sign"),
         {{QStringLiteral("Order_ID"), orderId},
          {QStringLiteral("PE_IDS"), peIds},
          {QStringLiteral("Link_Phone"), linkPhone},
          {QStringLiteral("Refound_Type"), refundType},
          {QStringLiteral("Refound_Content"), content}},
         context, std::move(done));
}

// Picks one of four operations from two questions: is the type exactly 网上支付, and is there a fee
// id. 网上支付 with a fee id gives OnLine_Pay_Sign and that id; another type without one gives
// Yee_Pay_Ticket and the order id.
PaymentOperation paymentOperation(const QString &payType, const QString &orderId, const std::optional<QString> &feeSsid)
{
    const bool online = payType == QStringLiteral("网上支付");
    // Tests whether an id was given, not its text: an empty string that is set still selects the
    // sign operations.
    if (feeSsid)
        return {online ? QStringLiteral("OnLine_Pay_Sign") : QStringLiteral("Yee_Pay_Sign"), *feeSsid};
    return {online ? QStringLiteral("OnLine_Pay_Ticket") : QStringLiteral("Yee_Pay_Ticket"), orderId};
}

void pay(const PaymentOperation &operation, QObject *context, net::ReplyHandler done)
{
    send(operation.funName, {{QStringLiteral("DATA"), operation.data}}, context, std::move(done));
}

void getPassengerSigns(const QString &orderId, const QString &peId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Sign_DataList_Ex"),
         {{QStringLiteral("ORDER_ID"), orderId}, {QStringLiteral("PE_ID"), peId}}, context, std::move(done));
}

void getPassengerRefunds(const QString &orderId, const QString &peId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Refound_DataList"),
         {{QStringLiteral("ORDER_ID"), orderId}, {QStringLiteral("PE_ID"), peId}}, context, std::move(done));
}

} // namespace flightorders

namespace flightorders {

// Sends the same five keys as addSign under another operation name, but takes them as named fields
// of one struct.
void addRefound(const RefundApplication &application, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, QStringLiteral("Add_Refound"),
              {{QStringLiteral("Order_ID"), application.orderId},
               {QStringLiteral("PE_IDS"), application.peIds},
               {QStringLiteral("Link_Phone"), application.linkPhone},
               {QStringLiteral("Refound_Type"), application.refundType},
               {QStringLiteral("Refound_Content"), application.content}},
              context, std::move(done));
}

} // namespace flightorders
