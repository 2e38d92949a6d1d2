/*
 * Shortens an expiry to its date, "2030-05-01 08:00" to "2030-05-01"; shorter text stays whole.
 */
#include "ProfileViews.h"

#include "platform/Clock.h"

#include <QDate>

namespace account {

QString expiryText(const QString &hastime)
{
    return hastime.isEmpty() ? platform::Clock::today().toString(QStringLiteral("yyyy-MM-dd")) : hastime.left(10);
}

} // namespace account
