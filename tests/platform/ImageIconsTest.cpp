#include "platform/Images.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

using platform::Images;

namespace {

// The box of a picture's visible pixels, in its device pixels.
QRect inked(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct Shown
{
    QSize asked; // in points
    QSize drawn; // the picture's shape kept within it
};

class NamedIcon : public ::testing::TestWithParam<std::tuple<Shown, int>>
{};

// A named picture's icon is drawn at the size it is shown, larger or
// smaller than its own, at every pixel ratio: never a smaller picture in
// the middle of its place, nor one scaled up from fewer pixels.
TEST_P(NamedIcon, IsDrawnAtTheSizeItIsShown)
{
    const auto [shown, ratio] = GetParam();
    // 60 points square, a light square with a figure on it.
    const QIcon icon = Images::icon(QStringLiteral("user_man"));
    const QImage own = Images::named(QStringLiteral("user_man")).toImage();
    const qreal ownRatio = own.devicePixelRatio();

    const QPixmap drawn = icon.pixmap(shown.asked, ratio);
    EXPECT_EQ(drawn.size(), shown.drawn * ratio);
    EXPECT_EQ(drawn.devicePixelRatio(), ratio);
    EXPECT_EQ(icon.actualSize(shown.asked), shown.drawn);
    // Its pixels fill its place as the picture fills its own.
    const qreal scale = shown.drawn.width() * ratio / (60 * ownRatio);
    const QRect box = inked(drawn.toImage()), ownBox = inked(own);
    EXPECT_NEAR(box.width(), ownBox.width() * scale, 1.5);
    EXPECT_NEAR(box.left(), ownBox.left() * scale, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NamedIcon,
                         ::testing::Combine(::testing::Values(Shown{{60, 60}, {60, 60}}, Shown{{66, 66}, {66, 66}},
                                                              Shown{{16, 16}, {16, 16}}, Shown{{66, 40}, {40, 40}}),
                                            ::testing::Values(1, 2, 3)));

// At its own size and the screen's ratio the icon is the named picture
// itself, so what reads a picture's name (a choice mark) reads it by its icon.
TEST(NamedIcons, AtTheirOwnSizeAreTheNamedPicture)
{
    const QIcon icon = Images::icon(QStringLiteral("icon_radio_checked"));
    ASSERT_EQ(icon.availableSizes().size(), 1);
    const QPixmap own = icon.pixmap(icon.availableSizes().constFirst(), qGuiApp->devicePixelRatio());
    EXPECT_EQ(Images::nameOf(own), QStringLiteral("icon_radio_checked"));
    EXPECT_TRUE(Images::icon(QString()).isNull());
}

// A disabled button's icon is drawn as the style draws a disabled one.
TEST(NamedIcons, DisabledAreDrawnAsTheStyleGreysThem)
{
    const QIcon icon = Images::icon(QStringLiteral("user_man"));
    const QImage normal = icon.pixmap(QSize(66, 66), 2.0).toImage();
    const QImage disabled = icon.pixmap(QSize(66, 66), 2.0, QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
}

} // namespace
