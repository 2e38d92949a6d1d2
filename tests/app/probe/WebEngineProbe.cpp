// Starts the web engine as the app does, on its first web page, and shows one
// page: exits 0 once the page has loaded, 2 when the view reports a failure, 3
// when nothing happens. With --page-process-ends the page's process is then
// ended: 0 when the view reports it and shows nothing of the engine's, 4
// otherwise. It links no part of the engine itself.
#include "platform/WebView.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    QApplication app(argc, argv);

    std::unique_ptr<platform::WebView> made(platform::WebView::create());
    platform::WebView &view = *made;
    view.resize(375, 603);
    const bool endProcess = arguments.contains("--page-process-ends");
    view.webViewDidFinishLoad = [&](const QUrl &) {
        if (!endProcess)
            QCoreApplication::exit(0);
        else
            view.loadRequest(QUrl(QStringLiteral("chrome://crash")));
    };
    view.didFailLoadWithError = [&](const QUrl &, const QString &) {
        if (!endProcess) {
            QCoreApplication::exit(2);
            return;
        }
        // The engine's widget, the view's only child.
        QWidget *engine = view.findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCoreApplication::exit(engine && !engine->isVisible() ? 0 : 4);
    };
    view.show();
    view.loadHTMLString(QStringLiteral("<html><body><p>客服中心</p></body></html>"), QUrl("about:blank"));
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
