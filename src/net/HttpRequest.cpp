#include "HttpRequest.h"

#include "NetworkStatus.h"
#include "OneShotUpload.h"
#include "ServiceAddress.h"
#include "platform/BoundedBody.h"
#include "platform/Redirect.h"
#include "platform/Settings.h"
#include "platform/WebAddress.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

std::function<bool()> g_reachableCheck;

bool reachableNow()
{
    return g_reachableCheck ? g_reachableCheck() : NetworkStatus::shared().isReachable();
}

bool isValidFag(const QJsonValue &fag)
{
    return fag.isString() && (fag.toString() == "1" || fag.toString() == "2" || fag.toString() == "0");
}

} // namespace

QString endpointUrl(Endpoint endpoint)
{
    const QString base = net::serviceAddress();
    switch (endpoint) {
    case Endpoint::General:
        return base + "/App/App.ashx";
    case Endpoint::Train:
        return base + "/App/TrainApp.ashx";
    case Endpoint::Hotel:
        return base + "/App/HotelApp.ashx";
    case Endpoint::International:
        return base + "/App/InternationalApp.ashx";
    }
    return base;
}

namespace {

QPointer<HttpRequest> g_shared;

// Hands a send's end to its completion, unless its context is gone: an answer
// (a body or none) or a failure. Two entries, so that no call passes an empty
// error along.
class Delivery
{
public:
    Delivery(QObject *context, HttpRequest::BodyCompletion completion)
        : m_context(context)
        , m_hasContext(context != nullptr)
        , m_completion(std::move(completion))
    {
    }

    void answer(std::shared_ptr<const net::ReplyBody> body, std::optional<QJsonObject> status) const
    {
        if (!isGone())
            m_completion(std::move(body), std::move(status), std::nullopt);
    }

    void fail(RequestError error) const
    {
        if (!isGone())
            m_completion(nullptr, std::nullopt, std::move(error));
    }

