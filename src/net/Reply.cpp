/*
 * Turns the outcome of one HTTP exchange into a Reply and sends the operations that produce them.
 * A send builds the envelope and gives the client a completion; that completion maps body, error
 * and status to an Outcome, queues the handler on the event loop and then announces the
 * operation's name. The payload readers delegate to the shared ReplyBody and fall back to empty
 * values when there is none, so they can be called on a failed reply too.
 */
#include "Reply.h"

#include "CodeModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>

namespace net {

Reply Reply::answered(QJsonObject dictionary)
{
    return answered(ReplyBody::fromDictionary(std::move(dictionary)));
}

Reply Reply::answered(std::shared_ptr<const ReplyBody> body)
{
    // Keeps Answered tied to a body: bytes that gave no dictionary arrive here as null and become
    // Unreadable.
    if (!body)
        return failed(Outcome::Unreadable);
    Reply r;
    r.m_outcome = Outcome::Answered;
    r.m_body = std::move(body);
    return r;
}

Reply Reply::read(const QByteArray &bytes)
{
    return answered(ReplyBody::read(bytes));
}

Reply Reply::failed(Outcome outcome, QString detail)
{
    Reply r;
    r.m_outcome = outcome;
    r.m_detail = std::move(detail);
    return r;
}

Reply Reply::fromCompletion(const std::optional<QJsonObject> &dic, const std::optional<QJsonObject> &status,
                            const std::optional<RequestError> &error)
{
    // Only an absent dictionary counts as no body; one that is present but empty still makes an
    // answered reply.
    return fromCompletion(dic ? ReplyBody::fromDictionary(*dic) : nullptr, status, error);
}

Reply Reply::fromCompletion(std::shared_ptr<const ReplyBody> body, const std::optional<QJsonObject> &status,
                            const std::optional<RequestError> &error)
{
    // The order sets the precedence: a body wins over an error, and an error over the status.
    if (body)
        return answered(std::move(body));
    if (error) {
        switch (error->kind) {
        case RequestError::Kind::Timeout:
            return failed(Outcome::Timeout, error->message);
        case RequestError::Kind::Insecure:
            return failed(Outcome::Insecure, error->message);
        case RequestError::Kind::Transport:
            return failed(Outcome::TransportFailure, error->message);
        }
    }
    // The whole status object must equal the down marker; any other status ends as Unreadable.
    if (status && *status == HttpRequest::statusDown())
        return failed(Outcome::NetworkDown);
    return failed(Outcome::Unreadable);
}

const QJsonObject &Reply::dictionary() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const QJsonObject none;
    return m_body ? m_body->dictionary() : none;
}

QJsonValue Reply::top(const QString &key) const
{
    return m_body ? m_body->value(key) : QJsonValue(QJsonValue::Undefined);
}

QString Reply::fag() const
{
    return textOf(top(QStringLiteral("FAG")));
}

QString Reply::error() const
{
    return textOf(top(QStringLiteral("Error")));
}

QJsonValue Reply::ret() const
{
    return top(QStringLiteral("RET"));
}

QString Reply::retData() const
{
    return retText(QStringLiteral("DATA"));
}

QString Reply::retText(const QString &key) const
{
    // An empty key looks for a member named "" here, whereas payloadPath takes it to mean "RET"
    // itself.
    return m_body ? m_body->textAt({QStringLiteral("RET"), key}) : QString();
}

bool Reply::retHoldsSomething() const
{
    return m_body && m_body->holdsSomething(QStringLiteral("RET"));
}

