/*
 * Feeds made-up reports into reachability monitors and checks what the process-wide status objects
 * make of them. Most tests call becomeActive() first, because that call sets up the probe on which
 * they then call report(). A report changes the reachable state and the failure count, and may
 * emit connectionLost, which the fixture's spy counts. The last two tests look at the shared
 * monitor, which also follows reports made by other monitors.
 */
#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "net/NetworkStatus.h"
#include "net/ReachableSingleton.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"

#include <QSignalSpy>

namespace {

using platform::Reachability;

class NetworkStatusTest : public CoreFixture
{
protected:
    // Connected while the fixture is built, and gtest builds a new fixture for each test, so the
    // count starts at zero.
    QSignalSpy m_losses{&NetworkStatus::shared(), &NetworkStatus::connectionLost};
    int lossAlerts() const { return int(m_losses.count()); }
    // Asks again on each call, since becomeActive() swaps the monitor and a pointer kept from
    // before may be stale.
    Reachability *probe() { return NetworkStatus::shared().reachability(); }
};

TEST_F(NetworkStatusTest, BecomingActiveWatchesTheProbeHost)
{
    platform::Settings::set("probeHost", "probe.example:80");
    NetworkStatus::shared().becomeActive();
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(probe()->host(), "probe.example:80");
    EXPECT_TRUE(probe()->isNotifying());
}

TEST_F(NetworkStatusTest, OneAlertPerLossAndAgainAfterReconnection)
{
    auto &status = NetworkStatus::shared();
    status.becomeActive();
    EXPECT_TRUE(status.isReachable());

    probe()->report(Reachability::NotReachable);
    EXPECT_FALSE(status.isReachable());
    EXPECT_EQ(lossAlerts(), 1);

    // A second not-reachable report from another monitor keeps quiet.
    Reachability *other = Reachability::reachabilityWithHostName("x");
    other->startNotifier();
    other->report(Reachability::NotReachable);
    EXPECT_EQ(lossAlerts(), 1);
    // The count rises with both reports, the probe's and the other monitor's, though only the
    // first raised an alert.
    EXPECT_EQ(status.notWorlkNum(), 2);

    probe()->report(Reachability::ReachableViaWWAN);
    EXPECT_TRUE(status.isReachable());
    EXPECT_EQ(status.notWorlkNum(), 0);

    probe()->report(Reachability::NotReachable);
    EXPECT_EQ(lossAlerts(), 2);
    EXPECT_FALSE(status.isReachable());
    delete other;
}

TEST_F(NetworkStatusTest, BecomingActiveAgainAlertsOnTheNextLoss)
{
    auto &status = NetworkStatus::shared();
    status.becomeActive();
    probe()->report(Reachability::NotReachable);
    EXPECT_EQ(lossAlerts(), 1);

    status.becomeActive(); // back from the background, never reconnected
    // Becoming active zeroes the count without any reachable report, so the next loss is a first
    // one again.
    EXPECT_EQ(status.notWorlkNum(), 0);
    probe()->report(Reachability::NotReachable);
    EXPECT_EQ(lossAlerts(), 2);
}

TEST_F(NetworkStatusTest, OldProbeStopsWhenReplaced)
{
    auto &status = NetworkStatus::shared();
    status.becomeActive();
    // A QPointer turns null if the old probe is deleted, so the test accepts either a deleted
    // probe or a stopped one.
    QPointer<Reachability> first = probe();
    status.becomeActive();
    EXPECT_NE(probe(), first.data());
    EXPECT_TRUE(first.isNull() || !first->isNotifying());
}

TEST_F(NetworkStatusTest, SharedMonitorCountsAsConnectedBeforeItsFirstReport)
{
    auto *monitor = ReachableSingleton::sharedInstance();
    EXPECT_EQ(monitor->currentStatus(), -1);
    EXPECT_TRUE(monitor->isConnected());
    EXPECT_FALSE(monitor->isConnectedByWifi());
    EXPECT_FALSE(monitor->isConnectedByWwan());
}

TEST_F(NetworkStatusTest, SharedMonitorPostsOnEveryChangeOfAnyMonitor)
{
    auto *monitor = ReachableSingleton::sharedInstance();
    int posts = 0;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(&owner, ReachableSingleton::ChangedNotification,
                                                              [&](const platform::Notification &) { ++posts; });
    monitor->currentReachablity()->report(Reachability::ReachableViaWiFi);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(monitor->isConnectedByWifi());

    // The app's probe of the probe host counts as well.
    NetworkStatus::shared().becomeActive();
    probe()->report(Reachability::NotReachable);
    EXPECT_EQ(posts, 2);
    EXPECT_FALSE(monitor->isConnected());

    // The same status again posts nothing.
    monitor->refreshNetStatus(probe());
    EXPECT_EQ(posts, 2);
}

} // namespace
