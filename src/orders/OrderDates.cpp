/*
 * Turns moments into day texts in local time, with the current moment coming from platform::Clock.
 */
#include "OrderDates.h"

#include "platform/Clock.h"

namespace orders {

QString dayText(const QDateTime &moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString todayText()
{
    return dayText(platform::Clock::now());
}

QString halfYearAgoText()
{
    return dayText(platform::Clock::now().addSecs(-15552000));
}

} // namespace orders
