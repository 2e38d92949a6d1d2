/*
 * Names each booking operation with its parameters and passes it through one local send, which
 * sets the endpoint, adds the version where asked and hands over to net::send. The functions
 * return nothing; the reply goes to done. Codes link the calls: the search code runs through
 * saving, checking and submitting, and listOrders takes the code that the submission returned.
 */
#include "BookingRequests.h"

namespace flightbooking {

namespace {

const QString kVersion = QStringLiteral("2.0.0");

// versioned is off by default, and op.version then keeps whatever net::Operation starts with. done
// is moved along, so it must not be used here after the call.
void send(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done,
          bool versioned = false)
{
    net::Operation op;
    op.endpoint = Endpoint::General;
    op.funName = funName;
    op.params = params;
    if (versioned)
        op.version = kVersion;
    net::send(op, context, std::move(done));
}

} // namespace

void getUser(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_User"), {}, context, std::move(done));
}

void getOrder(const QString &code, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Order"), {{"CODE", code}}, context, std::move(done), true);
}

void rightUserSeat(const QString &code, const QString &userIds, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Right_User_Seat"), {{"CODE", code}, {"USERIDS", userIds}}, context, std::move(done));
}

void getOrgData(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Org_Data"), {}, context, std::move(done));
}

void getOrgCheckData(const QString &orgId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Org_Check_Data"), {{"DATA", orgId}}, context, std::move(done));
}

void getPassengerData(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Passenger_Data"), {}, context, std::move(done));
}

void getOrgOfUserId(const QString &userId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Org_Of_UserID"), {{"USER_ID", userId}}, context, std::move(done));
}

void addOrder(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    // params go out unchanged, so the caller must have filled in the fields, the search code
    // included.
    send(QStringLiteral("Add_IBE_Data"), params, context, std::move(done), true);
}

void getSavedOrder(const QString &code, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Order_Data"), {{"DATA", code}}, context, std::move(done));
}

void similarTrips(const QString &code, QObject *context, net::ReplyHandler done)
{
    // The key is "Code" here but "CODE" in submitOrder and listOrders; JSON keys are
    // case-sensitive, so keep each spelling.
    send(QStringLiteral("ConKey_Right_Data"), {{"Code", code}}, context, std::move(done));
}

void submitOrder(const QString &code, bool privateTrip, QObject *context, net::ReplyHandler done)
{
    // "TYPE" is sent as a text, not as a number.
    send(QStringLiteral("Add_Order_Data"), {{"CODE", code}, {"TYPE", privateTrip ? "2" : "1"}}, context,
         std::move(done));
}

void listOrders(const QString &code, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Order_List"), {{"CODE", code}}, context, std::move(done));
}

void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Set_Cannel_Order"), {{"Order_ID", orderId}}, context, std::move(done));
}

} // namespace flightbooking
