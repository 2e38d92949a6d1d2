#include "AccountOperations.h"

#include "net/CodeModel.h"

namespace account {

namespace {

void sendSignedIn(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.funName = funName;
    operation.params = params;
    net::send(operation, context, std::move(done));
}

// The password reset runs before anyone signs in: Right_ID carries what the user typed.
void sendAs(const QString &rightId, const QString &funName, const QJsonObject &params, QObject *context,
            net::ReplyHandler done)
{
    net::Operation operation;
    operation.funName = funName;
    operation.params = params;
    operation.signedIn = false;
    operation.rightId = rightId;
    net::send(operation, context, std::move(done));
}

} // namespace

void signIn(const loginModel &login, QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.funName = QStringLiteral("Login_Ops");
    operation.params = login.toDictionary();
    operation.signedIn = false;
    net::send(operation, context, std::move(done));
}

void signOut(QObject *context, net::ReplyHandler done)
{
    sendSignedIn(QStringLiteral("Exit_System"), {}, context, std::move(done));
}

void changePassword(const QString &oldPassword, const QString &newPassword, QObject *context,
                    net::ReplyHandler done)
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
    sendSignedIn(QStringLiteral("Add_Sys_Suggerstion"), suggestion, context, std::move(done));
}

} // namespace account
