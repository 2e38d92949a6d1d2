/*
 * Sends the operations of the order and approval lists through net::send, choosing endpoint,
 * operation name and parameters for each. The three order lists take their parameters ready made,
 * page keys included, while the approval and rebooked lists build theirs with page(). The reply
 * goes to done, which is moved along and not kept here.
 */
#include "OrderRequests.h"

namespace orders {

namespace {

// Both numbers are sent as text: page(3) gives "3" and "10".
QJsonObject page(int pageIndex)
{
    return {{QStringLiteral("Page_Index"), QString::number(pageIndex)},
            {QStringLiteral("Page_Count"), QString::number(PageCount)}};
}

} // namespace

void getFlightOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, QStringLiteral("Get_Order_DataList"), params, context, std::move(done));
}

void getHotelOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Hotel, QStringLiteral("Get_My_DataList"), params, context, std::move(done));
}

void getTrainOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Train, QStringLiteral("Get_Order_DataList"), params, context, std::move(done));
}

void payTrainOrder(const QString &trainOrderId, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Train, QStringLiteral("Pay_Order_Data"), {{QStringLiteral("DATA"), trainOrderId}}, context,
              std::move(done));
}

void getFlightApprovals(bool approved, int pageIndex, QObject *context, net::ReplyHandler done)
{
    // The two states are separate operations with the same parameters.
    net::send(Endpoint::General,
              approved ? QStringLiteral("Get_Check_OK_DataList") : QStringLiteral("Get_Check_DataList"),
              page(pageIndex), context, std::move(done));
}

void getHotelApprovals(bool approved, int pageIndex, QObject *context, net::ReplyHandler done)
{
    // Here one operation serves both states, so approved changes a parameter and not the name. The
    // null QString values below become empty JSON strings, which keeps their keys in the request.
    QJsonObject params = page(pageIndex);
    params.insert(QStringLiteral("ORDER_FAG"), approved ? QStringLiteral("2") : QStringLiteral("1"));
    // Filters this list always leaves empty.
    for (const char *key : {"ORDER_ID", "IN_NAME", "IN_DATE", "CITY_NAME", "HOTEL_NAME", "ORDER_STATES"})
        params.insert(QString::fromLatin1(key), QString());
    net::send(Endpoint::Hotel, QStringLiteral("Get_Check_DataList"), params, context, std::move(done));
}

void getRebookedUnpaid(int pageIndex, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, QStringLiteral("Get_Sign_DataList_For_Sign"), page(pageIndex), context,
              std::move(done));
}

} // namespace orders
