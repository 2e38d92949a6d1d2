#pragma once

#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class loginModel;

// The operations the account pages send, all on the general endpoint.
namespace account {

// "Login_Ops" without a signed-in user; Params CODE, NAME, PW (and TYPE when set).
void signIn(const loginModel &login, QObject *context, net::ReplyHandler done);
// "Exit_System".
void signOut(QObject *context, net::ReplyHandler done);
// "Update_PassWord" with {"O_PW", "N_PW"}.
void changePassword(const QString &oldPassword, const QString &newPassword, QObject *context, net::ReplyHandler done);
// "Get_Right_Code": a reset code sent to the mobile; Right_ID is the mobile itself.
void askResetCode(const QString &mobile, QObject *context, net::ReplyHandler done);
// "Update_PassWordEx" with {"PW", "CODE", "PHONE", "RIGHT_NO"}; Right_ID is the customer number.
void resetPassword(const QString &customerNumber, const QString &mobile, const QString &code,
                   const QString &newPassword, QObject *context, net::ReplyHandler done);

// "Get_User": the user, the department, the documents and mileage cards.
void userInformation(QObject *context, net::ReplyHandler done);
// "Save_Sys_User" with {"Sys_User": user}.
void saveUser(const QJsonObject &user, QObject *context, net::ReplyHandler done);
// "Add_Sys_Suggerstion" with the suggestion's keys.
void sendSuggestion(const QJsonObject &suggestion, QObject *context, net::ReplyHandler done);

// The user's lists the service keeps whole: each save replaces all of it.
// "Get_Sys_User_NO_List": the user's identity documents, as "RET"."Sys_User_NO".
void loadCertificates(QObject *context, net::ReplyHandler done);
// "Save_Sys_User_NO": replaces them all; every element carries the user's "USER_ID".
void saveCertificates(const QJsonArray &list, QObject *context, net::ReplyHandler done);
// "Get_Sys_User_Mileage_List": the user's mileage cards, as "RET"."Sys_User_Mileage".
void loadMileageCards(QObject *context, net::ReplyHandler done);
// "Save_Sys_User_Mileage": replaces them all; every element carries the user's "UM_USERID".
void saveMileageCards(const QJsonArray &list, QObject *context, net::ReplyHandler done);

} // namespace account
