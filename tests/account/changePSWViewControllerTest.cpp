/*
 * Tests the page that changes the signed-in user's password, from the checks on its three fields
 * through the request to the alert for each reply. The fixture signs a user in, shows the page and
 * submits by calling the button's action directly. Replies must be queued before submit, which may
 * send at once. Only an accepted change leaves the page, and only after its alert is confirmed;
 * the other outcomes leave the user where they were.
 */
#include "support/ScreenTest.h"

#include "account/LogViewController.h"
#include "account/RememberedLogin.h"
#include "account/changePSWViewController.h"

#include "net/NetworkStatus.h"
#include "platform/Documents.h"
#include "platform/NavigationController.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace testing_support;

namespace {

class ChangePasswordTest : public ScreenTest
{
protected:
    // Signs in before the page is made, since the request carries the signed-in user's id. It also
    // sets the page member that submit relies on, so a test must call it first.
    changePSWViewController *open()
    {
        signIn("U-1001", "0061");
        page = show(new changePSWViewController);
        return page;
    }

    void submit(const QString &old, const QString &fresh, const QString &again)
    {
        page->OldPSWField->setText(old);
        page->NewField->setText(fresh);
        page->NewsField->setText(again);
        page->requestBtnAction();
    }

    // Null until open has run. After a successful change the page is destroyed, so this pointer
    // must not be used from then on.
    changePSWViewController *page = nullptr;
};

struct InputRow
{
    const char *name;
    QString old, fresh, again;
    QString alert; // empty: accepted and sent
};

class ChangePasswordInput : public ChangePasswordTest, public testing::WithParamInterface<InputRow>
{};

// The checks run in a fixed order and the first one that fails gives the alert, so a row with
// several bad fields shows which check comes first.
TEST_P(ChangePasswordInput, isCheckedInOrder)
{
    // Status "3" is the wrong-old-password reply, so the accepted rows never reach the login page.
    service().setDefault("App", "Update_PassWord", ret({{"DATA", "3"}}));
    open();
    submit(GetParam().old, GetParam().fresh, GetParam().again);

    if (GetParam().alert.isEmpty()) {
        EXPECT_TRUE(waitUntil([&] { return service().count("Update_PassWord") == 1; }));
    } else {
        EXPECT_EQ(nextAlertTitle(), GetParam().alert);
        // A request sent late would escape the count, so the network must be idle before zero
        // means anything.
        ASSERT_TRUE(waitForIdleNetwork());
        EXPECT_EQ(service().count("Update_PassWord"), 0);
    }
}

// In newTooShort the new password has five characters and the confirmation is empty, yet the
// length alert is expected: length is checked before the confirmation. Five characters refused and
// six accepted pin the lower limit.
INSTANTIATE_TEST_SUITE_P(Table, ChangePasswordInput,
                         testing::Values(InputRow{"allEmpty", "", "", "", "原密码不可为空"},
                                         InputRow{"oldEmptyFirst", "", "12345", "x", "原密码不可为空"},
                                         InputRow{"newTooShort", "old", "12345", "", "请输入新密码,6-12位数组或字母"},
                                         InputRow{"confirmationEmpty", "old", "123456", "", "请再输入新密码"},
                                         InputRow{"mismatch", "old", "123456", "123457", "两次输入的新密码不一致"},
                                         InputRow{"sixCharacters", "old", "123456", "123456", ""},
                                         InputRow{"twentyCharacters", "old", "abcdefghij0123456789",
                                                  "abcdefghij0123456789", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChangePasswordTest, sendsUpdatePassWordForTheSignedInUser)
{
    service().queue("App", "Update_PassWord", ret({{"DATA", "3"}}));
    open();
    submit("old-pw", "new-pw1", "new-pw1");

    ASSERT_TRUE(waitUntil([&] { return service().count("Update_PassWord") == 1; }));
    const FakeService::Received request = *service().last("Update_PassWord");
    EXPECT_EQ(request.body.value("Right_ID").toString(), "U-1001");
    // The confirmation is compared on the page only; the request holds just the old and the new
    // password.
    EXPECT_EQ(request.params(), QJsonObject({{"O_PW", "old-pw"}, {"N_PW", "new-pw1"}}));
}

struct ReplyRow
{
    const char *name;
    QByteArray body; // empty: the connection drops
    QString alert;   // empty: nothing shown
};

class ChangePasswordReply : public ChangePasswordTest, public testing::WithParamInterface<ReplyRow>
{};

// A reply other than success must keep the page and the typed password, so that the user can
// correct the input and try again.
TEST_P(ChangePasswordReply, isMappedToItsAlert)
{
    if (GetParam().body.isEmpty())
        service().queueDrop("App", "Update_PassWord");
    else
        service().queueRaw("App", "Update_PassWord", GetParam().body);
    open();
    submit("old-pw", "new-pw1", "new-pw1");

    ASSERT_TRUE(waitUntil([&] { return service().count("Update_PassWord") >= 1; }));
    if (GetParam().alert.isEmpty()) {
        ASSERT_TRUE(waitForIdleNetwork());
        EXPECT_EQ(lastAlertText(), "");
    } else {
        EXPECT_EQ(nextAlertTitle(), GetParam().alert);
    }
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(page->NewField->text(), "new-pw1");
}

// With FAG "1" the status in DATA picks the text. When the status is unknown, the service's own
// error text comes before the general message, as the last row shows; with no such text the
// general message is used.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangePasswordReply,
    testing::Values(
        ReplyRow{"noReply", "", "修改密码失败,请稍后重试"},
        ReplyRow{"noStatus", R"({"FAG":"0","Error":"","RET":{}})", "修改密码失败,请稍后重试"},
        ReplyRow{"wrongOldPassword", R"({"FAG":"1","Error":"","RET":{"DATA":"3"}})", "旧密码不正确"},
        ReplyRow{"notChanged", R"({"FAG":"1","Error":"","RET":{"DATA":"0"}})", "密码重置失败"},
        ReplyRow{"noSuchUser", R"({"FAG":"1","Error":"","RET":{"DATA":"2"}})", "用户不存在"},
        // An unknown status is not a success, and the user still gets an answer.
        ReplyRow{"unknownStatus", R"({"FAG":"1","Error":"","RET":{"DATA":"5"}})", "修改密码失败,请稍后重试"},
        ReplyRow{"unknownStatusWithError", R"({"FAG":"0","Error":"服务繁忙","RET":{"DATA":"5"}})", "服务繁忙"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChangePasswordTest, networkDownFailsAtOnce)
{
    // Set before the page opens, and no reply is queued: the failure has to come from the network
    // state alone.
    NetworkStatus::shared().setIsReachable(false);
    open();
    submit("old-pw", "new-pw1", "new-pw1");

    EXPECT_EQ(nextAlertTitle(), "修改密码失败,请稍后重试");
}

// The change ends the session: the login page stands alone, with nothing of
// the signed-in pages under it to go back to.
TEST_F(ChangePasswordTest, successLeadsToANewLoginPageWithoutThePassword)
{
    // Stores a remembered login with keepPsw on and its password in the secure store. Without them
    // the empty password field checked at the end would prove nothing, as there would be no
    // password to fill in.
    platform::Documents::writePropertyList("UserData.sql",
                                           QVariantMap{{"CODE", "0061"}, {"NAME", "demo"}, {"keepPsw", true}});
    secrets->write(RememberedLogin::SecretKey, "old-pw", nullptr, {});
    service().queue("App", "Update_PassWord", ret({{"DATA", "1"}}));
    open();
    submit("old-pw", "new-pw1", "new-pw1");

    ASSERT_EQ(nextAlertTitle(), "密码修改成功");
    EXPECT_EQ(topPage(), page); // nothing happens before "确定"
    // A QPointer turns null when its object is deleted, which lets the last check see that the old
    // page is really gone.
    const QPointer<changePSWViewController> changed(page);
    lastAlert()->press(0);

    // The root is read from the window again, because the whole navigation stack is expected to be
    // replaced and not just popped.
    auto *stack = qobject_cast<platform::NavigationController *>(window->rootViewController());
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->viewControllers().size(), 1);
    auto *login = qobject_cast<LogViewController *>(stack->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->isRequest, "修改密码");
    // Checking before this turn could find the password field empty merely because the answer had
    // not arrived.
    runQueued(); // the secure store answers a turn later
    EXPECT_EQ(login->numberField->text(), "0061");
    EXPECT_EQ(login->UserNameField->text(), "demo");
    EXPECT_EQ(login->pswField->text(), "");
    EXPECT_TRUE(changed.isNull());
}

} // namespace
