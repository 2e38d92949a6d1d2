#pragma once

#include "CurrentUserinformationModel.h"
#include "Sys_InternationalApply.h"
#include "Sys_International_Passengers.h"

#include "travellers/Sys_User_NOModel.h"

#include "net/Reply.h"
#include "net/ReplyReading.h"

#include <QList>
#include <QString>

#include <optional>

// What each page of the international application reads of its replies.
namespace intl {

// "Get_User": the user, the first document and the department; a failure
// unless "FAG" reads 1, and the form says nothing of it.
struct SignedInUser
{
    CurrentUserinformationModel user;
    std::optional<Sys_User_NOModel> firstDocument;
    QString orgName;
    QString orgId;
};
net::Result<SignedInUser> readCurrentUser(const net::Reply &reply);

// "Add_Order_Data": the new application's identifier on "FAG" 1 without an
// "Error"; else the form's one message.
inline const QString kSubmitFailed = QStringLiteral("申请失败，请重试！");
net::Result<QString> readSubmitted(const net::Reply &reply);

// "Get_Order_Detail": the application (one record, absent when the reply
// holds none) and its travellers. The detail page reads any answer whatever
// "FAG" says; only no answer at all fails.
struct ApplicationDetail
{
    std::optional<Sys_InternationalApply> apply;
    QList<Sys_International_Passengers> passengers;
};
net::Result<ApplicationDetail> readDetail(const net::Reply &reply);

// The submitted page's reading of "Get_Order_Detail": the detail on "FAG" 1;
// a refusal with the service's "Error"; anything else its own message, and
// the page turns to its empty state.
inline const QString kSubmittedPageTrouble = QStringLiteral("网络异常请稍后重试！！");
enum class SubmittedLoad {
    Trouble,
    Refused,
    Loaded,
};
net::Result<ApplicationDetail, SubmittedLoad> readSubmittedDetail(const net::Reply &reply);

// "Get_Order_DataList": a page of applications with their travellers and the
// total, "Record_Count" as a number or a text (0 when absent). A reply without
// "RET" fails with the service's "Error", else "网络异常".
struct ApplicationPage
{
    int total = 0;
    QList<Sys_InternationalApply> applications;
};
net::Result<ApplicationPage> readApplicationPage(const net::Reply &reply);

} // namespace intl
