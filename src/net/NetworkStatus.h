#pragma once

#include <QObject>
#include <QPointer>

#include "platform/Reachability.h"

namespace platform {
struct Notification;
}

// The app's reachable flag and the watch of the probe host behind it. The
// request client reads the flag before every send; the first loss since the
// app became active, or since the network was last reachable, is announced
// once through connectionLost(); the app shows the alert for it.
class NetworkStatus : public QObject
{
    Q_OBJECT
public:
    static NetworkStatus &shared();

    bool isReachable() const { return m_isReachable; }
    void setIsReachable(bool reachable) { m_isReachable = reachable; }

    // Called each time the app becomes active: reset the loss count, watch the probe host anew.
    void becomeActive();
    void reachabilityChanged(const platform::Notification &note);

    platform::Reachability *reachability() const { return m_reachability; }
    int notWorlkNum() const { return m_notWorlkNum; }

    // Back to the state of a fresh start; for tests.
    void reset();

signals:
    void connectionLost();

private:
    NetworkStatus() = default;
    void replaceReachability(platform::Reachability *next);

    bool m_isReachable = true;
    int m_notWorlkNum = 0;
    QPointer<platform::Reachability> m_reachability;
};
