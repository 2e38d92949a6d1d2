#include "Exchange.h"

#include "OneShotUpload.h"
#include "Redirect.h"
#include "WebAddress.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

namespace {

Exchange::Outcome failure(Exchange::Ending ending, QNetworkReply::NetworkError error, QString message)
{
    Exchange::Outcome outcome;
    outcome.ending = ending;
    outcome.error = error;
    outcome.message = std::move(message);
    return outcome;
}

} // namespace

Exchange::Limits Exchange::Limits::silenceAndTwice(int silenceMs)
{
    return {silenceMs, int(std::min<qint64>(2 * qint64(silenceMs), std::numeric_limits<int>::max()))};
}

Exchange::Exchange(QNetworkAccessManager *manager, const QNetworkRequest &request, Limits limits)
    : QObject(manager)
    , m_manager(manager)
    , m_request(request)
    , m_limits(limits)
    , m_deadline(limits.wholeMs, Qt::PreciseTimer)
{
}

Exchange *Exchange::start(QNetworkAccessManager *manager, Request request, Limits limits, QObject *context)
{
    auto *exchange = new Exchange(manager, request.request, limits);
    if (context)
        connect(context, &QObject::destroyed, exchange, &Exchange::giveUp);
    const QUrl address = request.request.url();
    if (!isSafeWebAddress(address)) {
        // Ended as a refused redirect is, never inside the caller's own call.
        QTimer::singleShot(0, exchange, [exchange, address] {
            if (!exchange->m_over)
                exchange->end(failure(Ending::Refused, QNetworkReply::ProtocolUnknownError,
                                      QStringLiteral("refused to send to %1 without encryption")
                                          .arg(address.toString(QUrl::RemoveUserInfo))));
        });
        return exchange;
    }
    exchange->send(address, request.method, request.body);
    return exchange;
}

void Exchange::giveUp()
{
    if (m_over)
        return;
    m_over = true;
    // The hop ends at once, and its end is no outcome.
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
    deleteLater();
}

void Exchange::send(const QUrl &address, const QByteArray &method, const std::optional<QByteArray> &body)
{
    QNetworkRequest request = m_request;
    request.setUrl(address);
    // Qt ends the hop at a redirect, which is the exchange's to follow.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = nullptr;
    if (body) {
        // What the phone's loader sends by default for a POST body.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // A body that cannot be rewound keeps Qt from sending it again.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *upload = new OneShotUpload(*body);
        reply = m_manager->sendCustomRequest(request, method, upload);
        upload->setParent(reply);
    } else if (method == "GET") {
        // Only a plain GET may be answered from a cache.
        reply = m_manager->get(request);
    } else {
        reply = m_manager->sendCustomRequest(request, method);
    }
    m_reply = reply;
    m_cut.reset();
    watch(reply);
    // The body is gathered as it comes, and the hop given up once it passes the bound.
    auto *gathered = new BoundedBody(reply, m_limits.maxBytes);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, gathered, method, body] { finish(reply, gathered, method, body); });
}

