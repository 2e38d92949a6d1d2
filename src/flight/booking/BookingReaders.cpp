/*
 * Turns raw booking replies into typed results: each reader tests the reply against an acceptance
 * rule and pulls out the part its caller needs. The rules differ in how they treat "Error" and in
 * which shapes of "RET" they take, so swapping one check for another changes which replies pass.
 * The readers keep no state between calls. Some failures return an empty Result, others one with a
 * message.
 */
#include "BookingReaders.h"

#include "ui/TextNumbers.h"

#include <QJsonArray>

namespace flightbooking {

namespace {

const net::Rule kSetUp{true, true, true};
// Only the middle flag differs from kSetUp; with it off, readSeatVerdict accepts a reply that
// carries an "Error".
const net::Rule kSetUpAnyError{true, false, true};

// Text in "RET": a filled dictionary or list, or a value that reads as text.
bool hasText(const QJsonValue &ret)
{
    if (ret.isObject())
        return !ret.toObject().isEmpty();
    if (ret.isArray())
        return !ret.toArray().isEmpty();
    // QJsonValue::toString() does not convert, so a number or a boolean yields an empty string and
    // counts as no text.
    return !(ret.isNull() || ret.isUndefined() || ret.toString().isEmpty());
}

// The result page's reading: a filled dictionary, or a value that reads as text.
bool resultAccepted(const net::Reply &reply)
{
    if (!reply.isAnswered() || !reply.fagIsOne() || !reply.errorIsEmpty())
        return false;
    // Unlike in hasText, a filled list fails here, because toString() on an array is empty.
    const QJsonValue ret = reply.ret();
    return ret.isObject() ? !ret.toObject().isEmpty()
                          : !(ret.isNull() || ret.isUndefined() || ret.toString().isEmpty());
}

bool confirmAccepted(const net::Reply &reply)
{
    return reply.isAnswered() && reply.fagIsOne() && hasText(reply.ret()) && reply.errorIsEmpty();
}

// When accepted is true but "RET" is no dictionary, toObject() gives an empty object, so a success
// does not promise that fields are present.
net::Result<QJsonObject> retWhen(bool accepted, const net::Reply &reply)
{
    if (!accepted)
        return {};
    return {net::Outcome::Succeeded, {}, reply.ret().toObject()};
}

} // namespace

net::Result<QJsonObject> readUser(const net::Reply &reply)
{
    return retWhen(net::meets(reply, kSetUp), reply);
}

net::Result<QJsonObject> readOrderSetUp(const net::Reply &reply)
{
    return retWhen(net::meets(reply, kSetUp), reply);
}

net::Result<int> readSeatVerdict(const net::Reply &reply)
{
    if (!net::meets(reply, kSetUpAnyError))
        return {};
    // Data that is no integer reads as 0, the same as a verdict of 0.
    return {net::Outcome::Succeeded, {}, reply.retData().toInt()};
}

net::Result<QList<AP_Sys_OrgModel>> readDepartments(const net::Reply &reply)
{
    const QList<AP_Sys_OrgModel> orgs = reply.list<AP_Sys_OrgModel>(QStringLiteral("Sys_Org"));
    if (!net::meets(reply, kSetUp) || orgs.isEmpty())
        return {};
    return {net::Outcome::Succeeded, {}, orgs};
}

net::Result<QJsonObject> readTravellerDepartment(const net::Reply &reply)
{
    return {net::meets(reply, kSetUp) ? net::Outcome::Succeeded : net::Outcome::Failed,
            {},
            reply.ret().toObject().value(QStringLiteral("Sys_Org")).toObject()};
}

net::Result<QList<AP_User_NameModel>> readCompanyTravellers(const net::Reply &reply)
{
    if (!net::meets(reply, kSetUp))
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data"))};
}

net::Result<> readOrderAdded(const net::Reply &reply)
{
    // Stricter than hasText: "RET" must be a filled dictionary. "DATA" must then read as a
    // non-zero integer, so " 12 " succeeds while "0", an empty text or "abc" gives the failure
    // message.
    const bool accepted = reply.isAnswered() && reply.fagIsOne() && reply.ret().isObject()
        && !reply.ret().toObject().isEmpty() && reply.errorIsEmpty();
    // A refusal ("DATA" 0) is reported like any other failure rather than passed over.
    if (accepted && reply.retData().trimmed().toInt() != 0)
        return {net::Outcome::Succeeded, {}, {}};
    return {net::Outcome::Failed, QStringLiteral("添加订单失败，请稍后重试！"), {}};
}

net::Result<QJsonObject> readSavedOrder(const net::Reply &reply)
{
    if (!reply.isAnswered() || !reply.fagIsOne() || !hasText(reply.ret()))
        return {net::Outcome::Failed, QStringLiteral("数据异常，请稍后重试！"), {}};
    return {net::Outcome::Succeeded, {}, reply.ret().toObject()};
}

net::Result<QStringList> readSimilarTrips(const net::Reply &reply)
{
    if (!confirmAccepted(reply))
        return {};
    // Splitting an empty text would give a list with one empty entry, which would count as a
    // similar trip; "A|B" gives two.
    const QString message = reply.retText(QStringLiteral("Message"));
    return {net::Outcome::Succeeded, {}, message.isEmpty() ? QStringList() : message.split(QLatin1Char('|'))};
}

net::Result<QString> readOrderSubmitted(const net::Reply &reply)
{
    // Missing levels turn into empty objects, so the chain needs no checks of its own. Going
    // through toVariant() lets "Fag" arrive as the number 1 or the text "1".
    const QJsonObject sysRet = reply.ret().toObject().value(QStringLiteral("Sys_Ret")).toObject();
    if (!confirmAccepted(reply) || ui::integerValue(sysRet.value(QStringLiteral("Fag")).toVariant().toString()) != 1)
        return {net::Outcome::Failed, QStringLiteral("添加失败，请稍候再试！"), {}};
    return {net::Outcome::Succeeded, {}, sysRet.value(QStringLiteral("RetContent")).toVariant().toString()};
}

net::Result<QList<AP_SccessfulModel>> readOrderList(const net::Reply &reply)
{
    const QList<AP_SccessfulModel> orders = reply.list<AP_SccessfulModel>(QStringLiteral("Sys_Order"));
    if (!resultAccepted(reply) || orders.isEmpty())
        return {};
    return {net::Outcome::Succeeded, {}, orders};
}

net::Result<std::monostate, CancelOutcome> readOrderCancelled(const net::Reply &reply)
{
    if (!resultAccepted(reply))
        return {CancelOutcome::Failed, QStringLiteral("取消失败！"), {}};
    // "DATA" that is no integer also becomes 0 and is reported as NotFound, not as Failed.
    if (reply.retData().toInt() == 0)
        return {CancelOutcome::NotFound, QStringLiteral("未查询到相关数据请核对后重试！"), {}};
    return {CancelOutcome::Cancelled, QStringLiteral("取消成功！"), {}};
}

} // namespace flightbooking
