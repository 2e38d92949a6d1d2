// Starts the web engine as the app does, on its first web page, and shows one
// page: exits 0 once the page has loaded, 2 when the view reports a failure, 3
// when nothing happens. With --page-process-ends the page's process is then
// ended: 0 when the view reports it and shows nothing of the engine's, 4
// otherwise. With --page-closes the view is then closed: 0 once no process
// of the engine is left, 5 when one stays. It links no part of the engine
// itself.
#include "platform/WebView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>

namespace {

// This process's children and their children, which are the engine's.
int engineProcesses()
{
    QList<qint64> parents{QCoreApplication::applicationPid()};
    int count = 0;
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const QDir proc(QStringLiteral("/proc"));
        for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(proc.filePath(pid + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (name) state ppid ...: the name may hold blanks, so read after its ')'.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (rest.size() > 1 && rest[1].toLongLong() == parents[i]) {
                parents.append(pid.toLongLong());
                ++count;
            }
        }
    }
    return count;
}

} // namespace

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
    const bool closePage = arguments.contains("--page-closes");
    // What is left once the view has closed is the question, so closing the
    // last window does not end the probe.
    app.setQuitOnLastWindowClosed(false);
    view.webViewDidFinishLoad = [&](const QUrl &) {
        if (closePage) {
            if (engineProcesses() == 0)
                QCoreApplication::exit(6); // nothing to see end
            // Closed once its report has returned; the engine's processes end
            // in their own time, so look again until they have.
            QTimer::singleShot(0, &app, [&] {
                made.reset();
                auto *look = new QTimer(&app);
                QObject::connect(look, &QTimer::timeout, &app, [] {
                    if (engineProcesses() == 0)
                        QCoreApplication::exit(0);
                });
                look->start(50);
                QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(5); });
            });
        } else if (!endProcess) {
            QCoreApplication::exit(0);
        } else {
            view.loadRequest(QUrl(QStringLiteral("chrome://crash")));
        }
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
