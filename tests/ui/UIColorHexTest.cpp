/*
 * Pins how text becomes a QColor. Six hex digits are read with or without "#" or "0x", in either
 * case and with white space around them. Text of another length gives a fully clear colour, while
 * a bad pair zeroes just its own channel.
 */
#include "ui/UIColorHex.h"

#include <gtest/gtest.h>

namespace {

struct HexCase
{
    const char *text;
    int red, green, blue, alpha;
};

class ColorWithHexString : public ::testing::TestWithParam<HexCase>
{};

TEST_P(ColorWithHexString, ReadsTheTextOrGivesClear)
{
    const HexCase c = GetParam();
    const QColor color = ui::colorWithHexString(QString::fromUtf8(c.text));
    EXPECT_EQ(color.red(), c.red);
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
    EXPECT_EQ(color.alpha(), c.alpha);
}

// "079ceb" splits into 07, 9c and eb: 7, 9*16+12 = 156 and 14*16+11 = 235. Alpha is 255 when the
// caller passes none.
INSTANTIATE_TEST_SUITE_P(Texts, ColorWithHexString,
                         ::testing::Values(HexCase{"#079ceb", 7, 156, 235, 255}, HexCase{"0X079CEB", 7, 156, 235, 255},
                                           HexCase{"0x079ceb", 7, 156, 235, 255}, HexCase{"079ceb", 7, 156, 235, 255},
                                           HexCase{"  #079ceb\n", 7, 156, 235, 255},
                                           HexCase{"#333333", 51, 51, 51, 255},
                                           HexCase{"12345", 0, 0, 0, 0},    // too short
                                           HexCase{"#12345", 0, 0, 0, 0},   // five digits after "#"
                                           HexCase{"FF079CEB", 0, 0, 0, 0}, // alpha digits not accepted
                                           HexCase{"#fff", 0, 0, 0, 0}, HexCase{"", 0, 0, 0, 0},
                                           HexCase{"#GG9ceb", 0, 156, 235, 255})); // a bad pair reads as 0

// QColor stores alpha as an integer, so 0.5 comes back only approximately. Unreadable text stays
// clear whatever alpha is passed.
TEST(ColorWithHexStringAlpha, KeepsTheCallersAlpha)
{
    const QColor color = ui::colorWithHexString(QStringLiteral("#079ceb"), 0.5);
    EXPECT_EQ(color.rgb(), QColor(7, 156, 235).rgb());
    EXPECT_NEAR(color.alphaF(), 0.5, 0.01);
    EXPECT_EQ(ui::colorWithHexString(QStringLiteral("#079"), 0.5).alpha(), 0);
}

} // namespace
