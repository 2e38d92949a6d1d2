/*
 * Turns service replies into typed results for the order pages. Most readers first test FAG for
 * the text "1"; cancelling looks at RET's DATA instead, while rules and passenger refunds go by
 * the shape of RET. The application readers share one helper that picks the outcome and its
 * message together, so a page can show the message as it is. Optional members keep a missing
 * record apart from an empty one.
 */
#include "FlightOrderReaders.h"

namespace flightorders {

namespace {

bool fagIsTextOne(const net::Reply &reply)
{
    return reply.isAnswered() && reply.fag() == QLatin1String("1");
}

bool processing(const net::Reply &reply)
{
    return reply.isAnswered() && reply.fag() == QLatin1String("2");
}

// Tests in order: accepted, then processing, then failed. A rebooking reply with FAG "2" is not
// accepted, so it yields Processing with the busy text; an unanswered reply passes both tests by
// and ends as Failed.
net::Result<std::monostate, Application> application(const net::Reply &reply, bool accepted, const QString &done,
                                                     const QString &busy, const QString &failed)
{
    if (accepted)
        return {Application::Accepted, done, {}};
    if (processing(reply))
        return {Application::Processing, busy, {}};
    return {Application::Failed, failed, {}};
}

} // namespace

net::Result<QList<changePayMModel>> readSignPayList(const net::Reply &reply)
{
    if (!fagIsTextOne(reply))
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<changePayMModel>(QStringLiteral("Sys_Sign"))};
}

net::Result<std::monostate, Application> readCancel(const net::Reply &reply)
{
    // "FAG" 2 wins over a "DATA" of 1: the agent has the order.
    if (processing(reply))
        return {Application::Processing, QStringLiteral("系统服务商正在处理该订单,不可取消"), {}};
    // The busy text is left empty because a processing reply has already returned above and cannot
    // reach that branch here.
    return application(reply, reply.isAnswered() && reply.retData() == QLatin1String("1"),
                       QStringLiteral("订单取消成功"), {}, QStringLiteral("取消订单发生错误,请重试"));
}

net::Result<std::monostate, Application> readSignApplication(const net::Reply &reply)
{
    return application(reply, fagIsTextOne(reply), QStringLiteral("改期申请成功"),
                       QStringLiteral("系统服务商正在处理该订单,不可改期"), QStringLiteral("改期失败,请重试"));
}

net::Result<std::monostate, Application> readRefundApplication(const net::Reply &reply)
{
    return application(reply, fagIsTextOne(reply), QStringLiteral("退票成功"),
                       QStringLiteral("系统服务商正在处理该订单,不可退票"), QStringLiteral("退票失败,请重试"));
}

net::Result<> readCheckSubmitted(const net::Reply &reply)
{
    if (!fagIsTextOne(reply))
        return {net::Outcome::Failed, QStringLiteral("审批失败,请重试"), {}};
    return {net::Outcome::Succeeded, QStringLiteral("审批成功"), {}};
}

net::Result<SailRules> readSailRules(const net::Reply &reply)
{
    if (!reply.ret().isObject())
        return {};
    // A missing Sys_Sail_Gq becomes an empty object, so the result still succeeds, with no rules
    // in it.
    const QJsonObject rules = reply.ret().toObject().value(QStringLiteral("Sys_Sail_Gq")).toObject();
    return {net::Outcome::Succeeded,
            {},
            {net::textOf(rules.value(QStringLiteral("SAIL_GQ_T"))),
             net::textOf(rules.value(QStringLiteral("SAIL_GQ_G"))),
             net::textOf(rules.value(QStringLiteral("SAIL_GQ_Q")))}};
}

// Passes two gates: FAG of the whole reply, then Fag inside RET. The first failing gives a fixed
// message, the second the service's own words.
net::Result<PaymentPage, Payment> readPayment(const net::Reply &reply)
{
    if (!fagIsTextOne(reply))
        return {Payment::Failed, QStringLiteral("未查询到相关数据!"), {}};
    // Read before the inner flag is tested because both outcomes use it, as a message when refused
    // and as the page's address when ready.
    const QString address = reply.retText(QStringLiteral("RETVALUE"));
    // The text is the service's message, not an address: nothing to load.
    if (reply.retText(QStringLiteral("Fag")) != QLatin1String("1"))
        return {Payment::Refused, address, {}};
    return {Payment::Ready, {}, {address, reply.retText(QStringLiteral("CallbackUrl"))}};
}

net::Result<PassengerSigns> readPassengerSigns(const net::Reply &reply)
{
    if (!fagIsTextOne(reply))
        return {};
    PassengerSigns signs;
    // A missing earlier flight leaves before unset, and the result still succeeds with whatever
    // applications were listed.
    const QJsonValue before = reply.ret().toObject().value(QStringLiteral("Sys_App_Sign"));
    if (before.isObject())
        signs.before = net::recordFrom<oldModel>(before.toObject());
    signs.applications = reply.list<changeModel>(QStringLiteral("Sys_App_Sign_List"));
    return {net::Outcome::Succeeded, {}, signs};
}

// Does not look at FAG. Success depends only on Sys_Refound_Passengers being an array, so an empty
// list succeeds and a missing one fails.
net::Result<PassengerRefunds> readPassengerRefunds(const net::Reply &reply)
{
    const QJsonObject ret = reply.ret().toObject();
    PassengerRefunds refunds;
    const QJsonValue list = ret.value(QStringLiteral("Sys_Refound_Passengers"));
    if (list.isArray())
        refunds.passengers = list.toArray();
    refunds.isNew = reply.retText(QStringLiteral("IsNew"));
    // IsNew decides how the list is understood: "1" also reads the application record, "0" reads
    // the list entries as finished refunds. With any other value both stay empty, though the
    // result still succeeds if the list is there.
    if (refunds.passengers && refunds.isNew == QLatin1String("1")) {
        const QJsonValue apply = ret.value(QStringLiteral("Sys_Refound_Apply"));
        if (apply.isObject())
            refunds.application = net::recordFrom<refundModel>(apply.toObject());
    } else if (refunds.passengers && refunds.isNew == QLatin1String("0")) {
        refunds.refunded = net::recordsFrom<refundedModel>(*refunds.passengers);
    }
    return {refunds.passengers ? net::Outcome::Succeeded : net::Outcome::Failed, {}, refunds};
}

} // namespace flightorders
