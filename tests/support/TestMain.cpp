#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Threads of this process still running, by name.
QStringList runningThreads()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

// With CORPTRAVEL_MEMORY_REPORT set, what the process holds once its tests
// have run (the application still there) and the most it held.
void reportMemory()
{
    if (qEnvironmentVariableIsEmpty("CORPTRAVEL_MEMORY_REPORT"))
        return;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
            std::fprintf(stderr, "memory after the tests: %s\n", line.simplified().constData());
}

} // namespace

int runAllTests(int &argc, char **argv, std::unique_ptr<QCoreApplication> (*makeApp)(int &, char **))
{
    auto app = makeApp(argc, argv);
    QCoreApplication::setApplicationName("corptravel-tests");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    reportMemory();
    app.reset();

    // A network thread left running when the application has ended races
    // with the process's exit and crashes it now and then. A thread that was
    // stopped may take a moment to leave the process.
    QStringList left;
    for (int attempt = 0; attempt < 200; ++attempt) {
        left = runningThreads().filter(QStringLiteral("QNetworkAccess"));
        if (left.isEmpty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!left.isEmpty()) {
        std::fprintf(stderr, "network threads still running after the application ended: %s\n",
                     qPrintable(left.join(QStringLiteral(", "))));
        return 1;
    }
    return result;
}
