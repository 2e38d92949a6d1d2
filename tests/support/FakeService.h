#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QQueue>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The travel service's stand-in for tests: HTTP on 127.0.0.1 with a free
// port, the four endpoint paths, replies queued per endpoint and operation,
// every request recorded.
class FakeService : public QAbstractHttpServer
{
    Q_OBJECT
public:
    struct Reply
    {
        QByteArray body;
        int httpStatus = 200;
        int delayMs = 0;
        bool drop = false;    // close the connection without an answer (after delayMs)
        bool endless = false; // a chunked body that keeps coming until the client goes
        int dribbleMs = 0;    // the body comes a byte at a time, this far apart
        QByteArray setCookie; // a Set-Cookie header the answer carries ("name=value; path=/")
    };

    struct Received
    {
        QString endpoint; // "App", "TrainApp", "HotelApp", "InternationalApp" or the path
        QByteArray method;
        QByteArray raw;
        QJsonObject body;
        QString funName;
        QByteArray cookie; // the Cookie header the request carried; empty without one
        QJsonObject params() const { return body.value("Params").toObject(); }
    };

    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    quint16 port() const { return m_port; }
    QString baseUrl() const;

    // A reply {"FAG": fag, "Error": error, "RET": ret}.
    static QJsonObject reply(const QJsonObject &ret = {}, const QString &fag = "1", const QString &error = "");

    void queue(const QString &endpoint, const QString &funName, const QJsonObject &json, int delayMs = 0);
    void queueRaw(const QString &endpoint, const QString &funName, const QByteArray &body, int httpStatus = 200,
                  int delayMs = 0);
    // Closes the connection without an answer, `times` requests in a row.
    void queueDrop(const QString &endpoint, const QString &funName, int times = 1);
    // Answers with a reply whose body never ends: the opening of a reply,
    // then text in chunks, for as long as the client reads. It is written
    // from a thread of its own, as fast as the network takes it, so that it
    // can outrun a client whose thread is busy.
    void queueEndless(const QString &endpoint, const QString &funName);
    // Answers with the body a byte at a time, one every intervalMs, as a
    // poor network brings it; the reply is whole once its last byte is
    // written. It is written from a thread of its own, so that the test's
    // waits never hold it up.
    void queueDribble(const QString &endpoint, const QString &funName, const QByteArray &body, int intervalMs);
    void queueReply(const QString &endpoint, const QString &funName, const Reply &reply);
    // Served whenever nothing is queued for the operation.
    void setDefault(const QString &endpoint, const QString &funName, const QJsonObject &json);

    // Serves bytes at a path of its own (an image, say) to every method.
    void serveFile(const QString &path, const QByteArray &bytes, const QByteArray &mimeType);
    // Serves at a path a body that never ends: the opening, then text in
    // chunks as for queueEndless.
    void serveEndless(const QString &path, const QByteArray &opening, const QByteArray &mimeType);
    // Serves at a path bytes that come a byte at a time, as for queueDribble.
    void serveDribble(const QString &path, const QByteArray &bytes, const QByteArray &mimeType, int intervalMs);
    // Sends requests for a path on to another address ("302 Found" by default;
    // 307 asks for the same request again). The target is the Location as
    // sent, empty or broken as it may be; none sends no Location.
    void serveRedirect(const QString &path, const std::optional<QString> &target, int httpStatus = 302);

    QList<Received> requests() const { return m_received; }
    QList<Received> requests(const QString &funName) const;
    std::optional<Received> last(const QString &funName) const;
    int count(const QString &funName) const { return int(requests(funName).size()); }
    // Requests received for a path served with serveFile.
    int fileRequests(const QString &path) const;
    void clear();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    static QString key(const QString &endpoint, const QString &funName) { return endpoint + '/' + funName; }
    Reply replyFor(const QString &endpoint, const QString &funName);
    bool serveFileRequest(const QHttpServerRequest &request, QTcpSocket *socket);
    void streamEndless(QTcpSocket *socket, const QByteArray &mimeType, const QByteArray &opening);
    void dribble(QTcpSocket *socket, const QByteArray &mimeType, const QByteArray &body, int intervalMs);

    struct File
    {
        QByteArray bytes;
        QByteArray mimeType;
        bool endless = false;            // bytes open a body that never ends
        int redirectStatus = 0;          // the path is sent on with this status when it is one
        std::optional<QString> location; // where to, when the redirect says
        int dribbleMs = 0;               // bytes come a byte at a time, this far apart
    };

    class Stream;
    std::vector<std::unique_ptr<Stream>> m_streams;
    quint16 m_port = 0;
    QHash<QString, QQueue<Reply>> m_queued;
    QHash<QString, Reply> m_defaults;
    QHash<QString, File> m_files;
    QList<Received> m_received;
};
