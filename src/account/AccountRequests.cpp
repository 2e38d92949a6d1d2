/*
 * Sends an operation to the general endpoint and judges what comes back. post passes its callback
 * the first optional object alone and drops the other two arguments, so a request error reaches
 * the caller as a missing reply. The remaining functions take that reply and accept a missing one:
 * it is no success, and its texts are empty.
 */
#include "AccountRequests.h"

#include "net/CodeModel.h"
#include "net/HttpRequest.h"
#include "net/RecordMapping.h"

namespace account {

void post(const QString &funName, const QJsonObject &params, QObject *context,
          std::function<void(const Reply &dic)> done)
{
    HttpRequest::share()->sendRequestWithUrlNSString(
        endpointUrl(Endpoint::General), CodeModel::signedIn(funName, params).toDictionary(), context,
        [done = std::move(done)](std::optional<QJsonObject> dic, std::optional<QJsonObject>,
                                 std::optional<RequestError>) { done(dic); });
}

bool succeeded(const Reply &dic)
{
    return dic && net::textOf(dic->value(QLatin1String("FAG"))) == QLatin1String("1")
           && net::textOf(dic->value(QLatin1String("Error"))).isEmpty();
}

QString failureOf(const Reply &dic, const QString &fallback)
{
    // Success is settled first, so an empty result can stand for it; a caller that relies on this
    // must pass a fallback that is not empty.
    if (succeeded(dic))
        return {};
    const QString error = dic ? net::textOf(dic->value(QLatin1String("Error"))) : QString();
    return error.isEmpty() ? fallback : error;
}

QString retData(const Reply &dic)
{
    return dic ? net::textOf(dic->value(QLatin1String("RET")).toObject().value(QLatin1String("DATA"))) : QString();
}

} // namespace account
