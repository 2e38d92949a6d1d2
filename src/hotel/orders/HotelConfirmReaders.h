#pragma once

#include "HotelConfirmVariant.h"
#include "Hotel_OrderModel.h"

#include "hotel/booking/Hotel_UserModel.h"
#include "net/ReplyReading.h"
#include "pickers/Check_ExModel.h"

#include <QList>
#include <QString>

// What the confirm pages make of their two replies.
namespace hotel {

// The cached order as the service gives it back.
struct CachedOrder
{
    Hotel_OrderModel order; // all empty without "Hotel_Order"
    QList<Hotel_UserModel> guests;
    QList<Check_ExModel> steps;
    QString orgName;      // "Sys_Order_Check"."CHECK_ORG_NAME"
    QString checkContent; // "Sys_Order_Check"."CHECK_CONTENT": the message to the approver
};

// Loaded with an empty "Error" and a "RET" with content, the agreement page
// also wanting "FAG" 1. A failure is silent: the page shows its failure view.
net::Result<CachedOrder> readCachedOrder(const net::Reply &reply, const ConfirmVariant &variant);

// Created with "FAG" 1; the data is "RET"."DATA", the new order's HO_GUID.
// Anything else says why: "RET"."DATA", else "Error", else
// "添加订单失败，请稍后重试！"; "网络异常，请稍后重试" without an answer.
net::Result<QString> readCreatedOrder(const net::Reply &reply);

} // namespace hotel
