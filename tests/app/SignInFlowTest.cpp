#include "ShellFixture.h"

#include "account/AP_MyCenterViewController.h"
#include "account/LogViewController.h"
#include "account/UserInformationViewController.h"
#include "app/AP_HomePageViewController.h"
#include "app/LeftSlideViewController.h"
#include "app/LeftSortViewController.h"
#include "platform/MemorySecureStore.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/SecureStore.h"
#include "platform/TabBarController.h"
#include "ui/AppRoutes.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Launch → login → main interface → logout, across the pages of several flows.
class SignInFlowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        platform::SecureStore::setShared(std::make_unique<platform::MemorySecureStore>());
        publishVersion(platform::Settings::appVersion());
        service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));
        service().setDefault("App", "Get_Message_Data_Ex", FakeService::reply({}));
        service().setDefault("App", "Get_User", FakeService::reply({}));
    }
    void TearDown() override
    {
        platform::SecureStore::setShared(nullptr);
        ShellFixture::TearDown();
    }

    LogViewController *loginPage()
    {
        auto *stack = qobject_cast<platform::NavigationController *>(delegate->window()->rootViewController());
        return stack ? qobject_cast<LogViewController *>(stack->topViewController()) : nullptr;
    }

    void signInThroughThePage()
    {
        LogViewController *page = nullptr;
        ASSERT_TRUE(testing_support::waitUntil([&] { return (page = loginPage()) != nullptr; }));
        page->view();
        page->numberField->setText("0061");
        page->UserNameField->setText("demo");
        page->pswField->setText("demo123");
        service().queue(
            "App", "Login_Ops",
            FakeService::reply({{"DATA", "1"}, {"Sys_User", QJsonArray{QJsonObject{{"USER_UID", "U-77"}}}}}));
        page->login();
        ASSERT_TRUE(testing_support::waitUntil([&] { return delegate->rootViewController() != nullptr; }));
    }
};

TEST_F(SignInFlowTest, LoginBuildsTheMainInterfaceWithHomeSelected)
{
    launch();
    signInThroughThePage();
    platform::TabBarController *tabs = delegate->rootViewController();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(DataBase().senderWithOpenRight_ID().value_or(""), "U-77");
    const auto login = service().last("Login_Ops");
    ASSERT_TRUE(login.has_value());
    EXPECT_FALSE(login->body.contains("Right_ID"));
    // The home page polls with the new identifier.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Message_Data_Ex") > 0; }));
    EXPECT_EQ(service().last("Get_Message_Data_Ex")->body.value("Right_ID").toString(), "U-77");
}

TEST_F(SignInFlowTest, LogoutReplacesTheRootAndTheHomePollsGoWithTheHomePage)
{
    launch();
    signInThroughThePage();
    platform::TabBarController *tabs = delegate->rootViewController();
    auto *homeStack = qobject_cast<platform::NavigationController *>(tabs->viewControllers().at(0));
    QPointer<AP_HomePageViewController> home =
        qobject_cast<AP_HomePageViewController *>(homeStack->viewControllers().first());
    ASSERT_TRUE(home);
    auto *mineStack = qobject_cast<platform::NavigationController *>(tabs->viewControllers().at(3));
    auto *mine = qobject_cast<AP_MyCenterViewController *>(mineStack->viewControllers().first());
    ASSERT_NE(mine, nullptr);

    service().queue("App", "Exit_System", FakeService::reply({{"DATA", "1"}}));
    mine->cancellation();
    ASSERT_TRUE(testing_support::waitUntil([&] { return loginPage() != nullptr && home.isNull(); }));
    EXPECT_EQ(service().count("Exit_System"), 1);
    // Nothing stored is cleared.
    EXPECT_EQ(DataBase().senderWithOpenUserNumber().value_or(""), "0061");
}

TEST_F(SignInFlowTest, TheHelpTileOpensTheHelpPage)
{
    launch();
    signInThroughThePage();
    ASSERT_TRUE(ui::AppRoutes::shared().makeHelpPage);
    platform::ViewController *page = ui::AppRoutes::shared().makeHelpPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->inherits("HelpViewController"));
    delete page;
}

TEST_F(SignInFlowTest, TheMenuHeadPresentsThePersonalDataPage)
{
    service().setDefault("App", "Get_Sys_User_NO_List", FakeService::reply({}));
    service().setDefault("App", "Get_Sys_User_Mileage_List", FakeService::reply({}));
    launch();
    signInThroughThePage();
    auto *menuStack = qobject_cast<platform::NavigationController *>(delegate->LeftSlideVC()->leftVC());
    ASSERT_NE(menuStack, nullptr);
    auto *menu = qobject_cast<LeftSortViewController *>(menuStack->viewControllers().first());
    ASSERT_NE(menu, nullptr);
    menu->HeadAct();
    auto *presented = qobject_cast<platform::NavigationController *>(menu->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto *page = qobject_cast<UserInformationViewController *>(presented->viewControllers().first());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->leftViewPersent, "头像");
    // The first page of a freshly presented stack is on screen.
    EXPECT_TRUE(page->view()->isVisible());
    // Its title is white on the blue bar, as on every other page.
    platform::NavigationBar *bar = presented->navigationBar();
    auto *title = bar->findChild<QLabel *>("navigationTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "修改个人信息");
    const QImage drawn = bar->grab().toImage();
    int white = 0;
    int dark = 0;
    const QRect area(title->geometry().topLeft() * drawn.devicePixelRatio(), title->size() * drawn.devicePixelRatio());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            white += c == Qt::white;
            dark += c.lightness() < 60;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_EQ(dark, 0);
}

} // namespace
