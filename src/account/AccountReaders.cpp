/*
 * Converts raw service replies into an outcome, a text to show and, where there is one, a value.
 * Lists, list saves and suggestions rely on the common reading, while sign-in, password and user
 * replies add their own tests on the status fields. Those tests run in order and the first match
 * decides, so moving one can change the text the user sees. The functions keep no state between
 * calls apart from constant text tables.
 */
#include "AccountReaders.h"

#include "SysUserModel.h"

#include <QHash>

namespace account {

namespace {

// The array is read from the reply only on success, and a missing key gives an empty array. An
// empty list alone therefore doesn't tell whether the read failed; the outcome does.
net::Result<QJsonArray> wholeList(const net::Reply &reply, const QString &key)
{
    const net::Result<> read = net::commonResult(reply, QStringLiteral("网络异常"), QStringLiteral("网络异常"));
    return {read.outcome, read.message, read.succeeded() ? reply.ret().toObject().value(key).toArray() : QJsonArray()};
}

// "Sys_User" comes as one record or as a list holding it.
QString userUid(const net::Reply &reply)
{
    const QJsonValue user = reply.ret().toObject().value(QStringLiteral("Sys_User"));
    // An empty list is no special case: at(0) gives an undefined value, which becomes an empty
    // object, and the record is then read from that.
    const QJsonObject first = user.isArray() ? user.toArray().at(0).toObject() : user.toObject();
    return net::recordFrom<SysUserModel>(first).USER_UID;
}

} // namespace

net::Result<QString, SignInOutcome> readSignIn(const net::Reply &reply)
{
    // Has to come before the status is read, so that a missing answer is not taken for a refusal
    // without a title.
    if (!reply.isAnswered())
        return {SignInOutcome::Unanswered, QStringLiteral("登录异常!"), {}};
    const QString status = reply.retData();
    if (status == QLatin1String("1"))
        return {SignInOutcome::SignedIn, {}, userUid(reply)};
    static const QHash<QString, QString> titles{
        {QStringLiteral("2"), QStringLiteral("用户名错误")},
        {QStringLiteral("3"), QStringLiteral("密码错误")},
        {QStringLiteral("4"), QStringLiteral("用户未找到")},
    };
    // value() gives an empty string for a status outside the table: "3" yields "密码错误", while "9"
    // is still Refused but has no title.
    return {SignInOutcome::Refused, titles.value(status), userUid(reply)};
}

net::Result<> readPasswordChange(const net::Reply &reply)
{
    const QString failed = QStringLiteral("修改密码失败,请稍后重试");
    const QString status = reply.retData();
    static const QHash<QString, QString> refusals{
        {QStringLiteral("3"), QStringLiteral("旧密码不正确")},
        {QStringLiteral("0"), QStringLiteral("密码重置失败")},
        {QStringLiteral("2"), QStringLiteral("用户不存在")},
    };
    // An empty status gets the fixed text at once, so the service's own error text is not
    // consulted here as it is for an unknown status.
    if (status.isEmpty())
        return {net::Outcome::Failed, failed, {}};
    if (status == QLatin1String("1"))
        return {net::Outcome::Succeeded, QStringLiteral("密码修改成功"), {}};
    if (refusals.contains(status))
        return {net::Outcome::Failed, refusals.value(status), {}};
    // An unknown status is no success: say what the service said, else that it failed.
    return {net::Outcome::Failed, reply.errorOr(failed), {}};
}

net::Result<> readResetCode(const net::Reply &reply)
{
    // Compares text, so the flag has to be exactly "1"; an empty one counts as a failure.
    if (reply.fag() != QLatin1String("1"))
        return {net::Outcome::Failed, QStringLiteral("验证码获得失败，请确定无误之后重试！"), {}};
    return {net::Outcome::Succeeded, QStringLiteral("验证码发送成功，请输入您获得的验证码！"), {}};
}

net::Result<std::monostate, ResetOutcome> readPasswordReset(const net::Reply &reply)
{
    const QString failed = QStringLiteral("重置密码失败,请重试!");
    // Checked before "DATA" is read: a "1" there doesn't count as a reset when the flag itself is
    // not "1".
    if (reply.fag() != QLatin1String("1"))
        return {ResetOutcome::Failed, failed, {}};
    const QString data = reply.retData();
    if (data == QLatin1String("1"))
        return {ResetOutcome::Reset, QStringLiteral("密码重置成功，点击确定返回登录页！"), {}};
    // The service's "DATA" is itself the text to show, so any value other than "1" reaches the
    // user as it came.
    return {ResetOutcome::Refused, data.isEmpty() ? failed : data, {}};
}

net::Result<UserInformationModel> readUserInformation(const net::Reply &reply)
{
    // The record is built whatever the outcome, and the message stays empty, so a caller has to
    // bring its own text for a network failure.
    return {reply.isNetworkDown() ? net::Outcome::Failed : net::Outcome::Succeeded,
            {},
            reply.record<UserInformationModel>()};
}

net::Result<std::monostate, SaveOutcome> readUserSaved(const net::Reply &reply)
{
    const QString fallback = QStringLiteral("提交异常,请重试");
    // An empty message is the sign that the common checks passed. "DATA" is tested after that, so
    // a reply with no failure but "DATA" "0" ends as Unconfirmed with the fallback text.
    const QString failure = reply.failureMessage(fallback, fallback);
    if (!failure.isEmpty())
        return {SaveOutcome::Failed, failure, {}};
    if (reply.retData() != QLatin1String("1"))
        return {SaveOutcome::Unconfirmed, fallback, {}};
    return {SaveOutcome::Saved, {}, {}};
}

net::Result<> readSuggestionSent(const net::Reply &reply)
{
    // commonResult alone decides here; there is no further test of "DATA" as in readUserSaved.
    return net::commonResult(reply, QStringLiteral("提交异常!"), QStringLiteral("提交异常!"));
}

net::Result<QJsonArray> readCertificates(const net::Reply &reply)
{
    return wholeList(reply, QStringLiteral("Sys_User_NO"));
}

net::Result<QJsonArray> readMileageCards(const net::Reply &reply)
{
    return wholeList(reply, QStringLiteral("Sys_User_Mileage"));
}

// The text comes from the caller because one reader serves the saves of both lists.
net::Result<> readListSaved(const net::Reply &reply, const QString &fallback)
{
    return net::commonResult(reply, fallback, fallback);
}

} // namespace account
