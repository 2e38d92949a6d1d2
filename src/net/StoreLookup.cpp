#include "StoreLookup.h"

#include "HttpRequest.h"
#include "RecordMapping.h"
#include "platform/BoundedBody.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace net {

namespace {

QPointer<QNetworkAccessManager> g_manager;

// The manager runs its exchanges on a thread of its own, which must stop
// before the application starts ending.
void endManager()
{
    delete g_manager.data();
}

QNetworkAccessManager &manager()
{
    if (!g_manager) {
        g_manager = new QNetworkAccessManager;
        qAddPostRoutine(endManager);
    }
    return *g_manager;
}

} // namespace

QString StoreLookup::address(const QString &storeId)
{
    return platform::Settings::value(QStringLiteral("storeLookup")) + QStringLiteral("?id=") + storeId;
}

void StoreLookup::post(const QString &address, QObject *context, Done done, int timeoutMs)
{
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager().post(request, QByteArray());
    // An answer past the limit is none.
    auto *body = new platform::BoundedBody(reply);
    // An answer that keeps coming a byte at a time is none either.
    auto cutOff = std::make_shared<bool>(false);
    HttpRequest::limitExchange(reply, HttpRequest::exchangeDeadline(timeoutMs), [reply, cutOff] {
        *cutOff = true;
        reply->abort();
    });
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, cutOff, guard, done = std::move(done)] {
        reply->deleteLater();
        const bool answered = !*cutOff && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        const QByteArray data = answered ? body->take() : QByteArray();
        const QVariantMap answer = answerOf(data.isEmpty() ? std::nullopt : std::optional(data));
        if (!guard)
            return;
        // Never inside the caller's own call, even for an address that fails at once.
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, answer] {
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
