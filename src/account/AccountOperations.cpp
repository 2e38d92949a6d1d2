/*
 * Turns each account action into an operation name with JSON parameters and passes it to net::send
 * together with the caller's context and reply handler. Actions of a signed-in user share one
 * helper, and the list saves go through another that first stamps the user's id on the elements.
 * Sign-in and the two reset steps build the operation by hand, because they have to mark it as not
 * signed in. Nothing here interprets a reply; that is left to the handler.
 */
#include "AccountOperations.h"

#include "net/CodeModel.h"
#include "net/DataBase.h"

namespace account {

namespace {

// Fixes the endpoint for the signed-in operations, so the functions below name just the operation
// and its parameters.
void sendSignedIn(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, funName, params, context, std::move(done));
}

// The password reset runs before anyone signs in: Right_ID carries what the user typed.
void sendAs(const QString &rightId, const QString &funName, const QJsonObject &params, QObject *context,
            net::ReplyHandler done)
{
    // With no signed-in user to take an identity from, the caller picks it: askResetCode passes
    // the mobile, resetPassword the customer number.
    net::Operation operation;
    operation.funName = funName;
    operation.params = params;
    operation.signedIn = false;
    operation.rightId = rightId;
    net::send(operation, context, std::move(done));
}

// Each element is stamped with the signed-in user under userKey.
void saveWholeList(const QString &funName, const QString &listKey, const QString &userKey, const QJsonArray &list,
                   QObject *context, net::ReplyHandler done)
{
    // Without a stored user id the list is still sent, with an empty string under userKey.
    const QString userId = DataBase().senderWithOpenRight_ID().value_or(QString());
    QJsonArray stamped;
    // Works on copies, so the caller's list stays as it was. insert() replaces a value already
    // under userKey: with user id "7", {"USER_ID": "3", "X": 1} becomes {"USER_ID": "7", "X": 1}.
    // An element that is not an object turns into one holding just the user id.
    for (const QJsonValue &element : list) {
        QJsonObject withUser = element.toObject();
        withUser.insert(userKey, userId);
        stamped.append(withUser);
    }
    // An empty list is sent as an empty array, not skipped. As the save replaces the whole list,
    // that asks for every entry to be removed.
    sendSignedIn(funName, {{listKey, stamped}}, context, std::move(done));
}

} // namespace

void signIn(const loginModel &login, QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.funName = QStringLiteral("Login_Ops");
    operation.params = login.toDictionary();
    // Marked as not signed in like the reset operations, but with rightId left at its default; the
    // typed login travels in the parameters.
    operation.signedIn = false;
    net::send(operation, context, std::move(done));
}

void signOut(QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Exit_System"), {}, context, std::move(done));
}

void changePassword(const QString &oldPassword, const QString &newPassword, QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Update_PassWord"),
                 {{QStringLiteral("O_PW"), oldPassword}, {QStringLiteral("N_PW"), newPassword}}, context,
                 std::move(done));
}

void askResetCode(const QString &mobile, QObject *context, net::ReplyHandler done)
{
    sendAs(mobile, QStringLiteral("Get_Right_Code"), {{QStringLiteral("DATA"), mobile}}, context, std::move(done));
}

void resetPassword(const QString &customerNumber, const QString &mobile, const QString &code,
                   const QString &newPassword, QObject *context, net::ReplyHandler done)
{
    // The customer number goes out twice, as the identity of the request and under "CODE". The
    // mobile that served as identity for askResetCode is an ordinary parameter here.
    sendAs(customerNumber, QStringLiteral("Update_PassWordEx"),
           {{QStringLiteral("PW"), newPassword},
            {QStringLiteral("CODE"), customerNumber},
            {QStringLiteral("PHONE"), mobile},
            {QStringLiteral("RIGHT_NO"), code}},
           context, std::move(done));
}

void userInformation(QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Get_User"), {}, context, std::move(done));
}

void saveUser(const QJsonObject &user, QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Save_Sys_User"), {{QStringLiteral("Sys_User"), user}}, context, std::move(done));
}

void sendSuggestion(const QJsonObject &suggestion, QObject *context, net::ReplyHandler done)
{
    // The suggestion's keys are the parameters themselves, while saveUser wraps its record under
    // "Sys_User".
    sendSignedIn(QStringLiteral("Add_Sys_Suggerstion"), suggestion, context, std::move(done));
}

void loadCertificates(QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Get_Sys_User_NO_List"), {}, context, std::move(done));
}

void saveCertificates(const QJsonArray &list, QObject *context, net::ReplyHandler done)
{
    // Certificates keep the owner under "USER_ID" and mileage cards under "UM_USERID", so the two
    // saves can't share one key.
    saveWholeList(QStringLiteral("Save_Sys_User_NO"), QStringLiteral("Sys_User_NO"), QStringLiteral("USER_ID"), list,
                  context, std::move(done));
}

void loadMileageCards(QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Get_Sys_User_Mileage_List"), {}, context, std::move(done));
}

void saveMileageCards(const QJsonArray &list, QObject *context, net::ReplyHandler done)
{
    saveWholeList(QStringLiteral("Save_Sys_User_Mileage"), QStringLiteral("Sys_User_Mileage"),
                  QStringLiteral("UM_USERID"), list, context, std::move(done));
}

} // namespace account
