/*
 * Tests who receives a notification posted through platform::NotificationCenter and when an
 * observer stops receiving. Handlers are registered under an owner object and a name, and a test
 * posts by name and then reads its counters or copies directly, so delivery has to happen within
 * the post. The center is shared by all tests; the observers leave it with their owners.
 */
#include "support/CoreFixture.h"

#include "platform/NotificationCenter.h"

namespace {

using platform::Notification;
using platform::NotificationCenter;

class NotificationCenterTest : public CoreFixture
{
protected:
    NotificationCenter &center = NotificationCenter::defaultCenter();
};

TEST_F(NotificationCenterTest, DeliversByNameWithObjectAndUserInfo)
{
    QObject owner, sender;
    QList<Notification> got;
    center.addObserver(&owner, "leftUser", [&](const Notification &n) { got << n; });
    center.postNotification("other");
    center.postNotification("leftUser", &sender, {{"name", "张三"}});
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].object, &sender);
    EXPECT_EQ(got[0].userInfo.value("name").toString(), "张三");
}

TEST_F(NotificationCenterTest, SenderFilter)
{
    QObject owner, a, b;
    int calls = 0;
    center.addObserver(
        &owner, "n", [&](const Notification &) { ++calls; }, &a);
    center.postNotification("n", &b);
    // A post without a sender must not reach an observer that asked for `a`, so just the last of
    // the three posts counts.
    center.postNotification("n");
    center.postNotification("n", &a);
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, ObserversGoAwayWithTheirOwner)
{
    int calls = 0;
    auto *owner = new QObject;
    center.addObserver(owner, "n", [&](const Notification &) { ++calls; });
    delete owner;
    center.postNotification("n");
    EXPECT_EQ(calls, 0);
    // No calls could also mean that a dead entry was skipped; the count shows that it was removed.
    EXPECT_EQ(center.observerCount("n"), 0);
}

TEST_F(NotificationCenterTest, RemovingByOwnerAndName)
{
    QObject owner;
    int a = 0, b = 0;
    center.addObserver(&owner, "a", [&](const Notification &) { ++a; });
    center.addObserver(&owner, "b", [&](const Notification &) { ++b; });
    center.removeObserver(&owner, "a");
    center.postNotification("a");
    center.postNotification("b");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    center.removeObserver(&owner);
    center.postNotification("b");
    EXPECT_EQ(b, 1);
}

TEST_F(NotificationCenterTest, HandlerMayRemoveObserversWhileDelivering)
{
    auto *first = new QObject;
    auto *second = new QObject;
    int secondCalls = 0;
    center.addObserver(first, "n", [&](const Notification &) {
        // Deletes the second owner in the middle of a delivery, before its turn. The center must
        // notice this, or it would call a handler whose owner is gone.
        delete second;
        second = nullptr;
    });
    center.addObserver(second, "n", [&](const Notification &) { ++secondCalls; });
    center.postNotification("n");
    EXPECT_EQ(secondCalls, 0);
    delete first;
}

} // namespace
