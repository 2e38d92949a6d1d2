/*
 * Tests the page that resets a forgotten password in two steps: asking for a code by mobile
 * number, then sending the code with the new password. A successful code request starts a
 * countdown that disables the button until it has run out. The tests drive that countdown by
 * calling timers() themselves, one call per tick, instead of waiting a minute. For the reset they
 * check the inputs, the request and whether confirming the alert pops the page and runs popBlock.
 */
#include "support/ScreenTest.h"

#include "account/correctPswViewController.h"

#include "net/NetworkStatus.h"
#include "platform/Timer.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

class ResetPasswordTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The reset page is pushed from a login page: popping returns there.
        show(new platform::ViewController);
        page = push(new correctPswViewController);
        page->view();
        // Counts the runs of popBlock in the fixture, not in the page, so the number can still be
        // read after the page has been popped.
        page->popBlock = [this] { ++callbacks; };
    }

    // The code and the password default to empty, since asking for a code needs only the number
    // and the mobile.
    void fill(const QString &number, const QString &mobile, const QString &code = {}, const QString &password = {})
    {
        page->numField->setText(number);
        page->MobilePhoneField->setText(mobile);
        page->validationField->setText(code);
        page->pswField->setText(password);
    }

    void requestCode() { tap(page->validationBtn); }

    // Leaves the page with a running countdown, no tick counted yet and no alert showing. A failed
    // ASSERT here ends only this helper, not the test that called it.
    void startCountdown()
    {
        service().queue("App", "Get_Right_Code", ret({{"DATA", "1"}}));
        fill("0061", "13800138000");
        requestCode();
        ASSERT_EQ(nextAlertTitle(), "验证码发送成功，请输入您获得的验证码！");
        platform::Alert::dismissAll();
    }

    correctPswViewController *page = nullptr;
    int callbacks = 0;
};

TEST_F(ResetPasswordTest, codeRequestNeedsNumberAndMobile)
{
    const QStringList inputs[] = {{"", "13800138000"}, {"0061", ""}};
    for (const QStringList &input : inputs) {
        // Puts away the alert of the previous round; otherwise the second input could pass on the
        // first one's alert.
        platform::Alert::dismissAll();
        fill(input[0], input[1]);
        requestCode();
        EXPECT_EQ(nextAlertTitle(), "请输入客户编号或手机号");
    }
    EXPECT_EQ(service().count("Get_Right_Code"), 0);
}

TEST_F(ResetPasswordTest, codeRequestCarriesTheMobileNumber)
{
    startCountdown();

    const FakeService::Received request = *service().last("Get_Right_Code");
    // The mobile number stands in for the user id here. The customer number must be filled in but
    // is not sent, unlike in the reset request, where it is the id.
    EXPECT_EQ(request.body.value("Right_ID").toString(), "13800138000");
    EXPECT_EQ(request.params(), QJsonObject({{"DATA", "13800138000"}}));
    EXPECT_FALSE(page->validationBtn->isEnabled());
    ASSERT_TRUE(page->timer);
    EXPECT_EQ(page->timer->intervalMs(), 1000);
}

class CodeRefused : public ResetPasswordTest, public testing::WithParamInterface<QByteArray>
{};

// No countdown may start after a failure, or the user would have to wait before asking again.
TEST_P(CodeRefused, keepsTheButtonReady)
{
    if (GetParam().isEmpty())
        service().queueDrop("App", "Get_Right_Code");
    else
        service().queueRaw("App", "Get_Right_Code", GetParam());
    fill("0061", "13800138000");
    requestCode();

    EXPECT_EQ(nextAlertTitle(), "验证码获得失败，请确定无误之后重试！");
    EXPECT_TRUE(page->validationBtn->isEnabled());
    EXPECT_FALSE(page->timer);
}

