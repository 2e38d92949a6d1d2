#pragma once

#include "UserInformationModel.h"

#include "net/ReplyReading.h"

#include <QJsonArray>
#include <QString>

// What the account pages make of their replies.
namespace account {

// "Login_Ops": "DATA" "1" signs in. Without an answer "登录异常!"; a known
// refusal has its own title, an unknown one none. The user's "USER_UID"
// comes with every answer, signed in or not.
enum class SignInOutcome {
    Unanswered,
    SignedIn,
    Refused,
};
net::Result<QString, SignInOutcome> readSignIn(const net::Reply &reply);

// "Update_PassWord": "DATA" "1" changed it; "3", "0", "2" have their own
// texts; any other refusal the service's "Error" or "修改密码失败,请稍后重试".
net::Result<> readPasswordChange(const net::Reply &reply);

// "Get_Right_Code": sent when "FAG" is the text "1".
net::Result<> readResetCode(const net::Reply &reply);

// "Update_PassWordEx": without "FAG" "1" it failed (and the page leaves);
// with it, "DATA" "1" reset the password and any other "DATA" is the refusal
// to show ("重置密码失败,请重试!" when empty).
enum class ResetOutcome {
    Failed,
    Reset,
    Refused,
};
net::Result<std::monostate, ResetOutcome> readPasswordReset(const net::Reply &reply);

// "Get_User": the information in "RET", read even from a failed reply; only
// a network that is down counts as a failure.
net::Result<UserInformationModel> readUserInformation(const net::Reply &reply);

// "Save_Sys_User": the common reading, "提交异常,请重试" without the
// service's words; a saved reply whose "DATA" is not "1" is unconfirmed.
enum class SaveOutcome {
    Failed,
    Saved,
    Unconfirmed,
};
net::Result<std::monostate, SaveOutcome> readUserSaved(const net::Reply &reply);

// "Add_Sys_Suggerstion": the common reading, "提交异常!" without the service's words.
net::Result<> readSuggestionSent(const net::Reply &reply);

// The lists the service keeps whole: "RET".key on the common reading
// ("网络异常" without the service's words)...
net::Result<QJsonArray> readCertificates(const net::Reply &reply); // "Sys_User_NO"
net::Result<QJsonArray> readMileageCards(const net::Reply &reply); // "Sys_User_Mileage"
// ...and a save of them: the common reading, the page's fallback when the
// service gives no words (the network down too).
net::Result<> readListSaved(const net::Reply &reply, const QString &fallback);

} // namespace account
