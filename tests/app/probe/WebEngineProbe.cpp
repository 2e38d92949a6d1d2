// Starts the web engine as the app does and shows one page: exits 0 once the
// page has loaded, 2 when the view reports a failure, 3 when nothing happens.
// With --page-process-ends the page's process is then ended: 0 when the view
// reports it and shows nothing of the engine's, 4 otherwise.
#include "platform/WebEngineView.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

int main(int argc, char **argv)
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!arguments.contains("--as-is"))
        platform::WebEngineView::prepareEngine();
    QApplication app(argc, argv);

    platform::WebEngineView view;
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
        QWebEngineView *engine = view.findChild<QWebEngineView *>();
        QCoreApplication::exit(engine && !engine->isVisible() ? 0 : 4);
    };
    view.show();
    view.loadHTMLString(QStringLiteral("<html><body><p>客服中心</p></body></html>"), QUrl("about:blank"));
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
