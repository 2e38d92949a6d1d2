#pragma once

#include "AP_SccessfulModel.h"

#include "net/ReplyReading.h"
#include "pickers/AP_Sys_OrgModel.h"
#include "travellers/AP_User_NameModel.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// What the domestic flight booking makes of its replies. The set-up's rule:
// "FAG" 1, a "RET" that holds something and no "Error".
namespace flightbooking {

// "Get_User" and "Get_Order": "RET" for the set-up to map.
net::Result<QJsonObject> readUser(const net::Reply &reply);
net::Result<QJsonObject> readOrderSetUp(const net::Reply &reply);

// "Right_User_Seat": the cabin-limit verdict ("RET"."DATA" as a number);
// the verdict stands whatever "Error" says.
net::Result<int> readSeatVerdict(const net::Reply &reply);

// "Get_Org_Data": the departments; none at all is a failure too.
net::Result<QList<AP_Sys_OrgModel>> readDepartments(const net::Reply &reply);

// "Get_Org_Of_UserID": the traveller's department ("RET"."Sys_Org"), read
// from whatever came; succeeded on the set-up's rule.
net::Result<QJsonObject> readTravellerDepartment(const net::Reply &reply);

// "Get_Passenger_Data": the company's travellers.
net::Result<QList<AP_User_NameModel>> readCompanyTravellers(const net::Reply &reply);

// "Add_IBE_Data": saved on the set-up's rule with a filled dictionary, unless
// "DATA" is 0 (a refusal); "添加订单失败，请稍后重试！" otherwise.
net::Result<> readOrderAdded(const net::Reply &reply);

// "Get_Order_Data": the saved order's "RET" on "FAG" 1 and a "RET" with text
// ("Error" is not looked at); "数据异常，请稍后重试！" otherwise.
net::Result<QJsonObject> readSavedOrder(const net::Reply &reply);

// "ConKey_Right_Data": the similar trips ("RET"."Message" split at "|", none
// when empty); a failure lets the order go on unchecked.
net::Result<QStringList> readSimilarTrips(const net::Reply &reply);

// "Add_Order_Data": submitted when "RET"."Sys_Ret"."Fag" is 1 too; the data is
// "RetContent", the code of the orders made. "添加失败，请稍候再试！" otherwise.
net::Result<QString> readOrderSubmitted(const net::Reply &reply);

// "Get_Order_List": the orders made under "Sys_Order"; none is a failure.
net::Result<QList<AP_SccessfulModel>> readOrderList(const net::Reply &reply);

// "Set_Cannel_Order" from the result page: "DATA" 0 finds no such order.
enum class CancelOutcome {
    Failed,
    Cancelled,
    NotFound,
};
net::Result<std::monostate, CancelOutcome> readOrderCancelled(const net::Reply &reply);

} // namespace flightbooking
