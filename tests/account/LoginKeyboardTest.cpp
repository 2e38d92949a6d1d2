#include "support/ScreenTest.h"

#include "account/LogViewController.h"

#include "platform/KeyboardAvoidance.h"
#include "platform/Screen.h"

#include <QApplication>

namespace {

class LoginKeyboardTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        ScreenTest::TearDown();
        platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
    }

    // The login page laid out for a screen of height H, its view that high.
    LogViewController *openOn(int H)
    {
        platform::Screen::setSize(375, H);
        auto *page = show(new LogViewController);
        page->view()->resize(375, H);
        QApplication::setActiveWindow(window.get());
        return page;
    }
};

TEST_F(LoginKeyboardTest, aFieldTheKeyboardWouldCoverLiftsThePageUntilEditingEnds)
{
    const int H = 300;
    LogViewController *page = openOn(H);
    QWidget *field = page->pswField;
    // Measured from the top of the field's panel, as the page always did.
    const int lift = field->y() + field->height() - (H - platform::KeyboardHeight - 50);
    ASSERT_GT(lift, 0);

    page->pswField->setFocus();
    EXPECT_EQ(page->view()->y(), -lift);

    page->viewTapped();
    EXPECT_EQ(page->view()->y(), 0);
}

TEST_F(LoginKeyboardTest, onAFullScreenThePageStays)
{
    LogViewController *page = openOn(667);

    page->pswField->setFocus();

    EXPECT_TRUE(page->pswField->hasFocus());
    EXPECT_EQ(page->view()->y(), 0);
}

} // namespace
