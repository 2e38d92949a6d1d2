#include "PlatformFixture.h"

#include "platform/ColorView.h"
#include "platform/SegmentedControl.h"

#include <QImage>

namespace platform::testing {
namespace {

const QColor Tint(0x07, 0x9c, 0xeb);

class SegmentedControlTest : public PlatformTest
{
protected:
    SegmentedControl *control()
    {
        auto *ground = new ColorView(Qt::white, window.get());
        ground->setGeometry(0, 0, 300, 40);
        auto *segments = new SegmentedControl({"机票", "酒店"}, ground);
        segments->setGeometry(10, 5, 280, 30);
        window->show();
        return segments;
    }

    // How many pixels of the segment are the colour, as drawn now.
    static int pixelsOf(SegmentedControl *control, int index, const QColor &color)
    {
        QWidget *segment = control->segment(index);
        QWidget *top = control->parentWidget();
        const QImage image = top->grab(QRect(segment->mapTo(top, QPoint()), segment->size())).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color;
        return count;
    }
};

// The chosen segment is filled with the tint behind a white title, the other
// shows the tint only in its border and title; a choice moves the fill.
TEST_F(SegmentedControlTest, theFillFollowsTheChoice)
{
    SegmentedControl *segments = control();
    segments->setTintColor(Tint);
    segments->setSelectedSegmentIndex(0);
    const int area = segments->segment(0)->width() * segments->segment(0)->height();
    EXPECT_GT(pixelsOf(segments, 0, Tint), area / 2);
    EXPECT_LT(pixelsOf(segments, 1, Tint), area / 2);
    EXPECT_GT(pixelsOf(segments, 1, Qt::white), area / 2);

    testing_support::tap(segments->segment(1));
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_GT(pixelsOf(segments, 1, Tint), area / 2);
    EXPECT_GT(pixelsOf(segments, 0, Qt::white), area / 2);
}

// With a title look, the chosen segment alone has the chosen font and colour.
TEST_F(SegmentedControlTest, aTitleLookFollowsTheChoice)
{
    SegmentedControl *segments = control();
    segments->setSelectedSegmentIndex(0);
    QFont normal = segments->font();
    normal.setPixelSize(14);
    QFont chosen = normal;
    chosen.setPixelSize(15);
    chosen.setBold(true);
    const QColor grey(109, 109, 109);
    segments->setTitleLook(normal, grey, false);
    segments->setTitleLook(chosen, Tint, true);
    EXPECT_EQ(segments->segment(0)->font(), chosen);
    EXPECT_EQ(segments->segment(1)->font(), normal);
    EXPECT_GT(pixelsOf(segments, 0, Tint), 0);
    EXPECT_EQ(pixelsOf(segments, 1, Tint), 0);

    segments->setSelectedSegmentIndex(1);
    EXPECT_EQ(segments->segment(1)->font(), chosen);
    EXPECT_EQ(segments->segment(0)->font(), normal);
    EXPECT_GT(pixelsOf(segments, 1, Tint), 0);
    EXPECT_EQ(pixelsOf(segments, 0, Tint), 0);
    EXPECT_GT(pixelsOf(segments, 0, grey), 0);
}

} // namespace
} // namespace platform::testing
