/*
 * Checks how a carousel turns pages, tells taps from drags and slides by itself, driving it with
 * mouse events and direct calls. The fixture puts a carousel of 375 by 180 in the test window, and
 * the tests that turn pages first give it a few plain pictures. The index, the slide and the
 * signals are read straight after the call, with no waiting, so these tests count on a page turn
 * being finished when the call returns.
 */
#include "PlatformFixture.h"

#include "platform/CarouselView.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

class CarouselViewTest : public platform::testing::PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The window is the parent and so the owner, which is why nothing here deletes the
        // carousel.
        carousel = new CarouselView(window.get());
        carousel->setGeometry(0, 0, 375, 180);
        carousel->show();
    }

    static QList<QPixmap> pictures(int n)
    {
        QList<QPixmap> out;
        for (int i = 0; i < n; ++i) {
            // Widths run 10, 11, 12 and so on, so no two pictures of a set have the same size.
            QPixmap p(10 + i, 10);
            p.fill(Qt::red);
            out << p;
        }
        return out;
    }

    void drag(int fromX, int toX)
    {
        QTest::mousePress(carousel, Qt::LeftButton, {}, QPoint(fromX, 90));
        // Built by hand so that the move carries the left button as held down, the way a real drag
        // does. The y of 90 is half the carousel's height.
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, 90), carousel->mapToGlobal(QPointF(toX, 90)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(carousel, &move);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, QPoint(toX, 90));
    }

    CarouselView *carousel = nullptr;
};

struct StepRow
{
    const char *name;
    int count;
    int start;
    int steps;
    int expected;
};

class CarouselSteps : public CarouselViewTest, public ::testing::WithParamInterface<StepRow>
{};

TEST_P(CarouselSteps, nextPageWrapsAround)
{
    const StepRow row = GetParam();
    carousel->setImages(pictures(row.count));
    carousel->setCurrentIndex(row.start);
    for (int i = 0; i < row.steps; ++i)
        carousel->scrollToNextPage();
    EXPECT_EQ(carousel->currentIndex(), row.expected);
}

// With two pictures, three steps from 0 go to 1, 0 and 1 again. An empty carousel has to take a
// step as well and stay at 0.
INSTANTIATE_TEST_SUITE_P(Table, CarouselSteps,
                         ::testing::Values(StepRow{"middle", 3, 0, 1, 1}, StepRow{"lastToFirst", 3, 2, 1, 0},
                                           StepRow{"twoPictures", 2, 0, 3, 1}, StepRow{"onePicture", 1, 0, 2, 0},
                                           StepRow{"none", 0, 0, 1, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CarouselViewTest, newPicturesKeepTheCurrentOneWhenItStillExists)
{
    carousel->setImages(pictures(3));
    carousel->setCurrentIndex(1);
    carousel->setImages(pictures(2));
    EXPECT_EQ(carousel->currentIndex(), 1);
    // Index 1 lies past the end of a single picture, so the carousel falls back to 0.
    carousel->setImages(pictures(1));
    EXPECT_EQ(carousel->currentIndex(), 0);
}

TEST_F(CarouselViewTest, dragsTurnPagesAndTapsReportThePicture)
{
    QList<int> tapped;
    carousel->didSelectItemAtIndex = [&](int index) { tapped << index; };
    carousel->setImages(pictures(3));

    drag(300, 100); // to the left: the next picture
    EXPECT_EQ(carousel->currentIndex(), 1);
    drag(100, 300);
    EXPECT_EQ(carousel->currentIndex(), 0);
    drag(100, 60); // too short
    EXPECT_EQ(carousel->currentIndex(), 0);
    carousel->setCurrentIndex(2);
    // Two points of travel still make a tap. The list holding just the 2 also shows that the three
    // drags above reported none.
    drag(150, 152);
    EXPECT_EQ(tapped, QList<int>{2});
}

TEST_F(CarouselViewTest, tellsEveryMoveWithTheSlideOnTheWay)
{
    carousel->setImages(pictures(3));
    QList<QPair<int, qreal>> moves;
    QObject::connect(carousel, &CarouselView::moved,
                     [&] { moves << qMakePair(carousel->currentIndex(), carousel->slide()); });
    carousel->scrollToNextPage();
    // From picture 0 to 1, the first signal comes with the slide full and the index still 0, the
    // second with the index at 1 and the slide back at 0. Index plus slide gives 1 both times, so
    // a listener that adds them sees no jump.
    EXPECT_EQ(moves, (QList<QPair<int, qreal>>{{0, 1.0}, {1, 0.0}}));
    EXPECT_EQ(carousel->slide(), 0.0);
}

TEST_F(CarouselViewTest, aLonePictureSlidesOnlyWhenAsked)
{
    carousel->setImages(pictures(1));
    QSignalSpy moved(carousel, &CarouselView::moved);
    carousel->scrollToNextPage();
    EXPECT_EQ(moved.count(), 1); // settling only
    EXPECT_FALSE(carousel->slidesOnePicture());

    carousel->setSlidesOnePicture(true);
    moved.clear();
    carousel->scrollToNextPage();
    EXPECT_EQ(moved.count(), 2); // onto its copy and back to rest
    EXPECT_EQ(carousel->currentIndex(), 0);
}

TEST_F(CarouselViewTest, slideDurationDefaultsToTheAppsAndCanBeSet)
{
    EXPECT_EQ(carousel->slideDuration(), Animations::DefaultDuration);
    carousel->setSlideDuration(180);
    EXPECT_EQ(carousel->slideDuration(), 180);
}

// An interval alone starts nothing while there are no pictures. Hiding stops the sliding, and
// showing resumes it without the interval being set again.
TEST_F(CarouselViewTest, slidesByItselfOnlyWithSeveralPicturesWhileVisible)
{
    carousel->setAutoScrollTimeInterval(4.0);
    EXPECT_FALSE(carousel->isAutoScrolling());
    carousel->setImages(pictures(2));
    EXPECT_TRUE(carousel->isAutoScrolling());
    carousel->hide();
    EXPECT_FALSE(carousel->isAutoScrolling());
    carousel->show();
    EXPECT_TRUE(carousel->isAutoScrolling());
    carousel->setAutoScrollTimeInterval(0);
    EXPECT_FALSE(carousel->isAutoScrolling());
}

} // namespace
