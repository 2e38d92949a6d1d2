/*
 * Schedules, cancels and renumbers local notifications through the one shared center. It holds no
 * list of its own: badge numbers and cancel positions come from the center's pending list, read
 * afresh on each call.
 */
#include "KNSLocalNotification.h"

#include "platform/LocalNotifications.h"

using platform::LocalNotification;
using platform::LocalNotifications;

void KNSLocalNotification::registerLocalNotification(int delaySeconds, const QString &content, const QString &key,
                                                     qint32 notificationtag)
{
    auto &center = LocalNotifications::shared();
    LocalNotification notification;
    notification.fireDate = QDateTime::currentDateTime().addSecs(delaySeconds);
    notification.alertBody = content;
    // Counted before this one is scheduled: with two pending, the new one gets badge 3.
    notification.applicationIconBadgeNumber = int(center.scheduledLocalNotifications().size()) + 1;
    notification.defaultSound = true;
    notification.userInfo.insert(key, notificationtag);
    getRequestWithLocalNotificationSleep(notification);
}

void KNSLocalNotification::getRequestWithLocalNotificationSleep(const LocalNotification &notification)
{
    auto &center = LocalNotifications::shared();
    // The settings are registered before each scheduling, so callers need not call requestAuthor
    // first.
    center.registerUserNotificationSettings();
    center.scheduleLocalNotification(notification);
}

void KNSLocalNotification::cancelLocalNotificationWithKey(const QString &key)
{
    auto &center = LocalNotifications::shared();
    const auto pending = center.scheduledLocalNotifications();
    for (int i = 0; i < pending.size(); ++i) {
        if (pending[i].userInfo.contains(key)) {
            // The index belongs to the list as it was read; returning after one cancel avoids
            // using positions that have since shifted.
            center.cancelLocalNotification(i);
            return;
        }
    }
}

void KNSLocalNotification::requestAuthor()
{
    LocalNotifications::shared().registerUserNotificationSettings();
}

void KNSLocalNotification::renumberPending()
{
    auto &center = LocalNotifications::shared();
    // A copy, so the new numbers take effect only once the notifications are scheduled again.
    // Pending badges 2 and 3 become 1 and 2; the fire dates stay as they were.
    QList<LocalNotification> pending = center.scheduledLocalNotifications();
    if (pending.isEmpty())
        return;
    for (int i = 0; i < pending.size(); ++i)
        pending[i].applicationIconBadgeNumber = i + 1;
    // Cancelling all comes first; otherwise each notification would be pending twice, with its old
    // and its new badge.
    center.cancelAllLocalNotifications();
    for (const LocalNotification &notification : std::as_const(pending))
        center.scheduleLocalNotification(notification);
}
