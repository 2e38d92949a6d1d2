#pragma once

#include "ReplyBody.h"
#include "platform/BoundedBody.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// The four endpoints of the service, under the "service" setting.
enum class Endpoint { General, Train, Hotel, International };
QString endpointUrl(Endpoint endpoint);

// Why a send came back without a reply.
struct RequestError
{
    enum class Kind { Timeout, Transport, Insecure };
    Kind kind = Kind::Transport;
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    QString message;

    bool isTimeout() const { return kind == Kind::Timeout; }
};

// The shared request client. A completion gets one of four shapes:
// (reply, {"networkStatus": "网络正常"}, none), (none, {"networkStatus": "网络异常"}, none),
// (none, none, error) or (none, none, none). It runs on the main thread, exactly
// once, and is dropped when its context object is gone.
class HttpRequest : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<QJsonObject> dic, std::optional<QJsonObject> status,
                                          std::optional<RequestError> error)>;

    static HttpRequest *share();

    // The largest reply body taken: one that passes it is cut off as a
    // transport failure, so that no reply can hold the app's memory.
    static constexpr qint64 kMaxReplyBytes = platform::BoundedBody::kMaxBytes;

    explicit HttpRequest(QObject *parent = nullptr);
    ~HttpRequest() override;

    // Time-out of the next sends in seconds; 0 or less means the default.
    double time() const { return m_time; }
    void setTime(double seconds) { m_time = seconds; }
    // The time-out a send made now gets, in milliseconds.
    int timeoutMs(int defaultSeconds = 30) const;
    // A send's time-out is the longest silence it waits through. However its
    // reply dribbles, the whole exchange, its redirects' hops together, lasts
    // at most twice the time-out, and then ends as a transport failure.
    static int exchangeLimitMs(int timeoutMs);

    void sendRequestWithUrlNSString(const QString &url, const QJsonObject &dic, QObject *context,
                                    Completion completion);
    // The same with GET and a 60-second default.
    void GETUrlNSString(const QString &url, const QJsonObject &dic, QObject *context, Completion completion);

    // Who decides whether sending is possible now; the app's reachable flag by default.
    static void setReachableCheck(std::function<bool()> check);

    static QJsonObject statusNormal();
    static QJsonObject statusDown();

    // A send with its own method and time-out in milliseconds.
    void send(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs, QObject *context,
              Completion completion);

    // The same, handing over the reply's body as it came, for reading in place.
    // A redirect is followed only to an address the web-page rule allows;
    // any other ends the send as a transport failure. One that would send the
    // body again (307, 308) or whose Location names no address ends it, as an
    // interim answer (102, 103) does, as an answer with no reply, sent once.
    // A body past maxBytes (at most kMaxReplyBytes) ends it as a transport failure.
    using BodyCompletion = std::function<void(std::shared_ptr<const net::ReplyBody> body,
                                              std::optional<QJsonObject> status, std::optional<RequestError> error)>;
    void sendForBody(const QByteArray &method, const QString &url, const QJsonObject &dic, int timeoutMs,
                     QObject *context, BodyCompletion completion, qint64 maxBytes = kMaxReplyBytes);

private:
    double m_time = 0;
    // The application's one manager for the service (platform::NetworkAccess).
    QNetworkAccessManager *m_manager;
};
