/*
 * Sends the operations on a placed order and turns their replies into typed results. The senders
 * only choose an operation name and parameters, then pass through sendTrain with the caller's
 * context and callback. The readers are separate functions that take the reply afterwards. They
 * test success at two levels: the detail and change readers need a RET object, while the payment
 * and decision readers start from the top FAG.
 */
#include "TrainOrderRequests.h"

#include <QJsonObject>

namespace train {

namespace {

void sendTrain(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Train, funName, params, context, std::move(done));
}

// Demands only that RET is an object. The top FAG is not tested, so the readers using this rule
// must look at RET's own fields for a refusal.
constexpr net::Rule kRetRule{.fagOne = false, .errorEmpty = false, .retObject = true};

} // namespace

void orderDetail(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Get_Order_Detail"), {{"DATA", orderId}}, context, std::move(done));
}

void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Exit_Order_Data"), {{"DATA", orderId}}, context, std::move(done));
}

void webPayment(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Set_Web_Pay_Ops"), {{"ORDER_ID", orderId}}, context, std::move(done));
}

void applyRefund(const QString &orderId, const QString &ticketId, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("SubMit_Refound_Data"), {{"NO", orderId}, {"TP_ID", ticketId}}, context, std::move(done));
}

void decideOrder(const QString &orderId, bool agree, const QString &remark, QObject *context, net::ReplyHandler done)
{
    // FAG travels as text, not as a JSON boolean: agreeing sends "1" and refusing sends "0". The
    // remark is sent in both cases, even when empty.
    sendTrain(QStringLiteral("Get_Check_Ops"), {{"ORDER_ID", orderId}, {"FAG", agree ? "1" : "0"}, {"CONTENT", remark}},
              context, std::move(done));
}

net::Result<TrainOrderDetail> readOrderDetail(const net::Reply &reply)
{
    net::Result<TrainOrderDetail> out;
    if (!net::meets(reply, kRetRule))
        return out;
    out.outcome = net::Outcome::Succeeded;
    TrainOrderDetail &detail = out.data;
    detail.order = reply.record<Train_OrderListModel>(QStringLiteral("Sys_Train_Order"));
    detail.check = reply.record<Train_OrderCheckModel>(QStringLiteral("Sys_Order_Check"));
    detail.passengers = reply.list<Train_PassengersModel>(QStringLiteral("Sys_Train_Passengers"));
    detail.isCheck = reply.retText(QStringLiteral("Is_Check")) == QLatin1String("1");
    if (detail.isCheck)
        detail.steps = reply.list<approInforModel>(QStringLiteral("Sys_Order_Check_Ex"));
    return out;
}

net::Result<std::monostate, OrderChange> readOrderChange(const net::Reply &reply)
{
    if (!net::meets(reply, kRetRule))
        return {OrderChange::Unanswered, QString(), {}};
    // Any text but "1", a missing one included, counts as a refusal. Content is passed on either
    // way.
    const bool accepted = reply.retText(QStringLiteral("Fag")) == QLatin1String("1");
    return {accepted ? OrderChange::Accepted : OrderChange::Refused, reply.retText(QStringLiteral("Content")), {}};
}

net::Result<PaymentPage, WebPayment> readWebPayment(const net::Reply &reply)
{
    if (!reply.isAnswered() || reply.fag() != QLatin1String("1"))
        return {};
    const QString address = reply.retText(QStringLiteral("RETVALUE"));
    // The top FAG only says that the request was handled; RET's own Fag says whether there is a
    // page. With "1" and "0", RETVALUE therefore goes into the message slot and the page stays
    // empty.
    if (reply.retText(QStringLiteral("Fag")) != QLatin1String("1"))
        return {WebPayment::Refused, address, {}};
    return {WebPayment::Ready, QString(), {address, reply.retText(QStringLiteral("CallbackUrl"))}};
}

net::Result<> readDecision(const net::Reply &reply)
{
    if (reply.isAnswered() && reply.fag() == QLatin1String("1"))
        return {net::Outcome::Succeeded, QString(), {}};
    return {net::Outcome::Failed, kDecisionFailed, {}};
}

} // namespace train
