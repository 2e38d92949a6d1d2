// Opens a loopback payment page in the app's web view, which sends the browser
// to the return address by script (--script) or by an HTTP redirect. The view's
// delegate refuses the return address. Exits 0 once the refusal happened and
// the engine has ended that load without the view reporting a failure, 2 when
// it reports one, 3 when nothing happens.
#include "platform/WebEngineView.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEngineView>

int main(int argc, char **argv)
{
    const bool byScript = argc > 1 && QByteArray(argv[1]) == "--script";
    QApplication app(argc, argv);

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 4;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    const QString back = origin + QStringLiteral("/back");
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, byScript, back] {
            socket->readAll();
            QByteArray reply;
            if (byScript) {
                const QByteArray body =
                    "<html><body><script>location.href='" + back.toUtf8() + "?paid=1';</script></body></html>";
                reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            } else {
                reply = "HTTP/1.1 302 Found\r\nLocation: " + back.toUtf8()
                    + "?paid=1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            socket->write(reply);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });

    platform::WebEngineView view;
    view.resize(375, 603);
    bool refused = false;
    bool failed = false;
    view.shouldStartLoadWithRequest = [&](const QUrl &url) {
        if (url.toString(QUrl::FullyEncoded).startsWith(back)) {
            refused = true;
            return false;
        }
        return true;
    };
    view.didFailLoadWithError = [&](const QUrl &, const QString &) { failed = true; };
    QWebEngineView *engine = view.findChild<QWebEngineView *>();
    QObject::connect(engine, &QWebEngineView::loadFinished, &app, [&](bool) {
        if (!refused)
            return;
        // The view hears of the same signal; judge once it has.
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(failed ? 2 : 0); });
    });
    view.show();
    view.loadRequest(QUrl(origin + QStringLiteral("/pay")));
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
