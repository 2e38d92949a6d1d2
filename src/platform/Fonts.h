#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Fonts sized in points of the screen (one point is one pixel here).
class Fonts
{
public:
    static QFont system(qreal size);
    static QFont named(const QString &family, qreal size);
};

} // namespace platform
