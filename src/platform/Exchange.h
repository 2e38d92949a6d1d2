#pragma once

#include "BoundedBody.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace platform {

// One request of the app and its answer, through whatever redirects it
// meets. Qt would follow plain http to any host, taking the request along:
// the exchange sends to its first address, and follows each redirect itself,
// hop by hop, only where isSafeWebAddress allows. It can be bounded by
// silence and by its whole time, is bounded by the size of its body, and
// ends in one outcome that says how.
class Exchange : public QObject
{
    Q_OBJECT
public:
    // What is asked first. Every hop carries the request's attributes (the
    // cache's use, say) to its own address.
    struct Request
    {
        QNetworkRequest request;
        QByteArray method = QByteArrayLiteral("GET");
        // Sent form-encoded and only once: a connection lost on the way ends
        // the exchange rather than sending it again, and so does a redirect
        // that keeps the request (307, 308), as a reply that cannot be taken.
        // Any other asks for its target with GET and no body; a request
        // without one follows a 307 or 308 with its method.
        std::optional<QByteArray> body;
    };

    struct Limits
    {
        // The longest wait with nothing sent or received; none when 0.
        int silenceMs = 0;
        // The longest the exchange lasts, its hops together; none when 0.
        int wholeMs = 0;
        // The largest body taken.
        qint64 maxBytes = BoundedBody::kMaxBytes;

        // A silence limit, and the whole exchange bounded at twice it: a
        // reply that dribbles, never quite silent, ends all the same.
        static Limits silenceAndTwice(int silenceMs);
    };

    enum class Ending {
        Answered,         // a reply came: an HTTP status, or a reply without failure
        Silent,           // nothing moved for the silence limit
        Overran,          // still going at the whole limit
        TooLarge,         // the body passed its bound
        Refused,          // asked, or redirected, where the rule does not allow
        TooManyRedirects, // redirected more than Redirect::kMaxHops times
        Malformed,        // a reply that cannot be taken: an interim answer, a redirect that leads
                          // nowhere or would send the body again
        Failed,           // no reply came (refused, dropped, ...)
    };

    struct Outcome
    {
        Ending ending = Ending::Failed;
        // The failure in Qt's terms and in words; NoError for a sound reply.
        // An answer carries the failure of its status (404, 500, ...).
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QString message;
        // Of an answer: its HTTP status (0 without one), its body, the
        // address of its hop, its headers, and whether a cache gave it.
        int httpStatus = 0;
        QByteArray body;
        QUrl url;
        QList<QNetworkReply::RawHeaderPair> headers;
        bool fromCache = false;

        bool answered() const { return ending == Ending::Answered; }
        // An answer without failure: a status of success and its body whole.
        bool succeeded() const { return answered() && error == QNetworkReply::NoError; }
    };

    // Sends on manager, whose child the exchange is until it deletes itself
    // at its end. ended comes once, from the event loop; never once the
    // exchange is given up, or context (when given) is gone. A first address
    // outside the rule is never asked: the exchange ends Refused with
    // ProtocolUnknownError (a refused redirect's is InsecureRedirectError).
    static Exchange *start(QNetworkAccessManager *manager, Request request, Limits limits, QObject *context = nullptr);

    // Ends the exchange without an outcome: nothing more is sent or read.
    void giveUp();

signals:
    void ended(const platform::Exchange::Outcome &outcome);

private:
    Exchange(QNetworkAccessManager *manager, const QNetworkRequest &request, Limits limits);

    void send(const QUrl &address, const QByteArray &method, const std::optional<QByteArray> &body);
    void watch(QNetworkReply *reply);
    void cut(QNetworkReply *reply, Ending ending, QNetworkReply::NetworkError error, const QString &message);
    void finish(QNetworkReply *reply, BoundedBody *body, const QByteArray &method,
                const std::optional<QByteArray> &sent);
    // Drops every connection of the manager, ending the hops under way on them.
    void dropConnections();
    void end(const Outcome &outcome);

    QNetworkAccessManager *m_manager;
    // What every hop asks, at its own address.
    QNetworkRequest m_request;
    Limits m_limits;
    // Where the whole limit falls, when there is one.
    QDeadlineTimer m_deadline;
    int m_hops = 0;
    QPointer<QNetworkReply> m_reply;
    // Why the hop under way was given up by a limit, once it was.
    std::optional<Outcome> m_cut;
    // Ended or given up: nothing more comes.
    bool m_over = false;
};

} // namespace platform
