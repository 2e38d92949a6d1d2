/*
 * Answers HTTP requests on the loopback address from replies a test has scripted, and records the
 * requests it recognises. A request is matched first against the served paths, then against the
 * endpoint table, and otherwise gets a 404. Ordinary replies go through Qt's responder on the
 * server's thread. Endless and dribbled ones bypass it: a Stream writes the raw HTTP text to the
 * socket from its own thread. Streams stay in m_streams until the service is destroyed, which
 * stops and joins them.
 */
#include "FakeService.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The match is exact; an unknown path gives an empty string, which handleRequest takes as "not an
// endpoint".
QString endpointOf(const QString &path)
{
    static const QHash<QString, QString> endpoints = {
        {"/App/App.ashx", "App"},
        {"/App/TrainApp.ashx", "TrainApp"},
        {"/App/HotelApp.ashx", "HotelApp"},
        {"/App/InternationalApp.ashx", "InternationalApp"},
    };
    return endpoints.value(path);
}

// Frames data for chunked transfer: the size in hex, then the bytes, so 65536 bytes are announced
// as "10000". Data must not be empty, because a chunk of size 0 ends the body.
QByteArray chunk(const QByteArray &data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// Where an endless reply stops all the same, should a client never let go:
// far past any limit a client holds, short of filling the machine.
constexpr qint64 kEndlessCap = 256LL * 1024 * 1024;

} // namespace

// Writes a reply on a connection the server keeps, from a thread of its
// own: the head, then the pieces that next gives (until an empty one), a
// pause before each, until all is written, the client goes or the service
// ends.
class FakeService::Stream
{
public:
    using Pieces = std::function<QByteArray()>;

    // The descriptor is duplicated so that this thread's copy stays valid when the server closes
    // its own. If dup fails, m_socket is -1 and run returns at once.
    Stream(qintptr connection, const QByteArray &head, Pieces next, std::chrono::milliseconds pause)
        : m_socket(::dup(int(connection)))
        , m_pause(pause)
        , m_thread([this, head, next = std::move(next)] { run(head, next); })
    {
    }

    // The flag is set under the mutex so that rest() cannot miss the wake-up between testing it
    // and going to sleep. The join comes before the close, since the thread may still be using the
    // descriptor.
    ~Stream()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }

private:
    void run(const QByteArray &head, const Pieces &next)
    {
        if (m_socket < 0 || !write(head))
            return;
        // The next piece is fetched before the pause, so the pause precedes each piece but not the
        // end of the reply.
        for (QByteArray piece = next(); !piece.isEmpty() && rest() && write(piece); piece = next()) {}
    }

    // Waits the pause; false when the service ends meanwhile.
    bool rest()
    {
        std::unique_lock lock(m_mutex);
        // wait_for returns the predicate's value: a full pause without a stop gives true here, and
        // a pause of 0 merely checks the flag.
        return !m_stopped.wait_for(lock, m_pause, [this] { return m_stop.load(); });
    }

    // Writes all of bytes unless the client goes or the service ends first.
    bool write(const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            if (m_stop)
                return false;
            pollfd writable{m_socket, POLLOUT, 0};
            // The wait is only as long as a stop may take to be seen.
            if (::poll(&writable, 1, 50) <= 0)
                continue;
            // A send may take only part of the bytes, hence the offset. MSG_NOSIGNAL turns a write
            // to a departed client into an error instead of a SIGPIPE that would end the test
            // process.
            const ssize_t written = ::send(m_socket, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
            // A retryable failure returns -1 and must not move the offset: with 10 bytes, a send
            // of 6 and then EAGAIN leaves done at 6, and the next round offers the last 4.
            done += std::max<ssize_t>(written, 0);
        }
        return true;
    }

    int m_socket;
    std::chrono::milliseconds m_pause;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::atomic<bool> m_stop{false};
    // Declared last because members are initialised in declaration order: the thread starts
    // running in the constructor and uses all those above.
    std::thread m_thread;
};

FakeService::FakeService(QObject *parent)
    : QAbstractHttpServer(parent)
{
    // Port 0 lets the system choose a free port, so services in parallel test processes do not
    // collide; listen returns the port chosen.
    m_port = listen(QHostAddress::LocalHost, 0);
}

// Defined here, where Stream is a complete type, as unique_ptr needs to delete it. The members go
// before the server base class, so the writing threads have ended by the time that is torn down.
FakeService::~FakeService() = default;

