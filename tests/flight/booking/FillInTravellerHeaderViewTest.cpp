/*
 * Lays out the traveller header at two phone sizes and checks from the widgets' geometry that
 * title, count and add button share a line and stay inside the header.
 */
#include "flight/booking/FillInTravellerHeaderView.h"

#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class TravellerHeaderLayout : public ::testing::TestWithParam<QSize>
{
protected:
    void TearDown() override
    {
        // The screen size is shared by the whole program, so it is put back for the tests that
        // follow.
        platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
    }
};

// "X 1" and the add button stand on the line of "  乘机人", on the small and the large phone.
TEST_P(TravellerHeaderLayout, CountAndAddButtonShareTheTitlesLine)
{
    const QSize screen = GetParam();
    platform::Screen::setSize(screen.width(), screen.height());
    FillInTravellerHeaderView header(1, screen.width());
    EXPECT_EQ(header.countLabel->text(), "X 1");
    const int line = header.titleButton->geometry().center().y();
    EXPECT_EQ(header.countLabel->geometry().center().y(), line);
    EXPECT_EQ(header.addButton->geometry().center().y(), line);
    // QRect::bottom() is the last row inside the rectangle, hence height() - 1.
    EXPECT_LE(header.countLabel->geometry().bottom(), header.height() - 1);
    EXPECT_GT(header.countLabel->x(), header.titleButton->geometry().right());
    EXPECT_LE(header.addButton->geometry().right(), screen.width() - 1);
}

INSTANTIATE_TEST_SUITE_P(Phones, TravellerHeaderLayout, ::testing::Values(QSize(375, 667), QSize(414, 896)));

} // namespace
