#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class QTimer;

namespace platform {

struct LocalNotification
{
    QDateTime fireDate;
    QString alertBody;
    int applicationIconBadgeNumber = 0;
    bool defaultSound = true;
    QVariantMap userInfo;
};

// Notifications the app schedules for itself: pending until their time,
// then delivered to the running app (and shown on the desktop where a
// notification service is there). Also keeps the app's badge number.
class LocalNotifications : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const LocalNotification &)>;

    static LocalNotifications &shared();

    void scheduleLocalNotification(const LocalNotification &notification);
    // In the order they were scheduled.
    QList<LocalNotification> scheduledLocalNotifications() const;
    void cancelLocalNotification(int index);
    void cancelAllLocalNotifications();

    int applicationIconBadgeNumber() const { return m_badge; }
    void setApplicationIconBadgeNumber(int number);

    bool settingsRegistered() const { return m_settingsRegistered; }
    void registerUserNotificationSettings() { m_settingsRegistered = true; }

    // The running app's receiver of delivered notifications.
    void setReceiver(Handler receiver) { m_receiver = std::move(receiver); }
    // How a delivered notification reaches the desktop; tests record it.
    void setDesktopPresenter(Handler presenter) { m_presenter = std::move(presenter); }

    // Nothing pending, badge 0, no receiver, the default presenter; for tests.
    void reset();

signals:
    void badgeNumberChanged(int number);

private:
    LocalNotifications() = default;
    struct Pending
    {
        LocalNotification notification;
        QTimer *timer;
    };
    void deliver(QTimer *timer);
    static void presentOnDesktop(const LocalNotification &notification);

    QList<Pending> m_pending;
    int m_badge = 0;
    bool m_settingsRegistered = false;
    Handler m_receiver;
    Handler m_presenter;
};

} // namespace platform
