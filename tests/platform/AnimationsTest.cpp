#include "PlatformFixture.h"

#include "support/Waits.h"

#include "platform/NavigationController.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QWidget>

using namespace platform;
using namespace platform::testing;

namespace {

class AnimationsTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        Animations::setEnabled(true);
    }
    void TearDown() override
    {
        Animations::setEnabled(false);
        PlatformTest::TearDown();
    }
};

// What a tap starts has moved by the frame the tap asks for: the animation
// timer's first step would come a frame later, and that frame would show
// nothing of the tap.
TEST_F(AnimationsTest, AnAnimationHasTakenItsFirstStepWhenItStarts)
{
    QWidget view;
    bool done = false;
    QPointer<QAbstractAnimation> running =
        Animations::animate(true, &view, "pos", QPoint(100, 0), [&done] { done = true; });
    ASSERT_TRUE(running);
    EXPECT_GT(view.pos().x(), 0);
    EXPECT_LT(view.pos().x(), 100);
    EXPECT_FALSE(done);
    ASSERT_TRUE(testing_support::waitUntil([&] { return done; }, 2000));
    EXPECT_EQ(view.pos(), QPoint(100, 0));
}

// One as short as a frame is not ended inside the call that starts it: its
// caller still holds it, and its completion comes from the event loop.
TEST_F(AnimationsTest, AnAnimationAsShortAsAFrameRunsItsCourse)
{
    QWidget view;
    bool done = false;
    QPointer<QAbstractAnimation> running = Animations::animate(
        true, &view, "pos", QPoint(100, 0), [&done] { done = true; }, 16);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(done);
    ASSERT_TRUE(testing_support::waitUntil([&] { return done; }, 2000));
}

TEST_F(AnimationsTest, APushedPageIsOnItsWayInBeforeTheFirstFrame)
{
    auto *navigation = new NavigationController(controller(QStringLiteral("A")));
    window->setRootViewController(navigation);
    RecordingController *next = controller(QStringLiteral("B"));
    navigation->pushViewController(next, true);
    const int width = navigation->view()->width();
    EXPECT_LT(next->view()->x(), width);
    EXPECT_GT(next->view()->x(), 0);
    ASSERT_TRUE(testing_support::waitUntil([&] { return next->view()->x() == 0; }, 2000));
}

} // namespace
