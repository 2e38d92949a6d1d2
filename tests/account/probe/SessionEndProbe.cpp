// What a session end leaves of the web pages, under the real web engine. A
// page from a loopback server sets a session cookie, as a payment page does,
// and writes a value to localStorage; the next page of that server carries
// the cookie and reads the value; then the view goes, the session ends, and a
// new view (the next user's) loads a page of the same server. Exits 0 when
// that page's request carries no cookie, 2 when it carries one, 4 when the
// cookie never went with a request before the session end, 5 when a load
// fails, 3 when nothing happens. --storage tells of the stored value instead:
// 0 when the next user's page reads none, 2 when it reads the last user's, 4
// when a page's read did not reach the server or the value was not read back
// before the session end. --still-showing
// keeps the last user's view open over the session end, and deletes it only
// after the next user's page has loaded. --no-page ends a session without any
// web page shown: 0 when the engine's module is still not in the process, 2
// when the session end brought it in, 4 when a web view does not bring it in
// either.
#include "account/SessionEnd.h"
#include "platform/WebView.h"
#include "support/ProbePages.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <memory>

namespace {

bool engineModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/corptravel-webengine");
}

int withoutPage()
{
    account::endSession();
    if (engineModuleLoaded())
        return 2;
    const std::unique_ptr<platform::WebView> view(platform::WebView::create());
    return engineModuleLoaded() ? 0 : 4;
}

QByteArray cookieOf(const QByteArray &head)
{
    for (const QByteArray &line : head.split('\n')) {
        if (line.toLower().startsWith("cookie:"))
            return line.mid(7).trimmed();
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains("--no-page"))
        return withoutPage();

    QTcpServer pages;
    if (!pages.listen(QHostAddress::LocalHost))
        return 6;
    const bool storage = app.arguments().contains("--storage");
    const bool stillShowing = app.arguments().contains("--still-showing");
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(pages.serverPort());
    // The cookie each page's request carried, and the value each page read
    // from its storage before writing its own, by the page's path.
    QHash<QByteArray, QByteArray> sent;
    QHash<QByteArray, QByteArray> read;
    // The picture tells the server what the page read; the page's load waits for it.
    const QByteArray page = "<html><body><p>支付</p><script>"
                            "const found = localStorage.getItem('user') || 'nothing';"
                            "localStorage.setItem('user', 'first');"
                            "document.write('<img src=\"/read' + location.pathname + '/' + found + '\">');"
                            "</script></body></html>";
    testing_support::servePages(pages, [&](const QByteArray &head) {
        const QByteArray path = head.split(' ').value(1);
        if (path.startsWith("/read/")) {
            const QList<QByteArray> parts = path.split('/');
            read.insert('/' + parts.value(2), parts.value(3));
            return testing_support::probeResponse("404 Not Found", {}, {});
        }
        sent.insert(path, cookieOf(head));
        const QByteArray headers = path == "/pay"
            ? "Content-Type: text/html\r\nSet-Cookie: ASP.NET_SessionId=P1; Path=/; HttpOnly\r\n"
            : "Content-Type: text/html\r\n";
        return testing_support::probeResponse("200 OK", headers, page);
    });
    auto carried = [&](const QByteArray &path) {
        return storage ? read.value(path) == "first" : sent.value(path).contains("ASP.NET_SessionId=P1");
    };

    QPointer<platform::WebView> view;
    QPointer<platform::WebView> lastUsers;
    auto show = [&](const char *path) {
        view->show();
        view->loadRequest(QUrl(origin + QLatin1String(path)));
    };
    std::function<void()> nextUser;
    auto open = [&] {
        view = platform::WebView::create();
        view->resize(375, 603);
        view->setWebPagesOnly(true);
        view->didFailLoadWithError = [](const QUrl &url, const QString &error) {
            qWarning("probe: %s failed: %s", qPrintable(url.toString()), qPrintable(error));
            QCoreApplication::exit(5);
        };
        view->webViewDidFinishLoad = [&](const QUrl &url) {
            const QByteArray path = url.path().toUtf8();
            qInfo("probe: %s loaded, cookie sent: '%s', storage read: '%s'", path.constData(),
                  sent.value(path).constData(), read.value(path).constData());
            if (path == "/pay")
                show("/again");
            else if (path == "/again" && !carried(path))
                QCoreApplication::exit(4);
            else if (path == "/again")
                // Out of the view's own report: the view goes, as the old session's pages do.
                QTimer::singleShot(0, &app, nextUser);
            else if (path == "/next" && storage && read.value(path) != "nothing" && !carried(path))
                QCoreApplication::exit(4);
            else if (path == "/next")
                QCoreApplication::exit(carried(path) ? 2 : 0);
        };
    };
    nextUser = [&] {
        if (stillShowing)
            lastUsers = view;
        else
            delete view;
        account::endSession();
        open();
        show("/next");
    };
    open();
    show("/pay");
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    const int code = app.exec();
    // The last of the old session's pages, and with it that session's profile.
    delete lastUsers;
    delete view;
    return code;
}
