#pragma once

#include <QString>

namespace platform {
struct LocalNotification;
}

// How the app announces order events as local notifications.
class KNSLocalNotification
{
public:
    // Fires once after delaySeconds with the content as its text, the badge
    // one above the number now pending, and {key: tag} as user information.
    static void registerLocalNotification(int delaySeconds, const QString &content, const QString &key,
                                          qint32 notificationtag);
    static void getRequestWithLocalNotificationSleep(const platform::LocalNotification &notification);
    // Cancels the first pending notification that carries the key.
    static void cancelLocalNotificationWithKey(const QString &key);
    static void requestAuthor();

    // Gives the pending notifications the badge numbers 1, 2, 3… in their
    // listed order and schedules them again.
    static void renumberPending();
};
