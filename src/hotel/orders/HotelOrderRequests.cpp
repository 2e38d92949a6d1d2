/*
 * Builds and sends the service calls for one existing hotel order. Each function puts the order
 * identifier into the parameters through the same helper and hands the reply handler on to
 * net::send, so replies are not interpreted here.
 */
#include "HotelOrderRequests.h"

namespace hotel {

namespace {

QJsonObject orderParams(const QString &orderId)
{
    return {{QStringLiteral("ORDER_ID"), orderId}};
}

} // namespace

void getOrderInfo(const QString &orderId, OrderInfoVersion version, QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.endpoint = Endpoint::Hotel;
    operation.funName = QStringLiteral("Get_Order_Info");
    operation.params = orderParams(orderId);
    // The version is left untouched for OrderInfoVersion::None. This optional field is why the
    // call fills a net::Operation instead of using the shorter send.
    if (version == OrderInfoVersion::Versioned)
        operation.version = QStringLiteral("2.0.0");
    net::send(operation, context, std::move(done));
}

void deleteOrderInfo(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Hotel, QStringLiteral("Delete_Order_Info"), orderParams(orderId), context, std::move(done));
}

void hotelCheckOps(const QString &orderId, bool yes, const QString &content, QObject *context, net::ReplyHandler done)
{
    QJsonObject params = orderParams(orderId);
    params.insert(QStringLiteral("Yes_Or_No"), yes ? QStringLiteral("1") : QStringLiteral("0"));
    params.insert(QStringLiteral("Check_Content"), content);
    net::send(Endpoint::Hotel, QStringLiteral("Hotel_Check_Ops"), params, context, std::move(done));
}

} // namespace hotel