QString FakeService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QJsonObject FakeService::reply(const QJsonObject &ret, const QString &fag, const QString &error)
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

void FakeService::queue(const QString &endpoint, const QString &funName, const QJsonObject &json, int delayMs)
{
    queueReply(endpoint, funName, {QJsonDocument(json).toJson(QJsonDocument::Compact), 200, delayMs, false});
}

void FakeService::queueRaw(const QString &endpoint, const QString &funName, const QByteArray &body, int httpStatus,
                           int delayMs)
{
    queueReply(endpoint, funName, {body, httpStatus, delayMs, false});
}

void FakeService::queueDrop(const QString &endpoint, const QString &funName, int times)
{
    // The status of 0 is never sent, since handleRequest tests drop before it reads the status.
    for (int i = 0; i < times; ++i)
        queueReply(endpoint, funName, {{}, 0, 0, true});
}

void FakeService::queueEndless(const QString &endpoint, const QString &funName)
{
    Reply reply;
    reply.endless = true;
    queueReply(endpoint, funName, reply);
}

void FakeService::queueDribble(const QString &endpoint, const QString &funName, const QByteArray &body, int intervalMs)
{
    Reply reply;
    reply.body = body;
    reply.dribbleMs = intervalMs;
    queueReply(endpoint, funName, reply);
}

void FakeService::queueReply(const QString &endpoint, const QString &funName, const Reply &reply)
{
    m_queued[key(endpoint, funName)].enqueue(reply);
}

void FakeService::setDefault(const QString &endpoint, const QString &funName, const QJsonObject &json)
{
    m_defaults.insert(key(endpoint, funName), {QJsonDocument(json).toJson(QJsonDocument::Compact), 200, 0, false});
}

void FakeService::serveFile(const QString &path, const QByteArray &bytes, const QByteArray &mimeType)
{
    // A path holds one entry, so a later serve call of any kind replaces it.
    m_files.insert(path, {bytes, mimeType});
}

void FakeService::serveEndless(const QString &path, const QByteArray &opening, const QByteArray &mimeType)
{
    m_files.insert(path, {opening, mimeType, true});
}

void FakeService::serveDribble(const QString &path, const QByteArray &bytes, const QByteArray &mimeType, int intervalMs)
{
    File file{bytes, mimeType};
    file.dribbleMs = intervalMs;
    m_files.insert(path, file);
}

void FakeService::serveRedirect(const QString &path, const std::optional<QString> &target, int httpStatus)
{
    File file;
    file.redirectStatus = httpStatus;
    file.location = target;
    m_files.insert(path, file);
}

int FakeService::fileRequests(const QString &path) const
{
    // Requests for served paths are recorded with the full path as endpoint, whereas operations
    // carry the short name such as "App"; this count therefore covers served paths only, redirects
    // included.
    return int(
        std::count_if(m_received.begin(), m_received.end(), [&](const Received &r) { return r.endpoint == path; }));
}

QList<FakeService::Received> FakeService::requests(const QString &funName) const
{
    QList<Received> out;
    for (const Received &r : m_received)
        if (r.funName == funName)
            out << r;
    return out;
}

std::optional<FakeService::Received> FakeService::last(const QString &funName) const
{
    const auto list = requests(funName);
    if (list.isEmpty())
        return std::nullopt;
    return list.last();
}

// Forgets the scripts and the record, but the port stays open and streams already writing carry
// on.
void FakeService::clear()
{
    m_queued.clear();
    m_defaults.clear();
    m_files.clear();
    m_received.clear();
}

// A queued reply is used up by one request, while the default stays. With two replies queued and a
// default set, the third request gets the default. With neither, the answer is a "0" reply whose
// error names the endpoint and operation.
FakeService::Reply FakeService::replyFor(const QString &endpoint, const QString &funName)
{
    auto queued = m_queued.find(key(endpoint, funName));
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->dequeue();
    const auto fallback = m_defaults.constFind(key(endpoint, funName));
    if (fallback != m_defaults.constEnd())
        return *fallback;
    const QJsonObject none = reply({}, "0", QStringLiteral("no reply queued for %1 %2").arg(endpoint, funName));
    return {QJsonDocument(none).toJson(QJsonDocument::Compact), 200, 0, false};
}

