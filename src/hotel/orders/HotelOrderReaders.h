#pragma once

#include "Hotel_OrderModel.h"
#include "OrdModel.h"

#include "hotel/search/People_Model.h"
#include "hotel/search/PriceDay_Model.h"
#include "net/ReplyReading.h"
#include "pickers/Sys_OrderCheckExModel.h"
#include "pickers/Sys_Order_Check_Model.h"

#include <QList>
#include <QString>

#include <optional>

// What the hotel order pages make of the replies of one created order. The
// order detail and the order-submitted page send the same operations but
// each reads them by its own rule.
namespace hotel {

// One "Get_Order_Info" as the order detail shows it; without "Hotel_Order"
// there is no order.
struct HotelOrderInfo
{
    std::optional<Hotel_OrderModel> order;
    QString isCheck; // "Is_Check": non-zero when the order goes through approval
    QList<PriceDay_Model> nights;
    std::optional<Sys_Order_Check_Model> check;
    QList<Sys_OrderCheckExModel> steps;
    QList<People_Model> guests;
};

// The detail reads any answer with an empty "Error" ("FAG" unread); anything
// else is "网络异常，请稍后重试".
net::Result<HotelOrderInfo> readOrderInfo(const net::Reply &reply);

// The order-submitted page wants "FAG" 1, "RET" with content and an empty
// "Error"; anything else is "网络异常，请稍后重试".
net::Result<OrdModel> readSubmittedOrder(const net::Reply &reply);

// "Delete_Order_Info" on the detail: any answer with an empty "Error" is
// confirmed (message "RET"."DATA"), cancelled only with "FAG" 1 (a "2" is the
// provider's refusal); else "网络异常，请稍后重试".
struct CancelAnswer
{
    bool cancelled = false;
};
net::Result<CancelAnswer> readCancel(const net::Reply &reply);

// "Delete_Order_Info" on the order-submitted page: cancelled with "FAG" 1,
// "RET" with content and an empty "Error" (message "RET"."DATA"); else
// "取消失败,请稍后重试！".
net::Result<> readSubmittedCancel(const net::Reply &reply);

// "Hotel_Check_Ops": decided with an empty "Error" and a non-zero "RET"."DATA"
// ("审批成功"); anything else "审批失败,请重试" ("FAG" unread).
net::Result<> readCheckOps(const net::Reply &reply);

} // namespace hotel
