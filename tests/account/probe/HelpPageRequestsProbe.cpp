// Shows a help page from a loopback server in the app's web view, web pages
// only as the help views have it, and lets it settle. The page embeds an
// image of its own server and, outside the web-page rule (plain http to
// 0.0.0.0, which reaches this machine though it is no loopback address), an
// image, an image through its own server's redirect, a script's new Image()
// and a script's fetch(), all at a second server. --text shows the page's
// text at its address, as the travel tips and the terms do; --address loads
// the address, as the customer-service page does; --any-view leaves the view
// open to every kind of address. Exits 0 once the page has settled with its
// own image drawn and nothing asked of the second server, 2 when the second
// server was asked, 4 when the page's own image was not drawn, 5 when the
// view reports a failure, 3 when nothing happens. --next-session shows the
// page in a view made after a session end, as the next user's. --file asks a view open to
// every kind of address for the page saved in a file: 0 when the view reports
// a failure, 4 when the page opens.
#include "platform/WebEngineView.h"
#include "platform/WebView.h"
#include "support/ProbePages.h"

#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

namespace {

// A picture of one pixel.
QByteArray gif()
{
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();

    QTcpServer pages;
    QTcpServer elsewhere;
    if (!pages.listen(QHostAddress::LocalHost) || !elsewhere.listen(QHostAddress::LocalHost))
        return 6;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(pages.serverPort());
    const QByteArray refused = QStringLiteral("http://0.0.0.0:%1").arg(elsewhere.serverPort()).toUtf8();
    const QByteArray page = "<html><body><p>旅行贴士</p>"
                            "<img id='own' src='/own.gif'>"
                            "<img id='away' src='"
        + refused
        + "/away.png'>"
          "<img id='sent' src='/sent.png'>"
          "<script>"
          "function settled(img) { return new Promise(done => {"
          "  if (img.complete) { done(img.naturalWidth > 0); return; }"
          "  img.onload = () => done(true); img.onerror = () => done(false); }); }"
          "const made = new Image(); made.src = '"
        + refused
        + "/made.png';"
          "const fetched = fetch('"
        + refused
        + "/fetched', {mode: 'no-cors'}).then(() => true, () => false);"
          "window.addEventListener('load', () => {"
          "  Promise.all([settled(document.getElementById('own')), settled(document.getElementById('away')),"
          "               settled(document.getElementById('sent')), settled(made), fetched])"
          "    .then(drawn => { document.title = 'settled ' + drawn.join(' '); }); });"
          "</script></body></html>";
    const QByteArray image = gif();
    const bool inFile = arguments.contains("--file");
    QTemporaryDir folder;
    QFile saved(folder.filePath(QStringLiteral("help.htm")));
    if (!folder.isValid() || !saved.open(QIODevice::WriteOnly) || saved.write(page) != page.size())
        return 6;
    saved.close();
    testing_support::servePages(pages, [&](const QByteArray &head) {
        if (head.startsWith("GET /own.gif"))
            return testing_support::probeResponse("200 OK", "Content-Type: image/gif\r\n", image);
        if (head.startsWith("GET /sent.png"))
            return testing_support::probeResponse("302 Found", "Location: " + refused + "/sent.png\r\n", {});
        if (head.startsWith("GET /help.htm"))
            return testing_support::probeResponse("200 OK", "Content-Type: text/html; charset=utf-8\r\n", page);
        return testing_support::probeResponse("404 Not Found", {}, {});
    });
    int asked = 0;
    testing_support::servePages(elsewhere, [&](const QByteArray &head) {
        ++asked;
        qWarning("probe: the second server was asked: %s", head.left(head.indexOf("\r\n")).constData());
        return testing_support::probeResponse("200 OK", "Content-Type: image/gif\r\n", image);
    });

    if (arguments.contains("--next-session")) {
        // The last session had a page, so the engine holds a session to forget.
        delete platform::WebView::create();
        platform::WebEngineView::forgetSessionData();
    }
    std::unique_ptr<platform::WebView> view(platform::WebView::create());
    view->resize(375, 603);
    view->setWebPagesOnly(!inFile && !arguments.contains("--any-view"));
    view->didFailLoadWithError = [inFile](const QUrl &url, const QString &error) {
        qWarning("probe: %s failed: %s", qPrintable(url.toString()), qPrintable(error));
        QCoreApplication::exit(inFile ? 0 : 5);
    };
    auto *engine = view->findChild<QWebEngineView *>();
    if (!engine)
        return 7;
    QObject::connect(engine, &QWebEngineView::titleChanged, &app, [&](const QString &title) {
        if (!title.startsWith("settled "))
            return;
        qInfo("probe: %s", qPrintable(title));
        // own, away, sent, made, fetched
        const QStringList drawn = title.mid(8).split(u' ');
        if (inFile)
            QCoreApplication::exit(4);
        else if (asked > 0)
            QCoreApplication::exit(2);
        else
            QCoreApplication::exit(drawn.value(0) == "true" ? 0 : 4);
    });
    view->show();
    const QUrl address = inFile ? QUrl::fromLocalFile(saved.fileName()) : QUrl(origin + QStringLiteral("/help.htm"));
    if (arguments.contains("--text"))
        view->loadHTMLString(QString::fromUtf8(page), address);
    else
        view->loadRequest(address);
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
