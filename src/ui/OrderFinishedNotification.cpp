/*
 * Sends the number of an order list through the default notification center and reads it back on
 * the receiving side. Both posts carry it under the same user-info key, so one reader serves
 * either.
 */
#include "OrderFinishedNotification.h"

#include "platform/NotificationCenter.h"

namespace ui {

void postOrderFinished(int segment)
{
    platform::NotificationCenter::defaultCenter().postNotification(kOrderFinishedNotification, nullptr,
                                                                   {{kOrderSegmentKey, segment}});
}

void postOrderListAsked(int segment)
{
    platform::NotificationCenter::defaultCenter().postNotification(kOrderListAskedNotification, nullptr,
                                                                   {{kOrderSegmentKey, segment}});
}

int askedOrderSegment(const platform::Notification &notification)
{
    // A post without the key reads as 0.
    return notification.userInfo.value(kOrderSegmentKey).toInt();
}

} // namespace ui
