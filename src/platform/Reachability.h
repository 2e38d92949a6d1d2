#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// Whether a host (or the network at large) can be reached. Statuses:
// 0 not reachable, 1 by Wi-Fi (or any local link), 2 by the mobile network.
// Every change is posted as ChangedNotification with the monitor as object.
class Reachability : public QObject
{
    Q_OBJECT
public:
    enum Status { Unknown = -1, NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };
    static inline const QString ChangedNotification = QStringLiteral("kNetworkReachabilityChangedNotification");

    // host: "name" or "name:port"; empty means the network at large.
    using Factory = std::function<Reachability *(const QString &host)>;

    static Reachability *reachabilityWithHostName(const QString &host);
    static Reachability *reachabilityForInternetConnection();
    // Tests put doubles in place of the real probes; an empty factory restores them.
    static void setFactory(Factory factory);

    ~Reachability() override;

    bool startNotifier();
    void stopNotifier();
    bool isNotifying() const { return m_notifying; }
    int currentReachabilityStatus() const { return m_status; }
    QString host() const { return m_host; }

    // Takes a new status; posts the change notification when it differs.
    void report(int status);

protected:
    explicit Reachability(const QString &host);
    virtual void start() {}
    virtual void stop() {}

private:
    QString m_host;
    int m_status = Unknown;
    bool m_notifying = false;
};

} // namespace platform