bool FakeService::serveFileRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    const auto file = m_files.constFind(path);
    if (file == m_files.constEnd())
        return false;
    Received received;
    received.endpoint = path;
    // Any method other than GET is recorded as "POST".
    received.method = request.method() == QHttpServerRequest::Method::Get ? "GET" : "POST";
    received.raw = request.body();
    received.cookie = request.value("Cookie");
    m_received << received;
    // A redirect takes precedence over the other kinds. An empty target still sends a Location
    // header; only an absent one leaves it out.
    if (file->redirectStatus != 0) {
        const auto status = static_cast<QHttpServerResponder::StatusCode>(file->redirectStatus);
        if (file->location)
            makeResponder(request, socket).write(QByteArray(), {{"Location", file->location->toUtf8()}}, status);
        else
            makeResponder(request, socket).write(status);
    } else if (file->endless)
        streamEndless(socket, file->mimeType, file->bytes);
    else if (file->dribbleMs > 0)
        dribble(socket, file->mimeType, file->bytes, file->dribbleMs);
    else
        makeResponder(request, socket).write(file->bytes, file->mimeType);
    return true;
}

bool FakeService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Served paths come first, so one registered under an endpoint's path hides its operations.
    if (serveFileRequest(request, socket))
        return true;
    Received received;
    const QString path = request.url().path();
    received.endpoint = endpointOf(path);
    if (received.endpoint.isEmpty())
        return false;
    received.method = request.method() == QHttpServerRequest::Method::Get ? "GET" : "POST";
    received.raw = request.body();
    // A body that is not a JSON object gives an empty one, and so an empty funName; raw still
    // holds what was sent.
    received.body = QJsonDocument::fromJson(received.raw).object();
    received.funName = received.body.value("FunName").toString();
    received.cookie = request.value("Cookie");
    m_received << received;

    const Reply reply = replyFor(received.endpoint, received.funName);
    if (reply.drop) {
        // With the socket as context, the timer's call is dropped if the client has already
        // disconnected.
        QTimer::singleShot(reply.delayMs, socket, [socket] { socket->abort(); });
        return true;
    }
    if (reply.endless) {
        // The opening stops inside a JSON string, so whatever the client has read is never a
        // complete document. Neither this kind nor the dribbled one heeds delayMs.
        streamEndless(socket, "application/json", R"({"FAG":"1","Error":"","RET":{"DATA":")");
        return true;
    }
    if (reply.dribbleMs > 0) {
        dribble(socket, "application/json", reply.body, reply.dribbleMs);
        return true;
    }
    // The responder can only be moved, and a delayed answer runs after this function has returned,
    // so the lambda shares ownership of it.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto answer = [responder, reply] {
        const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus);
        if (reply.setCookie.isEmpty())
            responder->write(reply.body, "application/json", status);
        else
            responder->write(reply.body, {{"Content-Type", "application/json"}, {"Set-Cookie", reply.setCookie}},
                             status);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, answer);
    else
        answer();
    return true;
}

void FakeService::streamEndless(QTcpSocket *socket, const QByteArray &mimeType, const QByteArray &opening)
{
    const QByteArray text = chunk(QByteArray(64 * 1024, 'x'));
    auto sent = std::make_shared<qint64>(0);
    // Each piece counts with its framing: 65536 + 9 = 65545 bytes, so 4095 pieces fit under the
    // cap and the next call returns an empty one. No zero-size chunk follows, so even then the
    // body is not marked as finished.
    m_streams.push_back(std::make_unique<Stream>(
        socket->socketDescriptor(),
        "HTTP/1.1 200 OK\r\nContent-Type: " + mimeType + "\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(opening),
        [text, sent] { return (*sent += text.size()) <= kEndlessCap ? text : QByteArray(); },
        std::chrono::milliseconds(0)));
}

// The head announces the full length at once, so the client knows the body is incomplete until the
// last byte. For "abc" at 100 ms, the bytes leave after about 100, 200 and 300 ms; then mid(3, 1)
// is empty and the stream ends.
void FakeService::dribble(QTcpSocket *socket, const QByteArray &mimeType, const QByteArray &body, int intervalMs)
{
    auto at = std::make_shared<qsizetype>(0);
    // The connection closes with the reply, so that no later request waits behind it.
    m_streams.push_back(std::make_unique<Stream>(
        socket->socketDescriptor(),
        "HTTP/1.1 200 OK\r\nContent-Type: " + mimeType + "\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n",
        [body, at] { return body.mid((*at)++, 1); }, std::chrono::milliseconds(intervalMs)));
}

void FakeService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
