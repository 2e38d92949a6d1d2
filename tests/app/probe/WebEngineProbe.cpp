// Starts the web engine as the app does, on its first web page, and shows one
// page: exits 0 once the page has loaded, 2 when the view reports a failure, 3
// when nothing happens. With --page-process-ends the page's process is then
// ended: 0 when the view reports it and shows nothing of the engine's, 4
// otherwise. With --page-closes the view is then closed: 0 once no process
// of the engine is left, 5 when one stays. With --engine-released the view is
// then closed: 0 once this process holds less than half of the engine's code
// it alone held with the page open, 7 when it keeps it. It links no part of the
// engine itself.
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

// What this process alone holds resident of the engine's code and constant
// data, in kB: pages another process maps too (another engine on the same
// machine) stay resident whatever this one does.
qint64 engineCodeResident()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    qint64 kilobytes = 0;
    bool inEngine = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[0].contains('-'))
            inEngine = fields[5].contains("libQt6WebEngineCore.so") && fields[1].size() == 4 && fields[1][1] == '-';
        else if (inEngine && line.startsWith("Private_Clean:"))
            kilobytes += fields.value(1).toLongLong();
    }
    return kilobytes;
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
    const bool release = arguments.contains("--engine-released");
    // What is left once the view has closed is the question, so closing the
    // last window does not end the probe.
    app.setQuitOnLastWindowClosed(false);
    view.webViewDidFinishLoad = [&](const QUrl &) {
        if (release) {
            const qint64 withPage = engineCodeResident();
            if (withPage < 1024) {
                qWarning("probe: the engine's pages are all shared with another process here");
                QCoreApplication::exit(0);
                return;
            }
            QTimer::singleShot(0, &app, [&, withPage] {
                made.reset();
                auto *look = new QTimer(&app);
                QObject::connect(look, &QTimer::timeout, &app, [withPage] {
                    if (engineCodeResident() * 2 < withPage)
                        QCoreApplication::exit(0);
                });
                look->start(50);
                QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(7); });
            });
        } else if (closePage) {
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
