/*
 * Takes requests off connections that stay open and answers them from one queue that all
 * connections share. Each socket has its own Connection buffer, to which readyRead appends and
 * from which whole requests are cut, recorded and then answered. A test has to queue its answers
 * before the client asks, or the request gets the 404.
 */
#include "RawHttpServer.h"

#include <QTcpSocket>

#include <memory>

namespace {

// What a connection has read and not yet taken, and what it holds back.
struct Connection
{
    int number = 0;
    QByteArray unread;
    QByteArray later;
};

// The length a request's head announces for its body; 0 without one.
qsizetype announcedLength(const QByteArray &head)
{
    for (const QByteArray &line : head.split('\n')) {
        // The request line may hold a colon too, but what precedes it is not the header's name.
        // trimmed() drops the \r that the split leaves: "Content-Length: 12\r" gives 12.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            return line.mid(colon + 1).trimmed().toLongLong();
    }
    return 0;
}

} // namespace

RawHttpServer::RawHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    // Port 0 lets the system pick a free port, which serverPort() then tells.
    listen(QHostAddress::LocalHost, 0);
}

QString RawHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void RawHttpServer::queue(const Answer &answer)
{
    m_answers.enqueue(answer);
}

QByteArray RawHttpServer::ok(const QByteArray &body, const QByteArray &mimeType)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + mimeType + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n\r\n" + body;
}

QByteArray RawHttpServer::interim(int status, const QByteArray &reason, const QByteArray &header)
{
    // An empty header must not add its own CRLF, which would end the head one line early.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n"
        + (header.isEmpty() ? QByteArray() : header + "\r\n") + "\r\n";
}

void RawHttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    auto connection = std::make_shared<Connection>();
    connection->number = ++m_connections;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
        connection->unread += socket->readAll();
        // One read may bring several requests, or the end of one and the start of the next.
        for (;;) {
            const qsizetype headEnd = connection->unread.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = connection->unread.left(headEnd);
            const qsizetype length = announcedLength(head);
            // With headEnd 50 and a body of 10, 64 bytes are needed, 4 of them the blank line's.
            if (connection->unread.size() < headEnd + 4 + length)
                return;
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            m_received << Received{requestLine.value(0), requestLine.value(1),
                                   connection->unread.mid(headEnd + 4, length), connection->number};
            connection->unread.remove(0, headEnd + 4 + length);
            const Answer answer = m_answers.isEmpty()
                ? Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", {}}
                : m_answers.dequeue();
            // The held-back bytes go out once, then this answer's take their place.
            socket->write(connection->later + answer.now);
            connection->later = answer.later;
        }
    });
}
