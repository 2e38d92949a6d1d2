/*
 * Shows the page in a navigation stack for a signed-in user, taps its rows and its logout button,
 * and checks which page the window ends on. The logout tests go through an alert whose second
 * button starts the request, with replies queued on the fake service before that button is
 * pressed. They then poll the window's root, because the login page replaces the whole navigation
 * stack instead of being pushed on it.
 */
#include "support/ScreenTest.h"

#include "account/AP_MyCenterViewController.h"
#include "account/LogViewController.h"
#include "account/RememberedLogin.h"

#include "net/DataBase.h"
#include "net/NetworkStatus.h"
#include "platform/Documents.h"
#include "platform/TabBarController.h"

#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

class MyCenterTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The logout test expects these values again: U-1001 as the request's Right_ID, and both
        // of them in DataBase afterwards.
        signIn("U-1001", "0061");
        page = show(new AP_MyCenterViewController);
    }

    void tapLogout() { tap(page->tableView->tableFooterView()->findChild<QPushButton *>(QStringLiteral("logout"))); }

    // The login page at the root of a new navigation stack, or null.
    LogViewController *rootLoginPage() const
    {
        // A failed cast gives null, and so does value(0) on an empty stack, so polling can start
        // while the old interface is still the root.
        auto *root = qobject_cast<platform::NavigationController *>(window->rootViewController());
        return root ? qobject_cast<LogViewController *>(root->viewControllers().value(0)) : nullptr;
    }

    // Turns null when the page is destroyed, so the logout test can check for its end without
    // touching freed memory.
    QPointer<AP_MyCenterViewController> page;
};

class MyCenterRows : public MyCenterTest, public testing::WithParamInterface<std::pair<int, const char *>>
{};

TEST_P(MyCenterRows, pushTheirPageWithoutTheTabBar)
{
    QTest::mouseClick(page->tableView->cellForRowAtIndexPath({0, GetParam().first}), Qt::LeftButton);

    platform::ViewController *pushed = topPage();
    ASSERT_NE(pushed, page);
    EXPECT_STREQ(pushed->metaObject()->className(), GetParam().second);
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
}

INSTANTIATE_TEST_SUITE_P(Table, MyCenterRows,
                         testing::Values(std::pair{0, "UserInformationViewController"},
                                         std::pair{1, "commonPassengerVC"}, std::pair{2, "changePSWViewController"}));

TEST_F(MyCenterTest, logoutAsksFirstAndCancelChangesNothing)
{
    tapLogout();
    ASSERT_EQ(lastAlertText(), "系统提示|确定注销登录吗?");
    EXPECT_EQ(lastAlert()->buttons(), QStringList({"取消", "确定"}));

    lastAlert()->press(0);
    // The network has to settle before the count, otherwise a request sent late would go
    // unnoticed.
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count("Exit_System"), 0);
    EXPECT_EQ(window->rootViewController(), navigation);
}

TEST_F(MyCenterTest, logoutSendsExitSystemAndPutsANewLoginPageAtTheRoot)
{
    platform::Documents::writePropertyList("UserData.sql",
                                           QVariantMap{{"CODE", "0061"}, {"NAME", "demo"}, {"keepPsw", true}});
    secrets->write(RememberedLogin::SecretKey, "demo123", nullptr, {});
    service().queue("App", "Exit_System", ret({{"DATA", "1"}}));
    tapLogout();
    lastAlert()->press(1);

    ASSERT_TRUE(waitUntil([&] { return rootLoginPage() != nullptr; }));
    const FakeService::Received request = *service().last("Exit_System");
    EXPECT_EQ(request.body.value("Right_ID").toString(), "U-1001");
    EXPECT_EQ(request.params(), QJsonObject());

    // The old main interface goes, with everything it ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An object released with deleteLater lives until its DeferredDelete event is delivered, hence
    // the explicit delivery before this check.
    EXPECT_TRUE(page.isNull());

    // Nothing stored is cleared.
    EXPECT_EQ(DataBase().senderWithOpenRight_ID(), "U-1001");
    EXPECT_EQ(DataBase().senderWithOpenUserNumber(), "0061");
    LogViewController *login = rootLoginPage();
    EXPECT_TRUE(login->isRequest.isEmpty());
    // Polled because the remembered password may reach the field after the page itself is up.
    ASSERT_TRUE(waitUntil([&] { return login->pswField->text() == "demo123"; }));
    EXPECT_EQ(login->numberField->text(), "0061");
    EXPECT_EQ(login->UserNameField->text(), "demo");
}

TEST_F(MyCenterTest, logoutWithTheNetworkDownShowsTheLoginPageAtOnce)
{
    NetworkStatus::shared().setIsReachable(false);
    tapLogout();
    // Nothing goes out: the login page comes with the next turn of the event loop.
    ASSERT_TRUE(waitForReplies("Exit_System", [] { lastAlert()->press(1); }));

    EXPECT_NE(rootLoginPage(), nullptr);
}

TEST_F(MyCenterTest, logoutEndsOnTheLoginPageWhateverTheService)
{
    // Neither the status 500 nor a body that is not JSON may keep the user on the old interface.
    service().queueRaw("App", "Exit_System", "not json", 500);
    tapLogout();
    lastAlert()->press(1);

    EXPECT_TRUE(waitUntil([&] { return rootLoginPage() != nullptr; }));
}

} // namespace
