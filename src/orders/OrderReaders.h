#pragma once

#include "net/ReplyReading.h"

#include <QJsonObject>

// What the order and approval lists make of their replies.
namespace orders {

// A page of any order or approval list ("Get_Order_DataList",
// "Get_My_DataList", "Get_Check_DataList", "Get_Check_OK_DataList",
// "Get_Sign_DataList_For_Sign"): an answer with a "RET", whatever "FAG"
// says; a "RET" that is no dictionary holds no records (an empty page).
// Without an answer or a "RET", the service's "Error", else "网络异常".
net::Result<QJsonObject> readOrderPage(const net::Reply &reply);

// "Pay_Order_Data": without an answer holding a dictionary "未知错误,请重试!";
// otherwise the service's "Content" is shown and "Fag" "1" paid the order.
enum class TrainPayment {
    Failed,
    Paid,
    NotPaid,
};
net::Result<std::monostate, TrainPayment> readTrainPayment(const net::Reply &reply);

} // namespace orders
