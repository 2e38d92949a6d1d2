/*
 * Watches whether a host or the network can be reached and posts a notification when that changes.
 * The two static functions choose the monitor: one from the factory if set, otherwise ConnectProbe
 * for a host or SystemNetwork for the network at large. startNotifier and stopNotifier call the
 * subclass's start and stop, and what the subclass finds goes through report, which drops repeats.
 */
#include "Reachability.h"

#include "NotificationCenter.h"

#include <QNetworkInformation>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace platform {
namespace {

Reachability::Factory g_factory;

// Tries a TCP connection to the host every few seconds.
class ConnectProbe final : public Reachability
{
public:
    explicit ConnectProbe(const QString &host)
        : Reachability(host)
    {
        // "example.com:8080" gives that name and port 8080. Without a colon, or with no number
        // after it, the whole text is the name and the port is 443.
        const qsizetype colon = host.lastIndexOf(':');
        bool ok = false;
        if (colon > 0)
            m_port = quint16(host.mid(colon + 1).toUInt(&ok));
        m_name = ok ? host.left(colon) : host;
        if (!ok)
            m_port = 443;
        m_interval.setInterval(5000);
        connect(&m_interval, &QTimer::timeout, this, &ConnectProbe::probe);
    }

private:
    void start() override
    {
        probe();
        m_interval.start();
    }
    void stop() override
    {
        m_interval.stop();
        // Deleting the socket also drops its pending timeout and signals, so a stopped probe
        // reports nothing more. The QPointer turns null, ready for the next start.
        delete m_socket;
    }
    void probe()
    {
        if (m_socket)
            return; // the last probe is still trying
        m_socket = new QTcpSocket(this);
        // The socket is the timer's context, so the timeout dies with it and cannot end a later
        // probe. Three seconds is also less than the five between probes.
        QTimer::singleShot(3000, m_socket, [this] { finish(NotReachable); });
        connect(m_socket, &QTcpSocket::connected, this, [this] { finish(ReachableViaWiFi); });
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(NotReachable); });
        m_socket->connectToHost(m_name, m_port);
    }
    void finish(int status)
    {
        if (!m_socket)
            return;
        // Disconnected first, so that aborting cannot lead back into finish. The socket is deleted
        // later because finish may be running inside one of its own signals.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        report(status);
    }

    QString m_name;
    quint16 m_port = 443;
    QTimer m_interval;
    QPointer<QTcpSocket> m_socket;
};

// The system's own view of the network, where a backend offers one.
class SystemNetwork final : public Reachability
{
public:
    SystemNetwork()
        : Reachability(QString())
    {
    }

private:
    void start() override
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return; // no backend: no reports, as before a first report
        auto *info = QNetworkInformation::instance();
        m_connection = connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { update(); });
        // Gives a first status at once instead of waiting for a change.
        update();
    }
    void stop() override { disconnect(m_connection); }
    void update()
    {
        auto *info = QNetworkInformation::instance();
        if (info->reachability() != QNetworkInformation::Reachability::Online
            && info->reachability() != QNetworkInformation::Reachability::Site
            && info->reachability() != QNetworkInformation::Reachability::Local) {
            report(info->reachability() == QNetworkInformation::Reachability::Unknown ? Unknown : NotReachable);
            return;
        }
        report(info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? ReachableViaWWAN
                                                                                         : ReachableViaWiFi);
    }

    QMetaObject::Connection m_connection;
};

} // namespace

Reachability::Reachability(const QString &host)
    : m_host(host)
{
}

Reachability::~Reachability() = default;

Reachability *Reachability::reachabilityWithHostName(const QString &host)
{
    if (g_factory)
        return g_factory(host);
    // The monitor has no parent, so the caller has to delete it.
    return new ConnectProbe(host);
}

Reachability *Reachability::reachabilityForInternetConnection()
{
    if (g_factory)
        return g_factory(QString());
    return new SystemNetwork;
}

void Reachability::setFactory(Factory factory)
{
    g_factory = std::move(factory);
}

bool Reachability::startNotifier()
{
    if (!m_notifying) {
        // Set before start(), because SystemNetwork may report from inside it and report posts
        // only while notifying.
        m_notifying = true;
        start();
    }
    return true;
}

void Reachability::stopNotifier()
{
    if (m_notifying) {
        m_notifying = false;
        stop();
    }
}

void Reachability::report(int status)
{
    if (status == m_status)
        return;
    // Stored before posting, so observers already read the new status. It also outlives
    // stopNotifier: after a restart, the same status posts nothing.
    m_status = status;
    if (m_notifying && status != Unknown)
        NotificationCenter::defaultCenter().postNotification(ChangedNotification, this);
}

} // namespace platform
