#pragma once

#include "changeModel.h"
#include "changePayMModel.h"
#include "oldModel.h"
#include "refundModel.h"
#include "refundedModel.h"

#include "net/ReplyReading.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// What the flight order pages make of their replies ("Get_Order_Detail" is
// read by readOrderDetail, beside the order it reads).
namespace flightorders {

// "Get_Sign_Pay_DataList": the fees under "Sys_Sign" when "FAG" is the text "1".
net::Result<QList<changePayMModel>> readSignPayList(const net::Reply &reply);

// An application on the order: accepted, refused, or not now because the
// service's agent is already working on the order ("FAG" 2).
enum class Application {
    Failed,
    Accepted,
    Processing,
};
// "Set_Cannel_Order": cancelled when "RET"."DATA" is "1".
net::Result<std::monostate, Application> readCancel(const net::Reply &reply);
// "Add_Sign": a rebooking applied for when "FAG" is the text "1".
net::Result<std::monostate, Application> readSignApplication(const net::Reply &reply);
// "Add_Refound": a refund applied for when "FAG" is the text "1".
net::Result<std::monostate, Application> readRefundApplication(const net::Reply &reply);

// "SubMit_Check": decided when "FAG" is the text "1".
net::Result<> readCheckSubmitted(const net::Reply &reply);

// "Get_Sail_TGQ": the refund, change and endorsement rules of a segment when
// "RET" is a dictionary (each empty without its key).
struct SailRules
{
    QString refund;
    QString change;
    QString endorsement;
};
net::Result<SailRules> readSailRules(const net::Reply &reply);

// The payment operations: without "FAG" "1" "未查询到相关数据!"; a "RET"."Fag"
// other than "1" is a refusal whose words are in "RETVALUE"; otherwise
// "RETVALUE" is the page to open and "CallbackUrl" where it returns.
enum class Payment {
    Failed,
    Ready,
    Refused,
};
struct PaymentPage
{
    QString address;
    QString callback;
};
net::Result<PaymentPage, Payment> readPayment(const net::Reply &reply);

// "Get_Sign_DataList_Ex": the flight before rebooking and the applications,
// when "FAG" is the text "1".
struct PassengerSigns
{
    std::optional<oldModel> before;
    QList<changeModel> applications;
};
net::Result<PassengerSigns> readPassengerSigns(const net::Reply &reply);

// "Get_Refound_DataList", read from whatever came: "IsNew" "1" with a list
// is a new application ("Sys_Refound_Apply"); "0" with a list lists the
// refunds done. Succeeded means the list was there.
struct PassengerRefunds
{
    std::optional<QJsonArray> passengers; // "Sys_Refound_Passengers"
    QString isNew;
    std::optional<refundModel> application;
    QList<refundedModel> refunded;
};
net::Result<PassengerRefunds> readPassengerRefunds(const net::Reply &reply);

} // namespace flightorders
