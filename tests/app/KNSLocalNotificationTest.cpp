/*
 * Checks how local notifications are built, numbered, delivered and cancelled through the
 * process-wide notification center. Because the center is shared, the fixture resets it around
 * each test and swaps in a presenter that records texts in a list. Tests schedule through
 * KNSLocalNotification or directly on the center, then read back what is pending or was delivered.
 */
#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "app/KNSLocalNotification.h"
#include "platform/LocalNotifications.h"

using platform::LocalNotification;
using platform::LocalNotifications;

namespace {

class KNSLocalNotificationTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        center().reset();
        center().setDesktopPresenter([this](const LocalNotification &n) { shown << n.alertBody; });
    }
    void TearDown() override
    {
        center().reset();
        CoreFixture::TearDown();
    }
    static LocalNotifications &center() { return LocalNotifications::shared(); }
    // Badges come out in the center's own listing order, so comparing them checks order as well as
    // values.
    static QList<int> badges()
    {
        QList<int> out;
        for (const auto &n : center().scheduledLocalNotifications())
            out << n.applicationIconBadgeNumber;
        return out;
    }
    QStringList shown;
};

TEST_F(KNSLocalNotificationTest, RegisteringBuildsTheNotification)
{
    const QDateTime before = QDateTime::currentDateTime();
    KNSLocalNotification::registerLocalNotification(2, "您有新的待审批订单", "localNotificationKey", 3);
    KNSLocalNotification::registerLocalNotification(2, "您有新的行程", "localNotificationKey", 1);
    const auto pending = center().scheduledLocalNotifications();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].alertBody, "您有新的待审批订单");
    EXPECT_EQ(pending[0].userInfo.value("localNotificationKey").toInt(), 3);
    // The clock is read just before registering, so a delay of 2 seconds is compared as 2000 ms,
    // give or take 200 for the time between the two readings.
    EXPECT_NEAR(before.msecsTo(pending[0].fireDate), 2000, 200);
    // Badges follow the place in the pending list, not the values 3 and 1 stored under the key.
    EXPECT_EQ(badges(), (QList<int>{1, 2}));
    EXPECT_TRUE(center().settingsRegistered());
}

TEST_F(KNSLocalNotificationTest, RenumberingKeepsTheOrder)
{
    // Scheduled directly on the center to get badges out of sequence. The body keeps the old badge
    // as a label: 5, 9, 2 become 1, 2, 3, and the second entry is still "9".
    for (int badge : {5, 9, 2}) {
        LocalNotification n;
        n.fireDate = QDateTime::currentDateTime().addSecs(60);
        n.alertBody = QString::number(badge);
        n.applicationIconBadgeNumber = badge;
        center().scheduleLocalNotification(n);
    }
    KNSLocalNotification::renumberPending();
    EXPECT_EQ(badges(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(center().scheduledLocalNotifications().at(1).alertBody, "9");

    center().cancelAllLocalNotifications();
    KNSLocalNotification::renumberPending(); // nothing pending: nothing happens
    EXPECT_TRUE(badges().isEmpty());
}

TEST_F(KNSLocalNotificationTest, FiresOnceAndReachesTheRunningApp)
{
    QStringList received;
    center().setReceiver([&](const LocalNotification &n) { received << n.alertBody; });
    KNSLocalNotification::registerLocalNotification(0, "行程提醒", "localNotificationKey", 1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !received.isEmpty(); }));
    // Drains what is still queued, so a second delivery would show up in the lists compared below.
    testing_support::runQueued();
    EXPECT_EQ(received, QStringList{"行程提醒"});
    EXPECT_EQ(shown, QStringList{"行程提醒"});
    EXPECT_TRUE(center().scheduledLocalNotifications().isEmpty());
    EXPECT_EQ(center().applicationIconBadgeNumber(), 1);
}

TEST_F(KNSLocalNotificationTest, CancelByKeyTakesTheFirstMatch)
{
    KNSLocalNotification::registerLocalNotification(60, "a", "other", 1);
    KNSLocalNotification::registerLocalNotification(60, "b", "localNotificationKey", 2);
    KNSLocalNotification::registerLocalNotification(60, "c", "localNotificationKey", 3);
    // "a" is passed over for its different key, "b" is the first match and goes, and "c" stays
    // although its key matches too.
    KNSLocalNotification::cancelLocalNotificationWithKey("localNotificationKey");
    const auto pending = center().scheduledLocalNotifications();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].alertBody, "a");
    EXPECT_EQ(pending[1].alertBody, "c");
}

} // namespace