    QObject *context() const { return m_context; }
    bool isGone() const { return m_hasContext && m_context.isNull(); }

private:
    QPointer<QObject> m_context;
    bool m_hasContext;
    HttpRequest::BodyCompletion m_completion;
};

// One send, whatever hops its redirects take it through.
struct Exchange
{
    std::shared_ptr<const Delivery> deliver;
    int timeoutMs;
    QDeadlineTimer deadline;
};

// One request of a send: the first, or one a redirect asked for.
struct Hop
{
    QUrl address;
    QByteArray method;
    std::optional<QByteArray> body;
    int hopsBefore;
};

void sendHop(HttpRequest *client, QNetworkAccessManager *manager, const Hop &hop,
             const std::shared_ptr<const Exchange> &exchange)
{
    QNetworkRequest request(hop.address);
    std::unique_ptr<OneShotUpload> upload;
    if (hop.body) {
        // What the phone's loader sends by default for a POST body.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // One request is one exchange: a body that cannot be rewound keeps Qt from sending it again.
        request.setHeader(QNetworkRequest::ContentLengthHeader, hop.body->size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        upload = std::make_unique<OneShotUpload>(*hop.body);
    }
    QNetworkReply *reply = manager->sendCustomRequest(request, hop.method, upload.get());
    if (upload)
        upload.release()->setParent(reply);

    // Why the client gave the exchange up, when it did.
    auto cutOff = std::make_shared<std::optional<RequestError>>();
    const auto cut = [reply, cutOff](RequestError why) {
        if (*cutOff)
            return;
        *cutOff = std::move(why);
        reply->abort();
    };

    // The time-out counts idle time, as the phone's loader does: any progress restarts it.
    auto *idle = new QTimer(reply);
    idle->setSingleShot(true);
    idle->setInterval(exchange->timeoutMs);
    QObject::connect(idle, &QTimer::timeout, reply, [cut] {
        cut(RequestError{RequestError::Kind::Timeout, QNetworkReply::TimeoutError, QStringLiteral("time-out")});
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, [idle] { idle->start(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, idle, [idle] { idle->start(); });
    idle->start();

    // A reply that keeps coming a byte at a time would hold its screen for ever.
    HttpRequest::limitExchange(reply, exchange->deadline, [cut, timeoutMs = exchange->timeoutMs] {
        cut(RequestError{
            RequestError::Kind::Transport, QNetworkReply::OperationCanceledError,
            QStringLiteral("exchange still going after %1 ms").arg(HttpRequest::exchangeLimitMs(timeoutMs))});
    });

    // The body is gathered as it comes, and the exchange given up once it passes the limit.
    auto *gathered = new platform::BoundedBody(reply, HttpRequest::kMaxReplyBytes);

    if (QObject *context = exchange->deliver->context())
        QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);

    QObject::connect(
        reply, &QNetworkReply::finished, client, [client, manager, reply, cutOff, gathered, hop, exchange] {
            reply->deleteLater();
            const Delivery &deliver = *exchange->deliver;
            if (*cutOff) {
                deliver.fail(**cutOff);
                return;
            }
            // Where a redirect leads is the reply's to say: the request, with
            // what it carries, goes there only within the web-page rule.
            const platform::Redirect redirect(reply);
            if (redirect.isRedirect()) {
                if (!redirect.mayFollow(hop.hopsBefore)) {
                    const bool looping = hop.hopsBefore >= platform::Redirect::kMaxHops;
                    deliver.fail(RequestError{
                        RequestError::Kind::Transport,
                        looping ? QNetworkReply::TooManyRedirectsError : QNetworkReply::InsecureRedirectError,
                        QStringLiteral("redirect to %1 not followed").arg(redirect.target().toString())});
                    return;
                }
                if (deliver.isGone())
                    return;
                const bool again = redirect.keepsRequest();
                sendHop(client, manager,
                        Hop{redirect.target(), again ? hop.method : QByteArrayLiteral("GET"),
                            again ? hop.body : std::nullopt, hop.hopsBefore + 1},
                        exchange);
                return;
            }
            const QByteArray data = gathered->take();
            if (gathered->passedLimit()) {
                deliver.fail(
                    RequestError{RequestError::Kind::Transport, QNetworkReply::UnknownContentError,
                                 QStringLiteral("reply larger than %1 bytes").arg(HttpRequest::kMaxReplyBytes)});
                return;
            }
            // An HTTP status means an answer arrived; only its body matters then.
            const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            if (!answered && reply->error() != QNetworkReply::NoError) {
                deliver.fail(RequestError{RequestError::Kind::Transport, reply->error(), reply->errorString()});
                return;
            }
            if (data.isEmpty()) {
                deliver.answer(nullptr, std::nullopt);
                return;
            }
            std::shared_ptr<const net::ReplyBody> body = net::ReplyBody::read(data);
            if (body && isValidFag(body->value(QStringLiteral("FAG")))) {
                deliver.answer(std::move(body), HttpRequest::statusNormal());
                return;
            }
            deliver.answer(nullptr, std::nullopt);
        });
}

// The network manager runs its exchanges on a thread of its own; it must stop
// before the application starts ending, or a late socket event on that
// thread is dispatched through an application being destroyed.
void endSharedClient()
{
    delete g_shared.data();
}

} // namespace

HttpRequest *HttpRequest::share()
{
    if (!g_shared) {
        g_shared = new HttpRequest;
        qAddPostRoutine(endSharedClient);
    }
    return g_shared;
}

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    platform::Redirect::leaveToSender(m_manager);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::setReachableCheck(std::function<bool()> check)
{
    g_reachableCheck = std::move(check);
}

QJsonObject HttpRequest::statusNormal()
{
    return {{"networkStatus", QStringLiteral("网络正常")}};
}

QJsonObject HttpRequest::statusDown()
{
    return {{"networkStatus", QStringLiteral("网络异常")}};
}

int HttpRequest::timeoutMs(int defaultSeconds) const
{
    const double seconds = m_time > 0 ? m_time : defaultSeconds;
    return int(seconds * 1000);
}

int HttpRequest::exchangeLimitMs(int timeoutMs)
{
    return int(std::min<qint64>(2 * qint64(timeoutMs), std::numeric_limits<int>::max()));
}

QDeadlineTimer HttpRequest::exchangeDeadline(int timeoutMs)
{
    return QDeadlineTimer(exchangeLimitMs(timeoutMs), Qt::PreciseTimer);
}

void HttpRequest::limitExchange(QNetworkReply *reply, QDeadlineTimer deadline, std::function<void()> cut)
{
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    limit->setTimerType(Qt::PreciseTimer);
    connect(limit, &QTimer::timeout, reply, std::move(cut));
    limit->start(int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
}

void HttpRequest::sendRequestWithUrlNSString(const QString &url, const QJsonObject &dic, QObject *context,
                                             Completion completion)
{
    send("POST", url, dic, timeoutMs(30), context, std::move(completion));
}

void HttpRequest::GETUrlNSString(const QString &url, const QJsonObject &dic, QObject *context, Completion completion)
{
    send("GET", url, dic, timeoutMs(60), context, std::move(completion));
}

void HttpRequest::send(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs,
                       QObject *context, Completion completion)
{
    sendForBody(method, url, dic, timeoutMs, context,
                [completion = std::move(completion)](std::shared_ptr<const net::ReplyBody> body,
                                                     std::optional<QJsonObject> status,
                                                     std::optional<RequestError> error) {
                    completion(body ? std::optional<QJsonObject>(body->dictionary()) : std::nullopt, std::move(status),
                               std::move(error));
                });
}

void HttpRequest::sendForBody(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs,
                              QObject *context, BodyCompletion completion)
{
    const QUrl address(url);
    const QByteArray body = QJsonDocument(dic).toJson(QJsonDocument::Compact);

    if (!reachableNow()) {
        completion(nullptr, statusDown(), std::nullopt);
        return;
    }

    auto deliver = std::make_shared<const Delivery>(context, std::move(completion));

    // Secrets (passwords, card data) travel in request bodies: plain http only to this machine.
    if (!platform::isSafeWebAddress(address)) {
        QTimer::singleShot(0, this, [deliver, url] {
            deliver->fail(RequestError{RequestError::Kind::Insecure, QNetworkReply::ProtocolUnknownError,
                                       QStringLiteral("refused to send to %1 without encryption").arg(url)});
        });
        return;
    }

    sendHop(this, m_manager, Hop{address, method, body, 0},
            std::make_shared<const Exchange>(Exchange{std::move(deliver), timeoutMs, exchangeDeadline(timeoutMs)}));
}
