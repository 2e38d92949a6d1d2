/*
 * Keeps each scheduled notification beside a single-shot timer and delivers it inside the running
 * process. When a timer fires, deliver() takes the entry off the pending list, sets the badge,
 * presents the notification and then tells the receiver. Cancelling deletes the timer together
 * with its entry.
 */
#include "LocalNotifications.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTimer>

namespace platform {

LocalNotifications &LocalNotifications::shared()
{
    // Never deleted, so it stays usable while other statics are being destroyed.
    static LocalNotifications *center = new LocalNotifications;
    return *center;
}

void LocalNotifications::scheduleLocalNotification(const LocalNotification &notification)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // A fire date already past gives a wait of 0: delivery comes from the event loop, not inside
    // this call.
    const qint64 wait = qMax<qint64>(0, QDateTime::currentDateTime().msecsTo(notification.fireDate));
    timer->setInterval(int(qMin<qint64>(wait, std::numeric_limits<int>::max())));
    connect(timer, &QTimer::timeout, this, [this, timer] { deliver(timer); });
    m_pending.append({notification, timer});
    timer->start();
}

QList<LocalNotification> LocalNotifications::scheduledLocalNotifications() const
{
    QList<LocalNotification> out;
    for (const Pending &p : m_pending)
        out << p.notification;
    return out;
}

void LocalNotifications::cancelLocalNotification(int index)
{
    if (index < 0 || index >= m_pending.size())
        return;
    // The index is a place in the list scheduledLocalNotifications() returns; those after it move
    // down by one. Deleting the timer stops it.
    delete m_pending.takeAt(index).timer;
}

void LocalNotifications::cancelAllLocalNotifications()
{
    for (const Pending &p : std::as_const(m_pending))
        delete p.timer;
    m_pending.clear();
}

void LocalNotifications::setApplicationIconBadgeNumber(int number)
{
    if (number == m_badge)
        return;
    m_badge = number;
    emit badgeNumberChanged(number);
}

void LocalNotifications::reset()
{
    cancelAllLocalNotifications();
    // Set directly, so badgeNumberChanged is not emitted.
    m_badge = 0;
    m_settingsRegistered = false;
    m_receiver = nullptr;
    m_presenter = nullptr;
}

void LocalNotifications::deliver(QTimer *timer)
{
    // Found by timer, since cancelling others shifts the indexes.
    const auto it =
        std::find_if(m_pending.begin(), m_pending.end(), [timer](const Pending &p) { return p.timer == timer; });
    if (it == m_pending.end())
        return;
    // Copied because erasing destroys the entry. It leaves the list before any handler runs, so a
    // handler may schedule or cancel and no longer sees this one as pending.
    const LocalNotification notification = it->notification;
    m_pending.erase(it);
    // The timer is still emitting its timeout here, so it must not be deleted on the spot.
    timer->deleteLater();

    setApplicationIconBadgeNumber(notification.applicationIconBadgeNumber);
    if (m_presenter)
        m_presenter(notification);
    else
        presentOnDesktop(notification);
    if (m_receiver)
        m_receiver(notification);
}

void LocalNotifications::presentOnDesktop(const LocalNotification &notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is shown, but deliver() still calls the receiver.
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // The 0 asks for a new notification rather than replacing an earlier one; the -1 leaves its
    // expiry to the notification service.
    call << Settings::value("appName") << 0u << QString() << Settings::value("appName") << notification.alertBody
         << QStringList() << QVariantMap() << -1;
    // The reply is not waited for, so a slow service cannot hold up the caller.
    bus.asyncCall(call);
}

} // namespace platform
