/*
 * Turns monitor reports into a stored status and posts a notification when that status changes,
 * through a lazily made shared instance whose constructor starts observing at once.
 */
#include "ReachableSingleton.h"

#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"

using platform::NotificationCenter;
using platform::Reachability;

namespace {
ReachableSingleton *g_shared = nullptr;
}

ReachableSingleton *ReachableSingleton::sharedInstance()
{
    if (!g_shared)
        g_shared = new ReachableSingleton;
    return g_shared;
}

void ReachableSingleton::resetShared()
{
    delete g_shared;
    g_shared = nullptr;
}

ReachableSingleton::ReachableSingleton()
{
    initCurrentNetWork();
}

ReachableSingleton::~ReachableSingleton()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    if (m_currentReachablity)
        m_currentReachablity->stopNotifier();
}

void ReachableSingleton::initCurrentNetWork()
{
    m_currentReachablity = Reachability::reachabilityForInternetConnection();
    if (m_currentReachablity)
        m_currentReachablity->setParent(this);
    // Observing comes before startNotifier(), so a report posted while the monitor starts is not
    // missed.
    NotificationCenter::defaultCenter().addObserver(
        this, Reachability::ChangedNotification,
        [this](const platform::Notification &note) { refreshNetStatus(qobject_cast<Reachability *>(note.object)); });
    if (m_currentReachablity)
        m_currentReachablity->startNotifier();
}

void ReachableSingleton::refreshNetStatus(Reachability *monitor)
{
    if (!monitor)
        return;
    const int status = monitor->currentReachabilityStatus();
    // Takes 0 to 2 and drops repeats: from the initial -1, reports 0, 0, 2 post twice.
    if (status >= 3 || status < 0 || status == m_currentStatus)
        return;
    // Stored before posting, so observers that ask currentStatus() get the new value.
    m_currentStatus = status;
    NotificationCenter::defaultCenter().postNotification(ChangedNotification);
}
