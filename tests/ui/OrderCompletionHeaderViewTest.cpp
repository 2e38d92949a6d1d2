/*
 * Builds the order header at three screen widths and checks its fonts, colours, texts and icon,
 * then switches the same object to its cancelled look.
 */
#include "support/ScreenTest.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/OrderCompletionHeaderView.h"

#include <QLabel>

#include <string>

#include <gtest/gtest.h>

namespace {

struct HeaderSize
{
    int screenWidth;
    int titlePixels;
    int linePixels;
};

class OrderCompletionHeader : public ScreenTest, public ::testing::WithParamInterface<HeaderSize>
{};

// The two lines scale with the screen; the page's own texts replace the success look.
TEST_P(OrderCompletionHeader, scalesItsLinesAndTakesTheCancelledLook)
{
    // Set before the header is constructed, since the font sizes follow the screen's width.
    platform::Screen::setSize(GetParam().screenWidth, 667);
    OrderCompletionHeaderView header;
    header.resize(GetParam().screenWidth, 100);
    EXPECT_EQ(header.headerTitle->font().pixelSize(), GetParam().titlePixels);
    EXPECT_EQ(header.hotelConfirm->font().pixelSize(), GetParam().linePixels);
    EXPECT_EQ(header.headerTitle->palette().color(QPalette::WindowText), QColor("#fb8231"));
    EXPECT_EQ(header.hotelConfirm->palette().color(QPalette::WindowText), QColor("#6d6d6d"));
    EXPECT_EQ(header.headerTitle->text(), "恭喜您,订单提交成功!");
    EXPECT_EQ(header.hotelConfirm->text(), "您的订单信息正在处理中,请耐心等待!");
    EXPECT_EQ(header.img->imageName(), "icon_selected");

    header.showCancelled();
    EXPECT_EQ(header.headerTitle->text(), "您的订单已取消");
    // The cancelled look empties the second line, so no text of the success look may remain.
    EXPECT_EQ(header.hotelConfirm->text(), "");
    EXPECT_EQ(header.img->imageName(), "icon_pay_wrong");
}

// The sizes fit 18 and 14 scaled by width / 375 and rounded to the nearest pixel: at 414 they are
// 19.87 and 15.46, giving 20 and 15; at 320 they are 15.36 and 11.95, giving 15 and 12.
INSTANTIATE_TEST_SUITE_P(Screens, OrderCompletionHeader,
                         ::testing::Values(HeaderSize{375, 18, 14}, HeaderSize{414, 20, 15}, HeaderSize{320, 15, 12}));

} // namespace
