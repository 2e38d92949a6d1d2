/*
 * Finds a library's read-only mappings in this process's memory map and advises the kernel to page
 * them out. release() trims the heap, reads the map and advises each range that readOnlyRanges()
 * picks from the text.
 */
#include "LibraryPages.h"

#include <QFile>

#include <malloc.h>
#include <sys/mman.h>

namespace platform {

QList<LibraryPages::Range> LibraryPages::readOnlyRanges(const QByteArray &maps, QByteArrayView fileName)
{
    QList<Range> ranges;
    if (fileName.isEmpty())
        return ranges;
    for (const QByteArray &line : maps.split('\n')) {
        // address-range permissions offset device inode path
        const QList<QByteArray> fields = line.simplified().split(' ');
        // An anonymous mapping has no path, so its line gives only five fields.
        if (fields.size() < 6)
            continue;
        const QByteArray &permissions = fields[1];
        // "r-xp" and "r--p" pass; "rw-p" does not, as written pages may differ from the file.
        if (permissions.size() != 4 || permissions[0] != 'r' || permissions[1] != '-')
            continue;
        const QByteArray &path = fields[5];
        // Without a slash lastIndexOf() gives -1, so the name is the whole text; the check for a
        // leading slash then drops entries such as "[heap]".
        const QByteArrayView name = QByteArrayView(path).sliced(path.lastIndexOf('/') + 1);
        if (!path.startsWith('/') || !name.startsWith(fileName))
            continue;
        const qsizetype dash = fields[0].indexOf('-');
        bool startOk = false;
        bool endOk = false;
        // "7f0000000000-7f0000002000" gives a range of 0x2000, or 8192 bytes; the end is
        // exclusive.
        const quintptr start = fields[0].left(dash).toULongLong(&startOk, 16);
        const quintptr end = fields[0].mid(dash + 1).toULongLong(&endOk, 16);
        if (dash > 0 && startOk && endOk && end > start)
            ranges.append({start, end});
    }
    return ranges;
}

qint64 LibraryPages::release(QByteArrayView fileName)
{
    // The heap's free pages first: what the library's users freed.
    ::malloc_trim(0);
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    qint64 advised = 0;
    for (const Range &range : readOnlyRanges(maps.readAll(), fileName)) {
#ifdef MADV_PAGEOUT
        // Only advice: a kernel without it refuses and nothing changes.
        if (::madvise(reinterpret_cast<void *>(range.start), range.end - range.start, MADV_PAGEOUT) == 0)
            advised += qint64(range.end - range.start);
#endif
    }
    // Counts the bytes for which the advice was accepted, not those that really left memory.
    return advised;
}

} // namespace platform
