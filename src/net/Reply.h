#pragma once

#include "HttpRequest.h"
#include "RecordMapping.h"
#include "ReplyBody.h"
#include "ReplyList.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace net {

// What came back from one send.
class Reply
{
public:
    enum class Outcome {
        Answered,         // the service answered with a reply dictionary
        NetworkDown,      // the network was marked down: nothing was sent
        Timeout,          // no progress for the whole time-out
        TransportFailure, // refused, closed or broken connection
        Insecure,         // refused to send to that address without encryption
        Unreadable,       // an answer that is not a reply dictionary
    };

    Reply() = default;
    static Reply answered(QJsonObject dictionary);
    // An answer as it came: its records are read from its bytes in place.
    static Reply answered(std::shared_ptr<const ReplyBody> body);
    // The reply the bytes make: answered, or Unreadable when they are not one dictionary.
    static Reply read(const QByteArray &bytes);
    static Reply failed(Outcome outcome, QString detail = {});
    // Maps what the request client hands its completion.
    static Reply fromCompletion(const std::optional<QJsonObject> &dic, const std::optional<QJsonObject> &status,
                                const std::optional<RequestError> &error);
    static Reply fromCompletion(std::shared_ptr<const ReplyBody> body, const std::optional<QJsonObject> &status,
                                const std::optional<RequestError> &error);

    Outcome outcome() const { return m_outcome; }
    bool isAnswered() const { return m_outcome == Outcome::Answered; }
    bool isNetworkDown() const { return m_outcome == Outcome::NetworkDown; }
    // Why nothing usable came back (the transport's own words); empty when answered.
    QString detail() const { return m_detail; }

    // The whole reply dictionary; empty unless answered.
    const QJsonObject &dictionary() const;
    // "FAG" and "Error" as texts (numbers read as texts); empty unless answered.
    QString fag() const;
    QString error() const;
    // "RET", the payload, as the service sent it.
    QJsonValue ret() const;
    // "RET"."DATA" as text; empty without it.
    QString retData() const;
    // "RET".key as text; empty without it.
    QString retText(const QString &key) const;
    // "FAG" as a whole number (spaces around it ignored); 0 when it is none.
    int fagNumber() const;
    // "FAG" reads 1, as text or number.
    bool fagIsOne() const { return fagNumber() == 1; }
    // "Error" is empty or absent.
    bool errorIsEmpty() const;
    // "RET" is there and holds something: not null, and not an empty
    // dictionary, list or text (a number or a truth value counts). Read as
    // retHoldsSomething reads it, without making "RET" whole.
    bool hasPayload() const;
    // The service's "Error", or the fallback when it gave none.
    QString errorOr(const QString &fallback) const;
    // Whether "RET" holds something: a dictionary, list or text that is not
    // empty, or any other value but null (read without making "RET" whole).
    bool retHoldsSomething() const;

    // The common reading: "FAG" "1" and an empty "Error".
    bool succeeded() const;
    // Empty on success. Else "网络异常" when the network is down, the service's
    // "Error" when it gave one, or the fallback.
    QString failureMessage(const QString &fallback) const;
    // The same, for pages that say whenDown rather than "网络异常" when the network is down.
    QString failureMessage(const QString &fallback, const QString &whenDown) const;

    // A record from "RET" (key empty) or from "RET".key.
    template <class R>
    R record(const QString &key = {}) const
    {
        return m_body ? m_body->record<R>(payloadPath(key)) : R{};
    }
    // "RET".key as it stands in the reply, to be read an item at a time.
    ReplyList listAt(const QString &key) const { return ReplyList(m_body, payloadPath(key)); }
    // A list of records from "RET" (key empty) or from "RET".key; items that
    // are not dictionaries are skipped, and anything but a list gives none.
    template <class R>
    QList<R> list(const QString &key = {}) const
    {
        return m_body ? m_body->list<R>(payloadPath(key)) : QList<R>();
    }

private:
    static QStringList payloadPath(const QString &key);
    QJsonValue top(const QString &key) const;

    Outcome m_outcome = Outcome::Unreadable;
    std::shared_ptr<const ReplyBody> m_body; // set when answered
    QString m_detail;
};

using ReplyHandler = std::function<void(const Reply &reply)>;

// One operation of the service: the operation functions of each subsystem
// fill it, so that screens never spell out the envelope themselves.
struct Operation
{
    Endpoint endpoint = Endpoint::General;
    QString funName;
    QJsonObject params;
    // "2.0.0" for the few operations that carry a version beside the envelope.
    std::optional<QString> version;
    // Whether the envelope carries the signed-in user's Right_ID (the login does not).
    bool signedIn = true;
    // A Right_ID of its own instead (the password reset runs before anyone signs in).
    std::optional<QString> rightId;
    // A time-out of its own in seconds; 0 keeps the client's.
    double timeoutSeconds = 0;
    // A smaller bound of the reply's body than the client's; 0 keeps the
    // client's. A longer reply is a transport failure.
    qint64 maxReplyBytes = 0;
    // GET instead of POST.
    bool get = false;
    // The few operations whose service wants another envelope (texts where a
    // dictionary would go) carry it whole; funName still names them.
    std::optional<QJsonObject> envelopeAsIs;
    // Another client than the shared one (its own time-out and queue); the
    // caller keeps it alive until the reply.
    HttpRequest *client = nullptr;

    QJsonObject envelope() const;
};

// Sends one operation. The handler runs once, on the main thread, always
// through the event loop (never inside this call), and not at all when the
// context is gone by then.
void send(const Operation &operation, QObject *context, ReplyHandler done);
// The common case: a signed-in operation with its parameters, no version.
void send(Endpoint endpoint, const QString &funName, const QJsonObject &params, QObject *context, ReplyHandler done);
// Announces every reply once its handler has run (or was dropped because its
// context went away), so that tests can wait for an event, not for a time.
class ReplyEvents : public QObject
{
    Q_OBJECT
public:
    static ReplyEvents &shared();
    // How many replies of this operation have been delivered so far.
    int count(const QString &funName) const { return m_counts.value(funName); }
    void reset() { m_counts.clear(); }
    void announce(const QString &funName);

signals:
    void delivered(const QString &funName);

private:
    QHash<QString, int> m_counts;
};

} // namespace net
