#pragma once

#include "CurrentUserinformationModel.h"
#include "Sys_InternationalApply.h"
#include "Sys_International_Passengers.h"

#include "travellers/Sys_User_NOModel.h"

#include "net/Reply.h"

#include <QList>
#include <QString>

#include <optional>

// What each page of the international application reads of its replies.
namespace intl {

// "Get_User": the user, the first document and the department; nothing
// unless "FAG" reads 1.
struct SignedInUser
{
    CurrentUserinformationModel user;
    std::optional<Sys_User_NOModel> firstDocument;
    QString orgName;
    QString orgId;
};
std::optional<SignedInUser> readCurrentUser(const net::Reply &reply);

// "Add_Order_Data": the new application's identifier, or the form's one message.
inline const QString kSubmitFailed = QStringLiteral("申请失败，请重试！");
struct Submitted
{
    bool accepted = false;
    QString id;
};
Submitted readSubmitted(const net::Reply &reply);

// "Get_Order_Detail": the application (one record, absent when the reply
// holds none) and its travellers. The detail page reads it whatever "FAG" says.
struct ApplicationDetail
{
    std::optional<Sys_InternationalApply> apply;
    QList<Sys_International_Passengers> passengers;
};
ApplicationDetail readDetail(const net::Reply &reply);

// The submitted page's reading of "Get_Order_Detail": the detail on "FAG" 1;
// else the message, and whether the page turns to its empty state.
inline const QString kSubmittedPageTrouble = QStringLiteral("网络异常请稍后重试！！");
struct SubmittedDetail
{
    std::optional<ApplicationDetail> detail;
    QString message;
    bool empty = false;
};
SubmittedDetail readSubmittedDetail(const net::Reply &reply);

// "Get_Order_DataList": a page of applications with their travellers and the
// total, "Record_Count" as a number or a text (0 when absent). Nothing when
// the reply has no "RET".
struct ApplicationPage
{
    int total = 0;
    QList<Sys_InternationalApply> applications;
};
std::optional<ApplicationPage> readApplicationPage(const net::Reply &reply);
// What the list says of a page it could not read: the service's "Error", else "网络异常".
QString applicationPageTrouble(const net::Reply &reply);

} // namespace intl
