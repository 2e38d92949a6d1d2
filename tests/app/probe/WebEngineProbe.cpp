// Starts the web engine as the app does and shows one page: exits 0 once the
// page has loaded, 2 when the view reports a failure, 3 when nothing happens.
#include "platform/WebEngineView.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!(argc > 1 && QByteArray(argv[1]) == "--as-is"))
        platform::WebEngineView::prepareEngine();
    QApplication app(argc, argv);

    platform::WebEngineView view;
    view.resize(375, 603);
    view.webViewDidFinishLoad = [](const QUrl &) { QCoreApplication::exit(0); };
    view.didFailLoadWithError = [](const QUrl &, const QString &) { QCoreApplication::exit(2); };
    view.show();
    view.loadHTMLString(QStringLiteral("<html><body><p>客服中心</p></body></html>"), QUrl("about:blank"));
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
