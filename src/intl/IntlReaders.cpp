#include "IntlReaders.h"

namespace intl {

namespace {

bool fagIsOne(const net::Reply &reply)
{
    return reply.isAnswered() && reply.fag().trimmed().toInt() == 1;
}

bool hasRet(const net::Reply &reply)
{
    return reply.isAnswered() && reply.dictionary().contains(QStringLiteral("RET"));
}

} // namespace

std::optional<SignedInUser> readCurrentUser(const net::Reply &reply)
{
    if (!fagIsOne(reply))
        return std::nullopt;
    SignedInUser out;
    out.user = reply.record<CurrentUserinformationModel>(QStringLiteral("Sys_User"));
    const QList<Sys_User_NOModel> documents = reply.list<Sys_User_NOModel>(QStringLiteral("Sys_User_NO"));
    if (!documents.isEmpty())
        out.firstDocument = documents.first();
    const QJsonObject org = reply.ret().toObject().value(QStringLiteral("Sys_Org")).toObject();
    out.orgName = net::textOf(org.value(QStringLiteral("O_NAME")));
    out.orgId = net::textOf(org.value(QStringLiteral("O_ID")));
    return out;
}

Submitted readSubmitted(const net::Reply &reply)
{
    if (!reply.succeeded())
        return {};
    return {true, reply.retData()};
}

ApplicationDetail readDetail(const net::Reply &reply)
{
    ApplicationDetail out;
    if (!hasRet(reply))
        return out;
    const QJsonValue apply = reply.ret().toObject().value(QStringLiteral("Sys_InternationalApply"));
    if (apply.isObject())
        out.apply = reply.record<Sys_InternationalApply>(QStringLiteral("Sys_InternationalApply"));
    out.passengers = reply.list<Sys_International_Passengers>(QStringLiteral("Sys_International_Passengers"));
    return out;
}

SubmittedDetail readSubmittedDetail(const net::Reply &reply)
{
    SubmittedDetail out;
    if (fagIsOne(reply)) {
        out.detail = readDetail(reply);
        return out;
    }
    out.message = reply.isAnswered() ? reply.error() : QString();
    if (out.message.isEmpty()) {
        out.message = kSubmittedPageTrouble;
        out.empty = true;
    }
    return out;
}

std::optional<ApplicationPage> readApplicationPage(const net::Reply &reply)
{
    if (!hasRet(reply))
        return std::nullopt;
    ApplicationPage page;
    page.total = int(net::integerOf(reply.ret().toObject().value(QStringLiteral("Record_Count"))));
    page.applications = reply.list<Sys_InternationalApply>(QStringLiteral("Sys_InternationalApply"));
    return page;
}

QString applicationPageTrouble(const net::Reply &reply)
{
    return reply.isAnswered() ? reply.errorOr(QStringLiteral("网络异常")) : QStringLiteral("网络异常");
}

} // namespace intl
