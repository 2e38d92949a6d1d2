/*
 * Sends JSON requests to the service and reports each end to a completion. The POST and GET
 * entries choose a timeout and go through send to sendForBody, which checks reachability, starts
 * an exchange and connects its end to deliverOutcome. That sorts the outcome into a failure, a
 * reply dictionary with the normal status, or an answer with neither, and Delivery drops it if the
 * caller's context is gone. An unreachable network is told by statusDown, without an error. The
 * reachability check and the shared client are common to the whole process.
 */
#include "HttpRequest.h"

#include "NetworkStatus.h"
#include "ServiceAddress.h"
#include "platform/Exchange.h"
#include "platform/NetworkAccess.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>

namespace {

// While this is empty, NetworkStatus decides; a check that is set replaces it for every client,
// not just one.
std::function<bool()> g_reachableCheck;

bool reachableNow()
{
    return g_reachableCheck ? g_reachableCheck() : NetworkStatus::shared().isReachable();
}

bool isValidFag(const QJsonValue &fag)
{
    // Only texts count: "FAG" as "1" passes, while the number 1 or the text "3" makes the whole
    // reply count as no reply dictionary.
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
    // Reached only by a value outside the enumerators, since every case returns.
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

    // A null QPointer alone cannot tell a destroyed context from one never given. The flag does:
    // without a context the completion is always called, with one only while it lives.
    bool isGone() const { return m_hasContext && m_context.isNull(); }

private:
    QPointer<QObject> m_context;
    bool m_hasContext;
    HttpRequest::BodyCompletion m_completion;
};

// Hands an exchange's outcome to the send's completion in its four shapes.
void deliverOutcome(const Delivery &deliver, const platform::Exchange::Outcome &outcome)
{
    using Ending = platform::Exchange::Ending;
    // The particular endings are tested before answered(), because the general check below would
    // report them as mere transport failures.
    if (outcome.ending == Ending::Silent) {
        deliver.fail(RequestError{RequestError::Kind::Timeout, outcome.error, outcome.message});
        return;
    }
    // Secrets (passwords, card data) travel in request bodies: the exchange
    // sends nothing to an address outside the web-page rule.
    if (outcome.ending == Ending::Refused && outcome.error != QNetworkReply::InsecureRedirectError) {
        // A refused redirect is left out of this branch by the condition above and goes on to the
        // later checks.
        deliver.fail(RequestError{RequestError::Kind::Insecure, outcome.error, outcome.message});
        return;
    }
    // A reply that cannot be taken is told as one that is no reply dictionary.
    if (outcome.ending == Ending::Malformed) {
        deliver.answer(nullptr, std::nullopt);
        return;
    }
    if (!outcome.answered()) {
        deliver.fail(RequestError{RequestError::Kind::Transport, outcome.error, outcome.message});
        return;
    }
    // An answer, whatever its HTTP status: only its body matters then.
    if (outcome.body.isEmpty()) {
        deliver.answer(nullptr, std::nullopt);
        return;
    }
    std::shared_ptr<const net::ReplyBody> body = net::ReplyBody::read(outcome.body);
    // read may hand back nothing, so body is tested before "FAG" is looked up. The normal status
    // goes only with a body that passes both tests.
    if (body && isValidFag(body->value(QStringLiteral("FAG")))) {
        deliver.answer(std::move(body), HttpRequest::statusNormal());
        return;
    }
    deliver.answer(nullptr, std::nullopt);
}

void endSharedClient()
{
    // Deleting clears the QPointer, and deleting null does nothing, so it does not matter if the
    // routine runs again or the client is already gone.
    delete g_shared.data();
}

} // namespace

HttpRequest *HttpRequest::share()
{
    if (!g_shared) {
        g_shared = new HttpRequest;
        // Post routines run as the application object is destroyed, so the client ends with the
        // application and not during the destruction of static objects.
        qAddPostRoutine(endSharedClient);
    }
    return g_shared;
}

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
    , m_manager(platform::NetworkAccess::shared())
{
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
    // A positive m_time overrides the default of either entry: with 5 both POST and GET get 5000
    // ms, with 0 they get 30000 and 60000.
    const double seconds = m_time > 0 ? m_time : defaultSeconds;
    return int(seconds * 1000);
}

int HttpRequest::exchangeLimitMs(int timeoutMs)
{
    // Uses the same rule as sendForBody, so the figure told to callers agrees with the limit the
    // exchange is given.
    return platform::Exchange::Limits::silenceAndTwice(timeoutMs).wholeMs;
}

void HttpRequest::sendRequestWithUrlNSString(const QString &url, const QJsonObject &dic, QObject *context,
                                             Completion completion)
{
    send("POST", url, dic, timeoutMs(30), context, std::move(completion));
}

void HttpRequest::GETUrlNSString(const QString &url, const QJsonObject &dic, QObject *context, Completion completion)
{
    // The dictionary travels as a JSON body here too; nothing of it is added to the address.
    send("GET", url, dic, timeoutMs(60), context, std::move(completion));
}

void HttpRequest::send(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs,
                       QObject *context, Completion completion)
{
    sendForBody(method, url, dic, timeoutMs, context,
                [completion = std::move(completion)](std::shared_ptr<const net::ReplyBody> body,
                                                     std::optional<QJsonObject> status,
                                                     std::optional<RequestError> error) {
                    // A missing body becomes a missing dictionary, while status and error pass
                    // through unchanged, so callers see the same outcomes as with sendForBody.
                    completion(body ? std::optional<QJsonObject>(body->dictionary()) : std::nullopt, std::move(status),
                               std::move(error));
                });
}

void HttpRequest::sendForBody(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs,
                              QObject *context, BodyCompletion completion, qint64 maxBytes)
{
    const QUrl address(url);
    const QByteArray body = QJsonDocument(dic).toJson(QJsonDocument::Compact);

    // Here the completion runs before the call returns, so a caller must have its state ready
    // beforehand. The completion is moved into Delivery only after this branch, which still needs
    // it.
    if (!reachableNow()) {
        completion(nullptr, statusDown(), std::nullopt);
        return;
    }

    // Shared ownership lets the connected lambda keep the completion alive after this function has
    // returned.
    auto deliver = std::make_shared<const Delivery>(context, std::move(completion));
    platform::Exchange::Limits limits = platform::Exchange::Limits::silenceAndTwice(timeoutMs);
    // A caller can lower the size limit but not raise it above kMaxReplyBytes.
    limits.maxBytes = std::min(maxBytes, kMaxReplyBytes);
    platform::Exchange *exchange =
        platform::Exchange::start(m_manager, {QNetworkRequest(address), method, body}, limits, context);
    // The client is the receiver, so if it is destroyed first the connection goes with it and the
    // completion is not called. Connecting after start() means that only an end signalled later is
    // heard.
    connect(exchange, &platform::Exchange::ended, this,
            [deliver](const platform::Exchange::Outcome &outcome) { deliverOutcome(*deliver, outcome); });
}
