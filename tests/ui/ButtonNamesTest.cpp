#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "platform/Images.h"
#include "ui/Button.h"

using testing_support::accessibleText;

namespace {

class ButtonNamesTest : public AppFixture
{};

QPixmap image(const char *name)
{
    return platform::Images::named(QString::fromLatin1(name));
}

TEST_F(ButtonNamesTest, AnImageOnlyButtonIsReadByItsImagesWordsAndATitledOneByItsTitle)
{
    ui::Button clear;
    clear.setImage(image("icon_log_delete"));
    EXPECT_EQ(accessibleText(&clear), "清除");

    ui::Button add;
    add.setImage(image("ico_add_user"));
    add.setTitle("添加乘机人");
    EXPECT_EQ(accessibleText(&add), "添加乘机人");
}

// A screen's own name for a button stays whatever image it shows, before or after.
TEST_F(ButtonNamesTest, ANameGivenStaysThroughImagesAndStates)
{
    ui::Button before;
    before.setAccessibleName("清除关键字");
    before.setImage(image("icon_log_delete"));
    EXPECT_EQ(accessibleText(&before), "清除关键字");

    ui::Button after;
    after.setImage(image("icon_radio_unchecked"));
    after.setAccessibleName("硬座");
    after.setImage(image("icon_radio_checked"), ui::Button::Selected);
    after.setSelected(true);
    after.setImage(QPixmap());
    EXPECT_EQ(accessibleText(&after), "硬座");
}

} // namespace