// Silence counts idle time, as the phone's loader does: any progress
// restarts it. The whole limit is the exchange's, shared by its hops.
void Exchange::watch(QNetworkReply *reply)
{
    if (m_limits.silenceMs > 0) {
        auto *silence = new QTimer(reply);
        silence->setSingleShot(true);
        silence->setInterval(m_limits.silenceMs);
        connect(silence, &QTimer::timeout, this,
                [this, reply] { cut(reply, Ending::Silent, QNetworkReply::TimeoutError, QStringLiteral("time-out")); });
        connect(reply, &QNetworkReply::uploadProgress, silence, [silence] { silence->start(); });
        connect(reply, &QNetworkReply::downloadProgress, silence, [silence] { silence->start(); });
        silence->start();
    }
    if (m_limits.wholeMs > 0) {
        auto *whole = new QTimer(reply);
        whole->setSingleShot(true);
        whole->setTimerType(Qt::PreciseTimer);
        connect(whole, &QTimer::timeout, this, [this, reply] {
            cut(reply, Ending::Overran, QNetworkReply::OperationCanceledError,
                QStringLiteral("exchange still going after %1 ms").arg(m_limits.wholeMs));
        });
        whole->start(int(std::clamp<qint64>(m_deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
    }
}

void Exchange::cut(QNetworkReply *reply, Ending ending, QNetworkReply::NetworkError error, const QString &message)
{
    if (m_cut || reply != m_reply)
        return;
    m_cut = failure(ending, error, message);
    reply->abort();
}

void Exchange::finish(QNetworkReply *reply, BoundedBody *body, const QByteArray &method,
                      const std::optional<QByteArray> &sent)
{
    reply->deleteLater();
    if (m_over)
        return;
    if (m_cut) {
        end(*m_cut);
        return;
    }
    // Qt reads past a 100 itself, but takes any other interim answer (102
    // Processing, 103 Early Hints) for the whole of it: the answer that follows
    // is left on the connection, for the next request sent there to read.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 100 && status < 200) {
        dropConnections();
        end(failure(Ending::Malformed, QNetworkReply::ProtocolFailure,
                    QStringLiteral("interim answer %1 without the answer after it").arg(status)));
        return;
    }
    // Where a redirect leads is the reply's to say: the request, with what it
    // carries, goes there only within the web-page rule.
    const Redirect redirect(reply);
    if (redirect.isRedirect()) {
        // Asked again at its own address, a submission would go twice.
        if (!redirect.leadsSomewhere()) {
            end(failure(Ending::Malformed, QNetworkReply::ProtocolFailure,
                        QStringLiteral("redirect without an address to go to")));
            return;
        }
        // A 307 or 308 would send the body again, wherever it leads; and every
        // operation of the service goes to one address, named in the body.
        if (sent && redirect.keepsRequest()) {
            end(failure(Ending::Malformed, QNetworkReply::ProtocolFailure,
                        QStringLiteral("redirect to %1 would send the body again").arg(redirect.target().toString())));
            return;
        }
        if (!redirect.mayFollow(m_hops)) {
            const bool looping = m_hops >= Redirect::kMaxHops;
            end(failure(looping ? Ending::TooManyRedirects : Ending::Refused,
                        looping ? QNetworkReply::TooManyRedirectsError : QNetworkReply::InsecureRedirectError,
                        QStringLiteral("redirect to %1 not followed").arg(redirect.target().toString())));
            return;
        }
        // What is followed carries no body: the request again without one, or a GET.
        ++m_hops;
        send(redirect.target(), redirect.keepsRequest() ? method : QByteArrayLiteral("GET"), std::nullopt);
        return;
    }
    Outcome outcome;
    outcome.body = body->take();
    if (body->passedLimit()) {
        end(failure(Ending::TooLarge, QNetworkReply::UnknownContentError,
                    QStringLiteral("reply larger than %1 bytes").arg(m_limits.maxBytes)));
        return;
    }
    // An HTTP status means an answer arrived, whatever failed after it.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
        && reply->error() != QNetworkReply::NoError) {
        end(failure(Ending::Failed, reply->error(), reply->errorString()));
        return;
    }
    outcome.ending = Ending::Answered;
    outcome.error = reply->error();
    if (outcome.error != QNetworkReply::NoError)
        outcome.message = reply->errorString();
    outcome.httpStatus = status;
    outcome.url = reply->url();
    outcome.headers = reply->rawHeaderPairs();
    outcome.fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    end(outcome);
}

// Qt drops a manager's connections only all at once, and strands the hops
// under way on them, which would never end: each ends as a lost connection
// does, with nothing sent again.
void Exchange::dropConnections()
{
    m_manager->clearConnectionCache();
    for (Exchange *other : m_manager->findChildren<Exchange *>(Qt::FindDirectChildrenOnly)) {
        if (other != this && !other->m_over && other->m_reply && other->m_reply->isRunning())
            other->cut(other->m_reply, Ending::Failed, QNetworkReply::RemoteHostClosedError,
                       QStringLiteral("connection dropped"));
    }
}

void Exchange::end(const Outcome &outcome)
{
    m_over = true;
    emit ended(outcome);
    deleteLater();
}

} // namespace platform
