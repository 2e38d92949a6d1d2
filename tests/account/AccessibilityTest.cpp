/*
 * Reads the login page through Qt's accessibility interface and compares names, values and one
 * role with the texts on screen. The tests open the page in the fixture's window, then query
 * either single widgets or the whole window. Spaces inside the expected texts count, since the
 * strings are compared exactly.
 */
#include "support/ScreenTest.h"

#include "account/LogViewController.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QAccessible>

using namespace testing_support;

namespace {

class LoginAccessibility : public ScreenTest
{
protected:
    LogViewController *open()
    {
        auto *page = show(new LogViewController);
        // Lets work queued while the page was being shown finish before its texts are read.
        runQueued();
        return page;
    }
};

TEST_F(LoginAccessibility, fieldsAndButtonsAreReadByWhatTheyShow)
{
    LogViewController *page = open();

    EXPECT_EQ(accessibleText(page->loginBtn), "登录");
    EXPECT_EQ(accessibleText(page->numberField), "客 户 编 号");
    EXPECT_EQ(accessibleText(page->UserNameField), "用   户   名");
    EXPECT_EQ(accessibleText(page->pswField), "密         码");
    EXPECT_EQ(accessibleText(page->keepBtn), " 记住登录用户");
    EXPECT_EQ(accessibleText(page->forgetBtn), "忘记密码？");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->loginBtn)->role(), QAccessible::Button);
}

TEST_F(LoginAccessibility, aFilledFieldKeepsItsNameAndReadsItsText)
{
    LogViewController *page = open();
    page->UserNameField->setText("demo");

    // Typed text belongs to the accessible value; the name has to stay, or a filled field could no
    // longer be told apart.
    EXPECT_EQ(accessibleText(page->UserNameField), "用   户   名");
    EXPECT_EQ(accessibleText(page->UserNameField, QAccessible::Value), "demo");
    // The password is never read out.
    page->pswField->setText("demo123");
    // Rules out the plain text and leaves open what is reported in its place.
    EXPECT_NE(accessibleText(page->pswField, QAccessible::Value), "demo123");
}

TEST_F(LoginAccessibility, theWholePageIsReadInItsVisibleTexts)
{
    open();

    const QStringList names = accessibleNames(window.get());
    for (const char *text : {"客 户 编 号", "用   户   名", "密         码", "登录", " 记住登录用户", "忘记密码？"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(text))) << text;
}

} // namespace
