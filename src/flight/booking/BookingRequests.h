#pragma once

#include "net/Reply.h"

#include <QJsonObject>
#include <QString>

class QObject;

// The operations of the domestic flight booking, all on the general endpoint.
// Only "Get_Order" and "Add_IBE_Data" carry "Version" "2.0.0".
namespace flightbooking {

// "Get_User" {}: the signed-in user, "RET"."Sys_User_NO" and "RET"."Sys_User".
void getUser(QObject *context, net::ReplyHandler done);

// "Get_Order" {"CODE"}: the order set-up of the search code.
void getOrder(const QString &code, QObject *context, net::ReplyHandler done);

// "Right_User_Seat" {"CODE","USERIDS"}: "RET"."DATA" is the cabin-limit verdict.
void rightUserSeat(const QString &code, const QString &userIds, QObject *context, net::ReplyHandler done);

// "Get_Org_Data" {}: the company's departments.
void getOrgData(QObject *context, net::ReplyHandler done);

// "Get_Org_Check_Data" {"DATA": department or ""}: its approvers.
void getOrgCheckData(const QString &orgId, QObject *context, net::ReplyHandler done);

// "Get_Passenger_Data" {}: the company's travellers.
void getPassengerData(QObject *context, net::ReplyHandler done);

// "Get_Org_Of_UserID" {"USER_ID"}: one traveller's department.
void getOrgOfUserId(const QString &userId, QObject *context, net::ReplyHandler done);

// "Add_IBE_Data": saves the order under the search code; "RET"."DATA" 0 is a refusal.
void addOrder(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Get_Order_Data" {"DATA": CODE}: the saved order.
void getSavedOrder(const QString &code, QObject *context, net::ReplyHandler done);

// "ConKey_Right_Data" {"Code": CODE}: similar trips of the same travellers.
void similarTrips(const QString &code, QObject *context, net::ReplyHandler done);

// "Add_Order_Data" {"CODE","TYPE"}: "TYPE" "2" private, "1" business trip.
void submitOrder(const QString &code, bool privateTrip, QObject *context, net::ReplyHandler done);

// "Get_Order_List" {"CODE": the submission's "RetContent"}.
void listOrders(const QString &code, QObject *context, net::ReplyHandler done);

// "Set_Cannel_Order" {"Order_ID"}: "RET"."DATA" 0 when no such order.
void cancelOrder(const QString &orderId, QObject *context, net::ReplyHandler done);

} // namespace flightbooking
