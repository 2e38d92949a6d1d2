/*
 * Checks an endless image carousel. The images are laid out with a copy of the last one in front
 * and a copy of the first one behind, so real pages count from 1 while dots and tap indexes count
 * from 0. A move may come to rest on a copy, and the carousel then jumps to the real page with the
 * same image. Tests step it by hand, by timer, by scroll bar or by the drag callbacks, which must
 * be called in the order of a real drag.
 */
#include "support/ScreenTest.h"

#include "ui/CoreScrollView.h"
#include "ui/ImageScrollView.h"
#include "ui/PageControl.h"

#include "platform/Animations.h"
#include "platform/ImageView.h"
#include "support/TestHelpers.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class CoreScrollViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        carousel = new CoreScrollView(window.get());
        // One page is 375 wide, so scroll bar values in these tests are multiples of 375: page n
        // rests at 375 * n.
        carousel->setGeometry(0, 0, 375, 180);
        carousel->show();
    }

    QStringList pageImages() const
    {
        QStringList names;
        for (int number = 0; number < carousel->pageCount(); ++number)
            names << carousel->page(number)->imageView()->imageName();
        return names;
    }

    CoreScrollView *carousel = nullptr;
};

TEST_F(CoreScrollViewTest, StartsOnTheFirstOfTheDemonstrationImagesAndScrollsByItself)
{
    EXPECT_EQ(carousel->dataArray(), QStringList({"light and shadow", "on the road", "和光同尘", "cloudy"}));
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 0);
    ASSERT_TRUE(carousel->scrTimer());
    EXPECT_EQ(carousel->scrTimer()->intervalMs(), 200);

    // Firing the timer by hand takes one step at once, with no need to wait for the interval.
    carousel->scrTimer()->fire();
    EXPECT_EQ(carousel->currentPage(), 2);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
}

TEST_F(CoreScrollViewTest, ThreeImagesRideRoundAndWrapToTheFirstPage)
{
    carousel->setDataArray({"a", "b", "c"});
    EXPECT_EQ(pageImages(), QStringList({"c", "a", "b", "c", "a"}));
    EXPECT_EQ(carousel->page(0)->tag(), 1000);
    EXPECT_EQ(carousel->page(4)->tag(), 1004);

    // Starting from page 1, the third step goes onto page 4, the copy of "a", and is settled as
    // page 1 with dot 0. The fourth step shows that the ride goes on from there.
    const struct
    {
        int page;
        int dot;
    } ride[] = {{2, 1}, {3, 2}, {1, 0}, {2, 1}};
    for (const auto &step : ride) {
        carousel->nextPage();
        EXPECT_EQ(carousel->currentPage(), step.page);
        EXPECT_EQ(carousel->pageControl()->currentPage(), step.dot);
    }
}

TEST_F(CoreScrollViewTest, DraggingToTheFrontCopyLandsOnTheLastImage)
{
    carousel->setDataArray({"a", "b", "c"});
    carousel->scrollViewWillBeginDragging();
    // The timer is gone while a finger is dragging, so it cannot move the page meanwhile; it is
    // back once the movement has ended.
    EXPECT_FALSE(carousel->scrTimer());
    // Position 0 is the copy of "c" in front, so coming to rest there must lead to the real "c" on
    // page 3, dot 2.
    carousel->coreView()->horizontalScrollBar()->setValue(0);
    carousel->scrollViewDidEndDragging();
    carousel->scrollViewDidEndDecelerating();
    EXPECT_EQ(carousel->currentPage(), 3);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 2);
    EXPECT_TRUE(carousel->scrTimer());
}

TEST_F(CoreScrollViewTest, PageInViewShiftsWhileMovingAndRestsAtZero)
{
    QScrollBar *bar = carousel->coreView()->horizontalScrollBar();
    bar->setValue(375 + 100);
    // Page 1 is scrolled 100 past its resting place, and its content is shifted by 187.5 - 50 =
    // 137.5, while the page coming in stays at 0.
    EXPECT_EQ(carousel->page(1)->contentOffsetX(), 375 / 2.0 - 50);
    EXPECT_EQ(carousel->page(2)->contentOffsetX(), 0);
    bar->setValue(375 * 2);
    carousel->scrollViewDidEndDecelerating();
    EXPECT_EQ(carousel->page(2)->contentOffsetX(), 0);
}

TEST_F(CoreScrollViewTest, AMovePassesTheEndCopyAndRestsOnTheFirstPage)
{
    platform::Animations::setEnabled(true);
    carousel->setScrollInterval(60); // no timer moves while waiting
    carousel->setDataArray({"a", "b"});
    QScrollBar *bar = carousel->coreView()->horizontalScrollBar();
    int furthest = 0;
    // Where the bar ends up cannot show that the copy was visited, because it is back on page 1 by
    // then. So the furthest value reached is recorded along the way.
    QObject::connect(bar, &QScrollBar::valueChanged, [&furthest](int value) { furthest = qMax(furthest, value); });

    carousel->nextPage();
    EXPECT_TRUE(testing_support::waitUntil([this] { return carousel->pageControl()->currentPage() == 1; }, 2000));
    EXPECT_EQ(carousel->currentPage(), 2);
    carousel->nextPage();
    EXPECT_TRUE(testing_support::waitUntil([this] { return carousel->pageControl()->currentPage() == 0; }, 2000));
    platform::Animations::setEnabled(false);
    // Two images make four pages, 0 to 3, and the end copy rests at 1125. Reaching exactly that
    // shows the move ran forward onto the copy before going back.
    EXPECT_EQ(furthest, 375 * 3);
    EXPECT_EQ(carousel->currentPage(), 1);
}

TEST_F(CoreScrollViewTest, ALoneImageStillRidesRoundOntoItsCopy)
{
    carousel->setDataArray({"a"});
    EXPECT_EQ(pageImages(), QStringList({"a", "a", "a"}));
    QScrollBar *bar = carousel->coreView()->horizontalScrollBar();
    int furthest = 0;
    QObject::connect(bar, &QScrollBar::valueChanged, [&furthest](int value) { furthest = qMax(furthest, value); });
    carousel->nextPage();
    // With one image the pages are 0 to 2, so the end copy is at 750. The step still goes there
    // before settling on page 1 again.
    EXPECT_EQ(furthest, 375 * 2);
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 0);
}

TEST_F(CoreScrollViewTest, TapTellsTheImageInView)
{
    QList<int> tapped;
    carousel->tapBlock = [&tapped](int index) { tapped << index; };
    // Two steps from page 1 reach page 3 of the four demonstration images, which the tap reports
    // as index 2.
    carousel->nextPage();
    carousel->nextPage();
    QTest::mouseClick(carousel->coreView()->viewport(), Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(tapped, QList<int>({2}));
}

TEST_F(CoreScrollViewTest, NoImagesMeansNoPagesNoDotsAndNoTimer)
{
    carousel->setDataArray({});
    EXPECT_EQ(carousel->pageCount(), 0);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 0);
    EXPECT_FALSE(carousel->scrTimer());
    // With no pages, a step and a tap both have to do nothing. There is no value to check; the
    // test passes if neither one fails.
    carousel->nextPage();
    QTest::mouseClick(carousel->coreView()->viewport(), Qt::LeftButton, {}, QPoint(100, 90));
}

} // namespace
