/*
 * Reads the process's resident memory from /proc/self/status and resets its peak through
 * /proc/self/clear_refs; MemoryWatch resets first and then takes its baseline.
 */
#include "Memory.h"

#include <QByteArray>
#include <QFile>

namespace testing_support {

namespace {

qint64 kibibytesAfter(const QByteArray &line, const QByteArray &name)
{
    // "VmRSS:    1234 kB" gives 1234 * 1024 = 1263616; text that is no number gives 0.
    return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
}

} // namespace

ResidentMemory residentMemory()
{
    ResidentMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            memory.now = kibibytesAfter(line, "VmRSS:");
        else if (line.startsWith("VmHWM:"))
            memory.peak = kibibytesAfter(line, "VmHWM:");
    }
    return memory;
}

MemoryWatch::MemoryWatch()
    : m_started(resetPeakMemory())
    , m_before(residentMemory().now)
{
}

bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets VmHWM back to the present VmRSS.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace testing_support
