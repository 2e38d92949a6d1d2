/*
 * Turns the replies for order pages and train payments into net::Result values carrying an
 * outcome, a message and any data.
 */
#include "OrderReaders.h"

namespace orders {

net::Result<QJsonObject> readOrderPage(const net::Reply &reply)
{
    const QJsonValue ret = reply.ret();
    if (!reply.isAnswered() || ret.isUndefined() || ret.isNull())
        return {net::Outcome::Failed, reply.errorOr(QStringLiteral("网络异常")), {}};
    return {net::Outcome::Succeeded, {}, ret.toObject()};
}

net::Result<std::monostate, TrainPayment> readTrainPayment(const net::Reply &reply)
{
    if (!reply.isAnswered() || !reply.ret().isObject())
        return {TrainPayment::Failed, QStringLiteral("未知错误,请重试!"), {}};
    // Any "Fag" other than exactly "1" is NotPaid, which still carries "Content"; Failed is kept
    // for replies without a dictionary.
    const bool paid = reply.retText(QStringLiteral("Fag")) == QLatin1String("1");
    return {paid ? TrainPayment::Paid : TrainPayment::NotPaid, reply.retText(QStringLiteral("Content")), {}};
}

} // namespace orders
