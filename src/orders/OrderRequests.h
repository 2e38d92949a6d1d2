#pragma once

#include "net/Reply.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The operations of the order and approval lists. No "Version"; every
// parameter value is text.
namespace orders {

// "Get_Order_DataList" on the general endpoint; params are the list's keys
// with "Page_Index" and "Page_Count".
void getFlightOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done);
// "Get_My_DataList" on the hotel endpoint.
void getHotelOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done);
// "Get_Order_DataList" on the train endpoint.
void getTrainOrders(const QJsonObject &params, QObject *context, net::ReplyHandler done);
// "Pay_Order_Data" on the train endpoint: pays the order from the company's prepaid account.
void payTrainOrder(const QString &trainOrderId, QObject *context, net::ReplyHandler done);

// "Get_Check_DataList" (pending) or "Get_Check_OK_DataList" (approved) on the general endpoint.
void getFlightApprovals(bool approved, int pageIndex, QObject *context, net::ReplyHandler done);
// "Get_Check_DataList" on the hotel endpoint, "ORDER_FAG" "1" pending or "2" approved.
void getHotelApprovals(bool approved, int pageIndex, QObject *context, net::ReplyHandler done);

// "Get_Sign_DataList_For_Sign" on the general endpoint.
void getRebookedUnpaid(int pageIndex, QObject *context, net::ReplyHandler done);

// The page size of every paged list.
constexpr int PageCount = 10;

} // namespace orders
