#pragma once

#include <QByteArray>

#include <functional>

class QTcpServer;

namespace testing_support {

// An HTTP/1.1 answer that closes its connection.
QByteArray probeResponse(const QByteArray &status, const QByteArray &headers, const QByteArray &body);

// Answers every request the server takes with what answer gives for its
// head (request line and headers), once the head has come whole.
void servePages(QTcpServer &server, std::function<QByteArray(const QByteArray &head)> answer);

} // namespace testing_support
