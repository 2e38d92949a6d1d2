#pragma once

#include "net/Reply.h"

#include <QString>

class QObject;

// The operations on one created hotel order, on the hotel endpoint, each
// under the order's identifier as "ORDER_ID".
namespace hotel {

// Whether "Get_Order_Info" carries "Version" "2.0.0": the order detail
// sends it, the order-submitted page does not.
enum class OrderInfoVersion {
    None,
    Versioned,
};

// "Get_Order_Info" {"ORDER_ID"}.
void getOrderInfo(const QString &orderId, OrderInfoVersion version, QObject *context, net::ReplyHandler done);
// "Delete_Order_Info" {"ORDER_ID"}: cancels the order.
void deleteOrderInfo(const QString &orderId, QObject *context, net::ReplyHandler done);
// "Hotel_Check_Ops" {"ORDER_ID", "Yes_Or_No", "Check_Content"}: an approver's
// decision; yes sends "1", no "0".
void hotelCheckOps(const QString &orderId, bool yes, const QString &content, QObject *context, net::ReplyHandler done);

} // namespace hotel
