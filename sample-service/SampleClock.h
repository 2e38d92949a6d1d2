#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace samples {

// The moment as the service's own clock on the wall shows it: in Beijing,
// wherever the service runs.
inline QDateTime inBeijing(const QDateTime &at)
{
    return at.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
}

} // namespace samples
