/*
 * Answers HTTP requests from the event loop: a connection gathers bytes until the blank line that
 * ends the head, then gets its answer and is closed.
 */
#include "ProbePages.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace testing_support {

QByteArray probeResponse(const QByteArray &status, const QByteArray &headers, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

void servePages(QTcpServer &server, std::function<QByteArray(const QByteArray &head)> answer)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, answer] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // Shared by the calls of the lambda, since one head may come in several reads.
            auto head = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer, head] {
                *head += socket->readAll();
                const qsizetype end = head->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Keeps the last header line's CRLF: "GET / HTTP/1.1\r\n\r\n" has end 14 and
                // passes 16 bytes.
                socket->write(answer(head->left(end + 2)));
                // Closes only after the pending bytes are written.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

} // namespace testing_support
