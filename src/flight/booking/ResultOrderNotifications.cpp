/*
 * Sends the order ID as the sole entry of the notification's map, so a listener must look it up by
 * key.
 */
#include "ResultOrderNotifications.h"

#include "platform/NotificationCenter.h"

namespace flightbooking {

void post(const QString &name, const QString &orderId)
{
    platform::NotificationCenter::defaultCenter().postNotification(name, nullptr,
                                                                   {{QStringLiteral("object"), orderId}});
}

} // namespace flightbooking
