/*
 * Turns service replies into typed results for the pages. Each reader first applies its own test
 * of what counts as an answer, since the operations differ in how they report failure, and then
 * fills in the data. The two detail readers share detailOf and differ just in that test and in the
 * messages they give.
 */
#include "IntlReaders.h"

namespace intl {

namespace {

// Read from "RET" whatever "FAG" says; a reply without one has none.
ApplicationDetail detailOf(const net::Reply &reply)
{
    ApplicationDetail out;
    const QJsonValue apply = reply.ret().toObject().value(QStringLiteral("Sys_InternationalApply"));
    // The raw value is checked first, so a missing or null application leaves apply without a
    // value.
    if (apply.isObject())
        out.apply = reply.record<Sys_InternationalApply>(QStringLiteral("Sys_InternationalApply"));
    out.passengers = reply.list<Sys_International_Passengers>(QStringLiteral("Sys_International_Passengers"));
    return out;
}

} // namespace

net::Result<SignedInUser> readCurrentUser(const net::Reply &reply)
{
    net::Result<SignedInUser> out;
    // Unlike readSubmitted, which keeps the default conditions, this does not ask for an empty
    // "Error".
    if (!net::meets(reply, {.fagOne = true, .errorEmpty = false}))
        return out;
    out.outcome = net::Outcome::Succeeded;
    SignedInUser &user = out.data;
    user.user = reply.record<CurrentUserinformationModel>(QStringLiteral("Sys_User"));
    const QList<Sys_User_NOModel> documents = reply.list<Sys_User_NOModel>(QStringLiteral("Sys_User_NO"));
    if (!documents.isEmpty())
        user.firstDocument = documents.first();
    // A missing department needs no branch: toObject() then gives an empty object, and the two
    // look-ups find nothing.
    const QJsonObject org = reply.ret().toObject().value(QStringLiteral("Sys_Org")).toObject();
    user.orgName = net::textOf(org.value(QStringLiteral("O_NAME")));
    user.orgId = net::textOf(org.value(QStringLiteral("O_ID")));
    return out;
}

net::Result<QString> readSubmitted(const net::Reply &reply)
{
    // The form's fixed message is used even when the reply brings an "Error" of its own.
    if (!net::meets(reply, {}))
        return {net::Outcome::Failed, kSubmitFailed, {}};
    return {net::Outcome::Succeeded, QString(), reply.retData()};
}

net::Result<ApplicationDetail> readDetail(const net::Reply &reply)
{
    if (!reply.isAnswered())
        return {};
    return {net::Outcome::Succeeded, QString(), detailOf(reply)};
}

net::Result<ApplicationDetail, SubmittedLoad> readSubmittedDetail(const net::Reply &reply)
{
    // Tested before the "Error" text, so a reply with "FAG" 1 loads even if it carries one; the
    // text only separates a refusal from other trouble.
    if (net::meets(reply, {.fagOne = true, .errorEmpty = false}))
        return {SubmittedLoad::Loaded, QString(), detailOf(reply)};
    const QString error = reply.errorOr(QString());
    if (!error.isEmpty())
        return {SubmittedLoad::Refused, error, {}};
    return {SubmittedLoad::Trouble, kSubmittedPageTrouble, {}};
}

net::Result<ApplicationPage> readApplicationPage(const net::Reply &reply)
{
    net::Result<ApplicationPage> out;
    // Any "RET" is a page, whatever "FAG" says; an unanswered reply has none.
    if (reply.ret().isUndefined()) {
        out.message = reply.errorOr(QStringLiteral("网络异常"));
        return out;
    }
    // A "RET" that is null also comes this far; it reads as an empty object, so the total is 0.
    out.outcome = net::Outcome::Succeeded;
    out.data.total = int(net::integerOf(reply.ret().toObject().value(QStringLiteral("Record_Count"))));
    out.data.applications = reply.list<Sys_InternationalApply>(QStringLiteral("Sys_InternationalApply"));
    return out;
}

} // namespace intl