// An error with FAG "0", a FAG that is neither "0" nor "1", and a lost reply all lead to the same
// alert; the service's own text is not shown.
INSTANTIATE_TEST_SUITE_P(Table, CodeRefused,
                         testing::Values(QByteArray(R"({"FAG":"0","Error":"未绑定","RET":{}})"),
                                         QByteArray(R"({"FAG":"2","Error":"","RET":{}})"), QByteArray()));

TEST_F(ResetPasswordTest, countdownRunsSixtyTicksThenTheButtonWorksAgain)
{
    startCountdown();

    // Makes 59 calls, which take the count from 60 down to 1. The button must still be disabled at
    // that point.
    for (int tick = 1; tick < 60; ++tick)
        page->timers();
    EXPECT_EQ(page->validationBtn->text(), "1");
    EXPECT_FALSE(page->validationBtn->isEnabled());

    // The sixtieth tick ends the countdown: the caption returns, the timer is dropped and seconds
    // goes back to 60, ready for the next run.
    page->timers();
    EXPECT_EQ(page->validationBtn->text(), "获取验证码");
    EXPECT_TRUE(page->validationBtn->isEnabled());
    EXPECT_EQ(page->seconds, 60);
    EXPECT_FALSE(page->timer);

    service().queue("App", "Get_Right_Code", ret({{"DATA", "1"}}));
    requestCode();
    // The second request proves that the button works again and does not just look enabled.
    EXPECT_TRUE(waitUntil([&] { return service().count("Get_Right_Code") == 2; }));
}

TEST_F(ResetPasswordTest, tapsDuringTheCountdownSendNothing)
{
    startCountdown();
    page->timers();
    // Calls the action directly, because a tap on the disabled button would not reach it. The
    // action itself must refuse while the countdown runs.
    page->validationAct();
    ASSERT_TRUE(waitForIdleNetwork());

    EXPECT_EQ(service().count("Get_Right_Code"), 1);
    // One tick from 60 gives 59; a countdown started anew would not show this.
    EXPECT_EQ(page->validationBtn->text(), "59");
}

TEST_F(ResetPasswordTest, secondCodeRequestBeforeTheReplyStartsNoSecondCountdown)
{
    // The delay leaves the first request unanswered while the second tap arrives. The default
    // reply is there so that a wrongly sent second request would succeed too and start its own
    // timer, which the checks below would find.
    service().queue("App", "Get_Right_Code", ret({{"DATA", "1"}}), 200);
    service().setDefault("App", "Get_Right_Code", ret({{"DATA", "1"}}));
    fill("0061", "13800138000");
    requestCode();
    requestCode();
    ASSERT_EQ(nextAlertTitle(), "验证码发送成功，请输入您获得的验证码！");
    ASSERT_TRUE(waitForIdleNetwork());

    EXPECT_EQ(service().count("Get_Right_Code"), 1);
    EXPECT_EQ(page->findChildren<platform::Timer *>().size(), 1);
}

TEST_F(ResetPasswordTest, leavingThePageStopsTheCountdown)
{
    startCountdown();
    page->timers();
    navigation->popViewControllerAnimated(false);

    // Leaving drops the timer but does not reset seconds, which stays at 59 after the single tick.
    EXPECT_FALSE(page->timer);
    EXPECT_EQ(page->seconds, 59);
}

struct ResetInputRow
{
    const char *name;
    QString number, mobile, code, password;
    bool sent;
};

class ResetInput : public ResetPasswordTest, public testing::WithParamInterface<ResetInputRow>
{};

TEST_P(ResetInput, needsEverythingAndSixCharacters)
{
    // Any status text other than "1" is shown as a refusal, so the rows that are sent do not go on
    // to the success path.
    service().setDefault("App", "Update_PassWordEx", ret({{"DATA", "验证码错误"}}));
    fill(GetParam().number, GetParam().mobile, GetParam().code, GetParam().password);
    page->requestBtnAct();

    if (GetParam().sent) {
        EXPECT_TRUE(waitUntil([&] { return service().count("Update_PassWordEx") == 1; }));
    } else {
        EXPECT_EQ(nextAlertTitle(), "输入不能为空，新密码请输入6-12位数组或字母");
        EXPECT_EQ(service().count("Update_PassWordEx"), 0);
    }
}

