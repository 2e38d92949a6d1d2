#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// Fonts sized in points of the screen (one point is one pixel here).
class Fonts
{
public:
    static QFont system(qreal size);
    // A family this machine lacks is asked for by the family it falls back
    // to, the system font itself where that is the system's: the same face,
    // without a fallback search for the missing name at each new size.
    static QFont named(const QString &family, qreal size);
    // The families asked for by name so far in this process.
    static QStringList namedFamilies();
};

} // namespace platform
