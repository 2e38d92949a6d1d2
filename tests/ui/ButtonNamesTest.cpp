/*
 * Checks how buttons are announced to screen readers. A name set by the screen comes before
 * anything the image suggests, a title comes before the image's words, and an image alone supplies
 * its own words. Radio marks also turn a button into a checkable choice whose state follows the
 * mark shown.
 */
#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "platform/Images.h"
#include "ui/Button.h"

#include <QAccessible>

using testing_support::accessibleText;

namespace {

class ButtonNamesTest : public AppFixture
{};

// The button is handed only a pixmap, never a name, so the image has to come from this loader for
// its words to be found.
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
    // An empty pixmap takes the normal image away; the given name must outlast that as well.
    after.setImage(QPixmap());
    EXPECT_EQ(accessibleText(&after), "硬座");
}

// Seat and approval choices are buttons showing a mark: read as that choice and its state.
TEST_F(ButtonNamesTest, AButtonShowingAMarkReadsAsAChoiceWithItsState)
{
    ui::Button seat;
    seat.setAccessibleName("硬座");
    seat.setImage(image("icon_radio_unchecked"));
    seat.setImage(image("icon_radio_checked"), ui::Button::Selected);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&seat);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::RadioButton);
    EXPECT_TRUE(read->state().checkable);
    EXPECT_FALSE(read->state().checked);
    seat.setSelected(true);
    EXPECT_TRUE(read->state().checked);
    // The button is still selected, but its selected image is now the unchecked mark. The checked
    // state follows the mark on show and not the selected flag.
    seat.setImage(image("icon_radio_unchecked"), ui::Button::Selected); // a page drawing the mark itself
    EXPECT_FALSE(read->state().checked);

    ui::Button plain;
    plain.setTitle("提交");
    // Without a mark the button must not be offered as something to check, only read by its title.
    read = QAccessible::queryAccessibleInterface(&plain);
    EXPECT_FALSE(read->state().checkable);
    EXPECT_EQ(read->text(QAccessible::Name), "提交");
}

} // namespace
