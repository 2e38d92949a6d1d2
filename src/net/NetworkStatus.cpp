/*
 * Keeps a process-wide reachable flag in step with a probe host's monitor, which becomeActive()
 * renews and whose reports reachabilityChanged() turns into the flag and a count of losses in a
 * row.
 */
#include "NetworkStatus.h"

#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"

using platform::NotificationCenter;
using platform::Reachability;

NetworkStatus &NetworkStatus::shared()
{
    static NetworkStatus *status = new NetworkStatus;
    return *status;
}

void NetworkStatus::becomeActive()
{
    m_notWorlkNum = 0;
    auto &center = NotificationCenter::defaultCenter();
    // Dropping the former observer first keeps repeated activations from counting one loss twice.
    center.removeObserver(this, Reachability::ChangedNotification);
    center.addObserver(this, Reachability::ChangedNotification,
                       [this](const platform::Notification &note) { reachabilityChanged(note); });
    replaceReachability(Reachability::reachabilityWithHostName(platform::Settings::value("probeHost")));
    m_reachability->startNotifier();
}

void NetworkStatus::reachabilityChanged(const platform::Notification &note)
{
    auto *monitor = qobject_cast<Reachability *>(note.object);
    if (!monitor)
        return;
    if (monitor->currentReachabilityStatus() != Reachability::NotReachable) {
        m_notWorlkNum = 0;
        m_isReachable = true;
        return;
    }
    // Only the first loss in a row emits: lost, lost, reachable, lost emits on the first and
    // fourth.
    if (m_notWorlkNum++ == 0)
        emit connectionLost();
    m_isReachable = false;
}

void NetworkStatus::replaceReachability(Reachability *next)
{
    if (m_reachability) {
        // Deletion waits for the event loop, so a monitor still delivering its report is not
        // destroyed under it.
        m_reachability->stopNotifier();
        m_reachability->deleteLater();
    }
    m_reachability = next;
    if (next)
        next->setParent(this);
}

void NetworkStatus::reset()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    replaceReachability(nullptr);
    m_isReachable = true;
    m_notWorlkNum = 0;
}
