#include "StoreLookup.h"

#include "RecordMapping.h"
#include "platform/Exchange.h"
#include "platform/NetworkAccess.h"
#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

namespace net {

namespace {

// The store's answer is an HTTP one.
QVariantMap answerIn(const platform::Exchange::Outcome &outcome)
{
    const bool answered = outcome.answered() && outcome.httpStatus != 0 && !outcome.body.isEmpty();
    return StoreLookup::answerOf(answered ? std::optional(outcome.body) : std::nullopt);
}

} // namespace

QString StoreLookup::address(const QString &storeId)
{
    return platform::Settings::value(QStringLiteral("storeLookup")) + QStringLiteral("?id=") + storeId;
}

void StoreLookup::post(const QString &address, QObject *context, Done done, int timeoutMs)
{
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // An answer past the size bound, or one that keeps coming a byte at a
    // time, is none; so is one from where a redirect may not lead.
    QNetworkAccessManager *manager = platform::NetworkAccess::shared();
    platform::Exchange *exchange =
        platform::Exchange::start(manager, {request, QByteArrayLiteral("POST"), QByteArray()},
                                  platform::Exchange::Limits::silenceAndTwice(timeoutMs), context);
    QObject::connect(
        exchange, &platform::Exchange::ended, manager,
        [guard = QPointer<QObject>(context), done = std::move(done)](const platform::Exchange::Outcome &outcome) {
            if (!guard)
                return;
            // Never inside the caller's own call, even for an address that fails at once.
            QMetaObject::invokeMethod(
                guard.data(),
                [guard, done, answer = answerIn(outcome)] {
                    if (guard && done)
                        done(answer);
                },
                Qt::QueuedConnection);
        });
}

QVariantMap StoreLookup::answerOf(const std::optional<QByteArray> &data)
{
    const QVariantMap unknown{{QStringLiteral("status"), QStringLiteral("-1")}};
    if (!data)
        return unknown;
    const QJsonObject answer = QJsonDocument::fromJson(*data).object();
    if (integerOf(answer.value(QLatin1String("resultCount"))) < 1)
        return unknown;
    const QJsonObject first = answer.value(QLatin1String("results")).toArray().at(0).toObject();
    return {{QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("version"), textOf(first.value(QLatin1String("version")))}};
}

} // namespace net