int Reply::fagNumber() const
{
    bool ok = false;
    // " 7 " gives 7, while "7a" or a number too large for int gives 0, the same as a real 0.
    const int value = fag().trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool Reply::errorIsEmpty() const
{
    return error().isEmpty();
}

bool Reply::hasPayload() const
{
    return retHoldsSomething();
}

QString Reply::errorOr(const QString &fallback) const
{
    const QString message = error();
    return message.isEmpty() ? fallback : message;
}

bool Reply::succeeded() const
{
    // Compares the text untrimmed, so a "FAG" of " 1 " fails here although fagIsOne() accepts it.
    return isAnswered() && fag() == QLatin1String("1") && error().isEmpty();
}

QString Reply::failureMessage(const QString &fallback) const
{
    if (succeeded())
        return {};
    if (isNetworkDown())
        return QStringLiteral("网络异常");
    const QString message = error();
    // A time-out has no "Error", so it shows the fallback and its detail stays unused. With an
    // empty fallback the result can be empty for a failed reply as well.
    return message.isEmpty() ? fallback : message;
}

QString Reply::failureMessage(const QString &fallback, const QString &whenDown) const
{
    return isNetworkDown() ? whenDown : failureMessage(fallback);
}

QStringList Reply::payloadPath(const QString &key)
{
    return key.isEmpty() ? QStringList{QStringLiteral("RET")} : QStringList{QStringLiteral("RET"), key};
}

QJsonObject Operation::envelope() const
{
    // A ready-made envelope bypasses the model, so params, version, signedIn and rightId have no
    // effect on it.
    if (envelopeAsIs)
        return *envelopeAsIs;
    CodeModel model = signedIn ? CodeModel::signedIn(funName, params) : CodeModel(funName, params);
    // Set after construction so that it replaces whatever Right_ID the model started with.
    if (rightId)
        model.Right_ID = *rightId;
    model.Version = version;
    return model.toDictionary();
}

namespace {

// Every handler runs a turn of the event loop after the client's completion,
// so that no screen sees its handler run inside its own send call.
HttpRequest::BodyCompletion deliverLater(QObject *context, ReplyHandler done, const QString &name)
{
    QPointer<QObject> guard(context);
    // A null guard alone could mean either that no context was given or that it has been
    // destroyed; this flag tells the two apart.
    const bool guarded = context != nullptr;
    return [guard, guarded, done = std::move(done), name](std::shared_ptr<const ReplyBody> body,
                                                          std::optional<QJsonObject> status,
                                                          std::optional<RequestError> error) {
        Reply reply = Reply::fromCompletion(std::move(body), status, error);
        QObject *target = guarded ? guard.data() : QCoreApplication::instance();
        if (!target) {
            ReplyEvents::shared().announce(name);
            return;
        }
        QMetaObject::invokeMethod(
            target,
            [guard, guarded, done, name, reply = std::move(reply)] {
                // The context is checked again because it may have gone between queuing and
                // running.
                if (!guarded || guard)
                    done(reply);
                ReplyEvents::shared().announce(name);
            },
            Qt::QueuedConnection);
    };
}

} // namespace

void send(const Operation &operation, QObject *context, ReplyHandler done)
{
    HttpRequest *client = operation.client ? operation.client : HttpRequest::share();
    const int defaultSeconds = operation.get ? 60 : 30;
    // An operation's own time-out may be fractional: 0.5 seconds becomes 500 ms. Otherwise the
    // client settles it from the default for GET or POST.
    const int timeoutMs =
        operation.timeoutSeconds > 0 ? int(operation.timeoutSeconds * 1000) : client->timeoutMs(defaultSeconds);
    client->sendForBody(operation.get ? "GET" : "POST", endpointUrl(operation.endpoint), operation.envelope(),
                        timeoutMs, context, deliverLater(context, std::move(done), operation.funName),
                        operation.maxReplyBytes > 0 ? operation.maxReplyBytes : HttpRequest::kMaxReplyBytes);
}

void send(Endpoint endpoint, const QString &funName, const QJsonObject &params, QObject *context, ReplyHandler done)
{
    Operation operation;
    operation.endpoint = endpoint;
    operation.funName = funName;
    operation.params = params;
    send(operation, context, std::move(done));
}

ReplyEvents &ReplyEvents::shared()
{
    // Never deleted, so replies can still be announced while other statics are being destroyed.
    static ReplyEvents *events = new ReplyEvents;
    return *events;
}

void ReplyEvents::announce(const QString &funName)
{
    // Counted before the signal, so a slot that reads count() on the first delivery already gets
    // 1.
    ++m_counts[funName];
    emit delivered(funName);
}

} // namespace net
