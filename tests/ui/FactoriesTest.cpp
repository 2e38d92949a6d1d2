/*
 * Checks the helpers that build labels, buttons and text fields from a frame and plain values such
 * as hex colours, font sizes and image names. Each test calls one factory, takes ownership of the
 * returned widget in a unique_ptr, and reads back its palette, font, images or reaction to a tap.
 * Only the text field is built inside a window, because typing into it is part of its test.
 */
#include "support/ScreenTest.h"

#include "ui/AP_MyUtil.h"
#include "ui/Button.h"
#include "ui/UIButtonAP.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using ui::Button;

// QPixmap has no comparison by content, whereas QImage compares size and pixels.
QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage();
}

TEST(LabelFactory, TakesHexColourAndFontSize)
{
    std::unique_ptr<QLabel> label(
        ui::UILabelAP::initWithFrame(QRect(1, 2, 100, 20), QStringLiteral("张三"), QStringLiteral("#079ceb"), 13));
    EXPECT_EQ(label->text(), QStringLiteral("张三"));
    // The hex pairs 07, 9c and eb are 7, 156 and 235. The font size is given in pixels, not
    // points.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(7, 156, 235));
    EXPECT_EQ(label->font().pixelSize(), 13);
}

// Ten characters of about 14 pixels fill roughly 140 of the 300 pixels, so they fit on one line.
// Sixty need about 840 and wrap onto three, which must more than double the height.
TEST(LabelFactory, TextLeftTopAlignTakesTheHeightOfTheWrappedText)
{
    std::unique_ptr<QLabel> label(
        ui::UILabelAP::initWithFrame(QRect(0, 0, 300, 10), QString(10, u'字'), QStringLiteral("#333333"), 14));
    ui::UILabelAP::textLeftTopAlign(label.get(), 14);
    // Measured after aligning, because the frame's own height of 10 is not the text's height.
    const int oneLine = label->height();
    label->setText(QString(60, u'字'));
    ui::UILabelAP::textLeftTopAlign(label.get(), 14);
    EXPECT_GT(label->height(), 2 * oneLine);
}

TEST(ButtonFactory, ZeroFontSizeKeepsTheDefaultFont)
{
    // After the font size come the selected colour and then the normal one. Swapping them would
    // still compile, since both are strings.
    std::unique_ptr<Button> button(ui::UIButtonAP::initWithFrame(QRect(0, 0, 80, 30), QStringLiteral("不限"), 0,
                                                                 QStringLiteral("#079ceb"), QStringLiteral("#333333")));
    EXPECT_EQ(button->font(), QApplication::font(button.get()));
    std::unique_ptr<Button> sized(ui::UIButtonAP::initWithFrame(QRect(0, 0, 80, 30), QStringLiteral("不限"), 15,
                                                                QStringLiteral("#079ceb"), QStringLiteral("#333333")));
    EXPECT_EQ(sized->font().pixelSize(), 15);
}

TEST(ButtonFactory, SelectionSwitchesTitleColour)
{
    std::unique_ptr<Button> button(ui::UIButtonAP::initWithFrame(QRect(0, 0, 80, 30), QStringLiteral("经济舱"), 14,
                                                                 QStringLiteral("#079ceb"), QStringLiteral("#333333")));
    // A new button starts unselected, so the last colour passed is the one shown.
    EXPECT_EQ(button->currentTitleColor(), QColor(0x33, 0x33, 0x33));
    button->setSelected(true);
    EXPECT_EQ(button->currentTitleColor(), QColor(7, 156, 235));
    EXPECT_EQ(button->currentTitle(), QStringLiteral("经济舱")); // the normal title serves both states
}

struct ImageStateCase
{
    const char *selectedImg;
    const char *unSelectedImg;
    // The image name expected after selection, which is the normal image when selectedImg is
    // empty.
    const char *shownWhenSelected; // "" for no image
};

class ButtonImages : public ::testing::TestWithParam<ImageStateCase>
{};

