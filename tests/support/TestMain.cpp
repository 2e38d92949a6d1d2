#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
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

// The VmRSS and VmHWM lines of a /proc/PID/status.
QList<QByteArray> residentLines(const QString &statusPath)
{
    QList<QByteArray> lines;
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
            lines << line.simplified();
    return lines;
}

// The processes this one started, and theirs (the web engine's page
// processes), by id.
QStringList descendants(const QString &pid)
{
    QStringList found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().simplified().split(' '))
            if (!child.isEmpty())
                found << QString::fromLatin1(child) << descendants(QString::fromLatin1(child));
    }
    return found;
}

// Resident kilobytes of this process by what is mapped: each library or
// file by name, the rest (heap, anonymous maps, stacks) as one.
QList<std::pair<qint64, QString>> residentByMapping()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, qint64> kilobytes;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("Rss:")) {
            kilobytes[current] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's header: address range, permissions, offset, device, inode, [path].
        if (fields.size() >= 5 && fields.value(0).contains('-') && !fields.value(0).endsWith(':')) {
            const QString path = fields.size() > 5 ? QString::fromUtf8(fields.mid(5).join(' ')) : QString();
            current = path.startsWith(QLatin1Char('/')) ? path : QStringLiteral("(heap and anonymous)");
        }
    }
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = kilobytes.cbegin(); it != kilobytes.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

// With CORPTRAVEL_MEMORY_REPORT set, what the process holds once its tests
// have run (the application still there) and the most it held, what holds
// it, and what each process it started holds.
void reportMemory()
{
    if (qEnvironmentVariableIsEmpty("CORPTRAVEL_MEMORY_REPORT"))
        return;
    for (const QByteArray &line : residentLines(QStringLiteral("/proc/self/status")))
        std::fprintf(stderr, "memory after the tests: %s\n", line.constData());
    const auto mappings = residentByMapping();
    for (qsizetype i = 0; i < std::min<qsizetype>(mappings.size(), 15); ++i)
        std::fprintf(stderr, "memory by mapping: %8lld kB %s\n", static_cast<long long>(mappings[i].first),
                     qPrintable(mappings[i].second));
    for (const QString &child : descendants(QString::number(QCoreApplication::applicationPid()))) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(child));
        const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
        for (const QByteArray &line : residentLines(QStringLiteral("/proc/%1/status").arg(child)))
            std::fprintf(stderr, "memory of process %s (%s): %s\n", qPrintable(child), qPrintable(name),
                         line.constData());
    }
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