// Each refused row spoils a single field and leaves the rest valid, so the refusal can be traced
// to that field. The password needs six characters: "12345" is refused and "123456" is sent. For
// the mobile number "138" is enough, so only its absence is tested here.
INSTANTIATE_TEST_SUITE_P(Table, ResetInput,
                         testing::Values(ResetInputRow{"fiveCharacters", "0061", "138", "246810", "12345", false},
                                         ResetInputRow{"noNumber", "", "138", "246810", "123456", false},
                                         ResetInputRow{"noCode", "0061", "138", "", "123456", false},
                                         ResetInputRow{"noMobile", "0061", "", "246810", "123456", false},
                                         ResetInputRow{"sixCharacters", "0061", "138", "246810", "123456", true},
                                         ResetInputRow{"twentyCharacters", "0061", "138", "246810",
                                                       "abcdefghij0123456789", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ResetPasswordTest, resetCarriesTheCustomerNumberAndEverythingTyped)
{
    service().queue("App", "Update_PassWordEx", ret({{"DATA", "验证码错误"}}));
    fill("0061", "13800138000", "246810", "new-pw1");
    page->requestBtnAct();

    ASSERT_TRUE(waitUntil([&] { return service().count("Update_PassWordEx") == 1; }));
    const FakeService::Received request = *service().last("Update_PassWordEx");
    // The customer number goes out twice, as the request's id and as CODE; the code the user typed
    // travels as RIGHT_NO.
    EXPECT_EQ(request.body.value("Right_ID").toString(), "0061");
    EXPECT_EQ(request.params(),
              QJsonObject({{"PW", "new-pw1"}, {"CODE", "0061"}, {"PHONE", "13800138000"}, {"RIGHT_NO", "246810"}}));
}

struct ResetReplyRow
{
    const char *name;
    QByteArray body; // empty: the network is down
    QString alert;
    // Whether the page is left once the alert's button is pressed.
    bool pops;
    int callbacks;
};

class ResetReply : public ResetPasswordTest, public testing::WithParamInterface<ResetReplyRow>
{};

TEST_P(ResetReply, isMappedToItsOutcome)
{
    if (GetParam().body.isEmpty())
        NetworkStatus::shared().setIsReachable(false);
    else
        service().queueRaw("App", "Update_PassWordEx", GetParam().body);
    fill("0061", "13800138000", "246810", "new-pw1");
    page->requestBtnAct();

    ASSERT_EQ(nextAlertTitle(), GetParam().alert);
    // The alert alone must not leave the page; that happens only on the press.
    EXPECT_EQ(topPage(), page);
    lastAlert()->press(0);
    EXPECT_EQ(topPage() != page, GetParam().pops);
    // popBlock belongs to success: a page that pops after a failure must not run it.
    EXPECT_EQ(callbacks, GetParam().callbacks);
}

// The same failure text has two outcomes. With FAG "1" and no status the page stays, while FAG "0"
// or a dead network pops it without running popBlock. In serviceFailure DATA is "1", yet the reply
// counts as a failure, so FAG is decisive over the status.
INSTANTIATE_TEST_SUITE_P(
    Table, ResetReply,
    testing::Values(ResetReplyRow{"success", R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})",
                                  "密码重置成功，点击确定返回登录页！", true, 1},
                    ResetReplyRow{"refusedWithText", R"({"FAG":"1","Error":"","RET":{"DATA":"验证码错误"}})",
                                  "验证码错误", false, 0},
                    ResetReplyRow{"noStatus", R"({"FAG":"1","Error":"","RET":{}})", "重置密码失败,请重试!", false, 0},
                    ResetReplyRow{"serviceFailure", R"({"FAG":"0","Error":"x","RET":{"DATA":"1"}})",
                                  "重置密码失败,请重试!", true, 0},
                    ResetReplyRow{"networkDown", "", "重置密码失败,请重试!", true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