TEST_P(ButtonImages, SelectedStateFallsBackToTheNormalImage)
{
    const ImageStateCase c = GetParam();
    // This overload takes the selected image's name first and the normal one second, the reverse
    // of createBtnFrame() further down.
    std::unique_ptr<Button> button(ui::UIButtonAP::initWithFrame(QRect(0, 0, 30, 30), QString::fromUtf8(c.selectedImg),
                                                                 QString::fromUtf8(c.unSelectedImg)));
    button->setSelected(true);
    const QString expected = QString::fromUtf8(c.shownWhenSelected);
    // With no name at all there is nothing to load for comparison, so the button must simply have
    // no image.
    if (expected.isEmpty())
        EXPECT_TRUE(button->currentImage().isNull());
    else
        EXPECT_EQ(imageOf(button->currentImage()), imageOf(platform::Images::named(expected)));
}

// The three rows cover both images, a normal image only, and neither.
INSTANTIATE_TEST_SUITE_P(
    Names, ButtonImages,
    ::testing::Values(ImageStateCase{"icon_radio_checked", "icon_radio_unchecked", "icon_radio_checked"},
                      ImageStateCase{"", "icon_radio_unchecked", "icon_radio_unchecked"}, ImageStateCase{"", "", ""}));

TEST(MyUtil, ShortLabelIsCentredOnOneLine)
{
    std::unique_ptr<QLabel> label(
        ui::AP_MyUtil::createLabelFrame(QRect(0, 0, 100, 20), QStringLiteral("李四"), QColor(Qt::red)));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The normal image decides for both: when its name is empty, a selected image that was given is
// ignored too. The second button shows that the same selected name does work once a normal one is
// present.
TEST(MyUtil, ButtonWithoutNormalImageSetsNeitherImage)
{
    std::unique_ptr<Button> button(ui::AP_MyUtil::createBtnFrame(QRect(0, 0, 60, 30), QStringLiteral("确定"), QString(),
                                                                 QStringLiteral("icon_radio_checked"), nullptr, {}));
    EXPECT_TRUE(button->image(Button::Normal).isNull());
    EXPECT_TRUE(button->image(Button::Selected).isNull());

    std::unique_ptr<Button> both(ui::AP_MyUtil::createBtnFrame(QRect(0, 0, 60, 30), QStringLiteral("确定"),
                                                               QStringLiteral("icon_radio_unchecked"),
                                                               QStringLiteral("icon_radio_checked"), nullptr, {}));
    EXPECT_FALSE(both->image(Button::Normal).isNull());
    EXPECT_FALSE(both->image(Button::Selected).isNull());
}

TEST(MyUtil, ButtonActionRunsOnTapWhileTheTargetLives)
{
    // Declared before the button, so the counter the action refers to outlives it.
    int taps = 0;
    auto target = std::make_unique<QObject>();
    std::unique_ptr<Button> button(ui::AP_MyUtil::createBtnFrame(
        QRect(0, 0, 60, 30), QStringLiteral("查询"), QStringLiteral("ico_check"), target.get(), [&] { ++taps; }));
    testing_support::tap(button.get());
    EXPECT_EQ(taps, 1);
    // The button itself stays alive and can still be tapped, but its action is tied to the target
    // and must no longer run; the count stays at 1.
    target.reset();
    testing_support::tap(button.get());
    EXPECT_EQ(taps, 1);
}

// The base fixture supplies the window that the field is placed in.
class TextFieldFactory : public ScreenTest
{};

TEST_F(TextFieldFactory, KeepsTagPlaceholderAndTypedText)
{
    // The window is the field's parent, but the unique_ptr deletes the field first, at the end of
    // the test; Qt then takes it off the parent's list, so it is not deleted twice.
    std::unique_ptr<QLineEdit> field(ui::AP_MyUtil::createTextField(
        QRect(0, 0, 300, 44), QStringLiteral("请输入手机号"), 7, QStringLiteral("ico_tel"), window.get()));
    field->show();
    // The tag is kept as a Qt property under that name, not as a member of the line edit.
    EXPECT_EQ(field->property("tag").toInt(), 7);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("请输入手机号"));
    EXPECT_EQ(field->palette().color(QPalette::PlaceholderText), QColor(0x6d, 0x6d, 0x6d));
    testing_support::type(field.get(), QStringLiteral("13800138000"));
    EXPECT_EQ(field->text(), QStringLiteral("13800138000"));
    // The icon is found by its object name, so renaming that child would break this lookup.
    auto *left = field->findChild<platform::ImageView *>(QStringLiteral("leftView"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->imageName(), QStringLiteral("ico_tel"));
}

} // namespace
