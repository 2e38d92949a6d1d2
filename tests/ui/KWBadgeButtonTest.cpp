/*
 * Drives a badge that can be pulled off its place, and checks when it springs back and when it
 * disappears. During a drag the badge moves to the window's overlay, and the link to its origin
 * thins as the distance grows; once the radius r1 drops below the minimum, the link breaks and
 * release hides the badge. Most tests call the drag methods directly, while the last sends real
 * mouse events. Callbacks set in the fixture count clicks and disappearances.
 */
#include "support/ScreenTest.h"

#include "ui/KWBadgeButton.h"

#include <QLabel>
#include <QTest>

namespace {

class KWBadgeButtonTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new QWidget(window.get());
        host->setGeometry(window->rect());
        host->show();
        badge = new KWBadgeButton(QRect(100, 100, 20, 20), host);
        // The host fills the window from its origin, so a badge at (100, 100) sized 20 by 20 has
        // its centre at (110, 110) in window coordinates too.
        badge->show();
        badge->setBadgeString(QStringLiteral("3"));
        badge->badgeButtonDidDisappear = [this](KWBadgeButton *) { ++disappeared; };
        badge->badgeButtonDidClick = [this](KWBadgeButton *) { ++clicked; };
    }

    // Start and end of a pull from the badge's centre (110, 110) by dx.
    void pull(qreal dx)
    {
        const QPointF start(110, 110);
        badge->dragBegan(start);
        // A stop halfway makes the pull pass through a shorter distance first, as a real one does.
        badge->dragMoved(start + QPointF(dx / 2, 0));
        badge->dragMoved(start + QPointF(dx, 0));
        badge->dragEnded(start + QPointF(dx, 0));
    }

    QWidget *host = nullptr;
    KWBadgeButton *badge = nullptr;
    int disappeared = 0;
    int clicked = 0;
};

TEST_F(KWBadgeButtonTest, ShortPullSpringsBackToItsPlace)
{
    badge->dragBegan(QPointF(110, 110));
    EXPECT_TRUE(badge->isDragging());
    EXPECT_EQ(badge->parentWidget()->parentWidget(), window->overlayLayer());
    badge->dragMoved(QPointF(140, 110)); // r1 = 10 - 30 * 0.2 = 4
    // A radius of 4 is still above the minimum of 2, so the link and the view left at the origin
    // both show.
    EXPECT_FALSE(badge->backView()->isHidden());
    EXPECT_FALSE(badge->linkShape().isEmpty());
    badge->dragEnded(QPointF(140, 110));

    EXPECT_FALSE(badge->isDragging());
    // Release must undo the move to the overlay: old parent, old geometry, and an overlay that is
    // hidden again.
    EXPECT_EQ(badge->parentWidget(), host);
    EXPECT_EQ(badge->geometry(), QRect(100, 100, 20, 20));
    EXPECT_FALSE(badge->isBadgeHidden());
    EXPECT_TRUE(badge->backView()->isHidden());
    EXPECT_EQ(disappeared, 0);
    EXPECT_FALSE(window->overlayLayer()->isVisible());
}

TEST_F(KWBadgeButtonTest, LongPullBreaksTheLinkAndTheBadgeIsGoneOnce)
{
    badge->dragBegan(QPointF(110, 110));
    badge->dragMoved(QPointF(160, 110)); // r1 = 10 - 50 * 0.2 = 0
    EXPECT_TRUE(badge->backView()->isHidden());
    EXPECT_TRUE(badge->linkShape().isEmpty());
    badge->dragEnded(QPointF(160, 110));

    EXPECT_TRUE(badge->isBadgeHidden());
    EXPECT_EQ(badge->badgeLabel()->text(), QString());
    // The badge returns to its host even when it is gone, so a new text can bring it back in the
    // same place.
    EXPECT_EQ(badge->parentWidget(), host);
    EXPECT_EQ(disappeared, 1);

    badge->setBadgeString(QStringLiteral("5"));
    EXPECT_FALSE(badge->isBadgeHidden());
}

TEST_F(KWBadgeButtonTest, MinimumRadiusAtLeastHalfTheWidthStaysTwo)
{
    // Half the width is 10. Values below it are kept; from 10 upwards the minimum becomes 2, not
    // the last accepted value of 9.5.
    const struct
    {
        qreal asked;
        qreal kept;
    } cases[] = {{4, 4}, {9.5, 9.5}, {10, 2}, {15, 2}};
    for (const auto &c : cases) {
        badge->setBadgeMinRadius(c.asked);
        EXPECT_EQ(badge->badgeMinRadius(), c.kept) << c.asked;
    }
}

TEST_F(KWBadgeButtonTest, HigherMinimumRadiusBreaksSooner)
{
    badge->setBadgeMinRadius(5);
    // With the minimum of 2 the same 30 pixels would spring back, as the first test shows.
    pull(30); // r1 = 4 < 5
    EXPECT_TRUE(badge->isBadgeHidden());
    EXPECT_EQ(disappeared, 1);
}

TEST_F(KWBadgeButtonTest, TapCallsBackAndHiddenFlagHidesTheFront)
{
    QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked, 1);

    badge->hiddenBadgeButton(true);
    EXPECT_TRUE(badge->isBadgeHidden());
    QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(10, 10));
    // The count stays at 1 because a hidden badge must not answer clicks.
    EXPECT_EQ(clicked, 1);
    badge->hiddenBadgeButton(false);
    EXPECT_FALSE(badge->isBadgeHidden());
}

TEST_F(KWBadgeButtonTest, SmallBadgeGetsTheSmallFont)
{
    badge->setBadgeWidth(10);
    // The font follows the width: a badge 10 wide gets 5 pixels.
    EXPECT_EQ(badge->badgeFont().pixelSize(), 5);
    EXPECT_EQ(badge->frontView()->size(), QSize(10, 10));
}

} // namespace

namespace {

TEST_F(KWBadgeButtonTest, MousePullFromTheFrontViewDragsTheBadge)
{
    // The touch that began on the badge keeps going to it wherever it moves.
    const auto at = [this](int x, int y) { return badge->mapFromGlobal(window->mapToGlobal(QPoint(x, y))); };
    QTest::mousePress(badge, Qt::LeftButton, {}, QPoint(10, 10));
    // Positions are given in the window and mapped anew for each event, because the badge moves
    // under the pointer. The 20 pixels here give r1 = 6 and keep the link; the 60 below give -2
    // and break it.
    QTest::mouseMove(badge, at(130, 110));
    EXPECT_TRUE(badge->isDragging());
    QTest::mouseMove(badge, at(170, 110));
    QTest::mouseRelease(badge, Qt::LeftButton, {}, at(170, 110));
    EXPECT_FALSE(badge->isDragging());
    EXPECT_EQ(disappeared, 1);
    // A press that turned into a drag must not also count as a click.
    EXPECT_EQ(clicked, 0);
}

} // namespace
