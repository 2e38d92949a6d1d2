/*
 * Checks rounded corners through the widget's mask: corner pixels fall outside it, inner ones
 * inside, and the mask is rebuilt when the widget changes size.
 */
#include "platform/RoundedCorners.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace platform;

namespace {

TEST(RoundedCornersTest, clipsTheCornersAndFollowsResizes)
{
    QWidget view;
    view.resize(100, 40);
    view.show();
    setRoundedCorners(&view, 5);
    EXPECT_EQ(roundedCornerRadius(&view), 5);
    EXPECT_FALSE(view.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(view.mask().contains(QPoint(50, 20)));

    view.resize(200, 80);
    EXPECT_FALSE(view.mask().contains(QPoint(199, 79)));
    EXPECT_TRUE(view.mask().contains(QPoint(150, 40)));
    EXPECT_TRUE(view.mask().contains(QPoint(100, 0)));

    // Radius 0 removes the mask, and the later resize must not bring it back.
    setRoundedCorners(&view, 0);
    EXPECT_TRUE(view.mask().isEmpty());
    view.resize(120, 60);
    EXPECT_TRUE(view.mask().isEmpty());
}

} // namespace
