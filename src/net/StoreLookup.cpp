#include "StoreLookup.h"

#include "HttpRequest.h"
#include "RecordMapping.h"
#include "platform/BoundedBody.h"
#include "platform/Redirect.h"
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
        platform::Redirect::leaveToSender(g_manager);
        qAddPostRoutine(endManager);
    }
    return *g_manager;
}

// Asks address, reached after hops redirects, by POST or by GET. A redirect
// is followed only where the web-page rule allows: any other is no answer.
void ask(const QUrl &address, bool byPost, int hops, QPointer<QObject> guard, StoreLookup::Done done, int timeoutMs,
         QDeadlineTimer deadline)
{
    QNetworkRequest request{address};
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = nullptr;
    if (byPost) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager().post(request, QByteArray());
    } else {
        reply = manager().get(request);
    }
    // An answer past the limit is none.
    auto *body = new platform::BoundedBody(reply);
    // An answer that keeps coming a byte at a time is none either.
    auto cutOff = std::make_shared<bool>(false);
    HttpRequest::limitExchange(reply, deadline, [reply, cutOff] {
        *cutOff = true;
        reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, body, cutOff, byPost, hops, guard, done = std::move(done), timeoutMs, deadline] {
            reply->deleteLater();
            const platform::Redirect redirect(reply);
            if (!*cutOff && redirect.mayFollow(hops) && guard) {
                ask(redirect.target(), byPost && redirect.keepsRequest(), hops + 1, guard, done, timeoutMs, deadline);
                return;
            }
            const bool answered = !*cutOff && !redirect.isRedirect()
                && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            const QByteArray data = answered ? body->take() : QByteArray();
            const QVariantMap answer = StoreLookup::answerOf(data.isEmpty() ? std::nullopt : std::optional(data));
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

} // namespace

QString StoreLookup::address(const QString &storeId)
{
    return platform::Settings::value(QStringLiteral("storeLookup")) + QStringLiteral("?id=") + storeId;
}

void StoreLookup::post(const QString &address, QObject *context, Done done, int timeoutMs)
{
    ask(QUrl(address), true, 0, QPointer<QObject>(context), std::move(done), timeoutMs,
        HttpRequest::exchangeDeadline(timeoutMs));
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
