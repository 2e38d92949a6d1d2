#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace platform {

// The read-only pages (code and constant data) a library brought into this
// process. A library that is kept loaded but no longer used, like the web
// engine once its last page has closed, holds them resident for nothing; they
// come back from the file when it runs again.
class LibraryPages
{
public:
    struct Range
    {
        quintptr start = 0;
        quintptr end = 0;
        bool operator==(const Range &) const = default;
    };

    // The read-only ranges that /proc/PID/maps text gives for the library
    // whose file name starts with fileName (a version may follow).
    static QList<Range> readOnlyRanges(const QByteArray &maps, QByteArrayView fileName);

    // Lets this process's read-only pages of the library go, and the heap's
    // free pages with them; the bytes of the ranges advised.
    static qint64 release(QByteArrayView fileName);
};

} // namespace platform
