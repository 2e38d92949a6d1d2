#pragma once

#include <QDate>
#include <QDateTime>

namespace platform {

// The current time as screens read it; tests fix it to a chosen moment.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // An invalid value goes back to the system clock.
    static void setFixedNow(const QDateTime &now);
    static void reset() { setFixedNow({}); }
};

} // namespace platform
