#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Reachability.h"

// A shared monitor that turns reachability reports of any monitor of the
// app into REACHABLE_CHANGED_NOTIFICATION.
class ReachableSingleton : public QObject
{
    Q_OBJECT
public:
    static inline const QString ChangedNotification = QStringLiteral("REACHABLE_CHANGED_NOTIFICATION");

    static ReachableSingleton *sharedInstance();
    // Drops the shared monitor so the next use starts afresh; for tests.
    static void resetShared();

    ~ReachableSingleton() override;

    platform::Reachability *currentReachablity() const { return m_currentReachablity; }
    int currentStatus() const { return m_currentStatus; }

    bool isConnected() const { return m_currentStatus != 0; }
    bool isConnectedByWifi() const { return m_currentStatus == 1; }
    bool isConnectedByWwan() const { return m_currentStatus == 2; }

    void initCurrentNetWork();
    void refreshNetStatus(platform::Reachability *monitor);

private:
    ReachableSingleton();

    QPointer<platform::Reachability> m_currentReachablity;
    int m_currentStatus = -1;
};
