/*
 * Checks how platform::MainQueue and platform::Timer defer work and drop it. Callbacks bump local
 * counters or flags, and waitUntil holds the test until one reaches its mark. To show that
 * something stopped, a test lets a second timer of the same interval fire a few times and then
 * compares counts.
 */
#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "platform/MainQueue.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QThread>
#include <atomic>

namespace {

using testing_support::waitUntil;
namespace MainQueue = platform::MainQueue;

class MainQueueTest : public CoreFixture
{
protected:
    // Waits until a timer as fast as the tested ones has fired `ticks` times:
    // a timer still running would have fired by then too.
    static void afterTicks(int ticks)
    {
        // The owner is local, so the repeating timer ends with it on return and does not go on
        // counting into a dead variable.
        QObject owner;
        int count = 0;
        platform::Timer::scheduled(0.01, true, &owner, [&] { ++count; });
        EXPECT_TRUE(waitUntil([&] { return count >= ticks; }));
    }
};

TEST_F(MainQueueTest, AsyncRunsLaterOnTheMainThreadAndNotForAGoneContext)
{
    QObject alive;
    auto *gone = new QObject;
    int ran = 0, dropped = 0;
    MainQueue::async(&alive, [&] { ++ran; });
    MainQueue::async(gone, [&] { ++dropped; });
    EXPECT_EQ(ran, 0);
    delete gone;
    ASSERT_TRUE(waitUntil([&] { return ran == 1; }));
    EXPECT_EQ(dropped, 0);
}

TEST_F(MainQueueTest, BackgroundWorkReturnsToTheMainThread)
{
    QObject context;
    // Atomic because the work writes it from another thread. doneOnMain is written and read on the
    // main thread, so a plain bool will do.
    std::atomic<bool> workOffMain{false};
    bool doneOnMain = false;
    MainQueue::background([&] { workOffMain = !MainQueue::isMainThread(); }, &context,
                          [&] { doneOnMain = MainQueue::isMainThread(); });
    ASSERT_TRUE(waitUntil([&] { return doneOnMain; }));
    EXPECT_TRUE(workOffMain);
}

TEST_F(MainQueueTest, RepeatingTimerFiresUntilInvalidated)
{
    QObject owner;
    int fired = 0;
    // QPointer turns null once the timer is deleted, which is how the last check sees that
    // invalidate() disposes of the object too.
    QPointer<platform::Timer> timer = platform::Timer::scheduled(0.01, true, &owner, [&] { ++fired; });
    ASSERT_TRUE(waitUntil([&] { return fired >= 3; }));
    timer->invalidate();
    const int atStop = fired;
    afterTicks(3);
    EXPECT_EQ(fired, atStop);
    EXPECT_TRUE(timer.isNull());
}

TEST_F(MainQueueTest, OneShotTimerFiresOnceAndGoesAway)
{
    QObject owner;
    int fired = 0;
    QPointer<platform::Timer> timer = platform::Timer::scheduled(0.01, false, &owner, [&] { ++fired; });
    // Waits for the deletion and not for the first firing, so a count of 1 covers the timer's
    // whole life.
    ASSERT_TRUE(waitUntil([&] { return timer.isNull(); }));
    EXPECT_EQ(fired, 1);
}

TEST_F(MainQueueTest, TimerDiesWithItsOwner)
{
    int fired = 0;
    auto *owner = new QObject;
    platform::Timer::scheduled(0.01, true, owner, [&] { ++fired; });
    delete owner;
    afterTicks(3);
    EXPECT_EQ(fired, 0);
}

} // namespace
