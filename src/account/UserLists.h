#pragma once

#include "ui/WholeList.h"

#include <QJsonArray>
#include <QObject>

// The signed-in user's own lists that the service keeps whole.
namespace account {

// "Get_Sys_User_NO_List": the user's identity documents, as "RET"."Sys_User_NO".
void loadCertificates(QObject *context, net::ReplyHandler done);
// "Save_Sys_User_NO": replaces them all; every element carries the user's "USER_ID".
void saveCertificates(const QJsonArray &list, QObject *context, net::ReplyHandler done);
// "Get_Sys_User_Mileage_List": the user's mileage cards, as "RET"."Sys_User_Mileage".
void loadMileageCards(QObject *context, net::ReplyHandler done);
// "Save_Sys_User_Mileage": replaces them all; every element carries the user's "UM_USERID".
void saveMileageCards(const QJsonArray &list, QObject *context, net::ReplyHandler done);

ui::WholeListOperations certificateList();
ui::WholeListOperations mileageCardList();

} // namespace account
