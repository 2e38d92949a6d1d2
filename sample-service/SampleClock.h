#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace samples {

// The moment as the service's own clock on the wall shows it: in Beijing,
// wherever the service runs.
inline QDateTime inBeijing(const QDateTime &at)
{
    const QTimeZone beijing(QByteArrayLiteral("Asia/Shanghai"));
    // A machine without the zone database still keeps Beijing's offset (no summer time there).
    return at.toTimeZone(beijing.isValid() ? beijing : QTimeZone(8 * 3600));
}

} // namespace samples
