/*
 * Checks that the jump animation brings a view back to its resting frame, even when started again
 * halfway, and that the rotation leaves the view fully opaque. Both are run on a 40 by 40 child of
 * the test window. Animations are a global switch, so the jump test turns them on and off again.
 */
#include "support/ScreenTest.h"

#include "ui/UIViewTransfrom.h"

#include "platform/Animations.h"
#include "support/TestHelpers.h"

#include <QAbstractAnimation>
#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace {

class UIViewTransfromTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        view = new QWidget(window.get());
        view->setGeometry(100, 100, 40, 40);
        view->show();
    }

    QWidget *view = nullptr;
};

TEST_F(UIViewTransfromTest, JumpStartedMidJumpStillEndsAtTheRestingFrame)
{
    platform::Animations::setEnabled(true);
    ui::jamp(view);
    // Waits until the view is visibly enlarged. A second jump that took this frame as its resting
    // one would end too large.
    testing_support::waitUntil([this] { return view->width() > 50; }, 1000);
    ui::jamp(view);
    EXPECT_TRUE(testing_support::waitUntil([this] { return view->geometry() == QRect(100, 100, 40, 40); }, 2000));
    // Every step of both jumps has run.
    EXPECT_TRUE(testing_support::waitUntil(
        [this] {
            const QList<QAbstractAnimation *> steps = view->findChildren<QAbstractAnimation *>();
            return std::none_of(steps.begin(), steps.end(),
                                [](QAbstractAnimation *step) { return step->state() == QAbstractAnimation::Running; });
        },
        3000));
    // The frame may pass through its resting value while a step is still running, so it is
    // compared again once all have stopped.
    EXPECT_EQ(view->geometry(), QRect(100, 100, 40, 40));
    platform::Animations::setEnabled(false);
}

TEST_F(UIViewTransfromTest, RotationEndsFullyVisible)
{
    ui::rotation(view);
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->opacity(), 1.0);
    ui::jamp(nullptr);
    ui::rotation(nullptr);
}

} // namespace
