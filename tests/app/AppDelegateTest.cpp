/*
 * Takes the application delegate through its life: launch, becoming active, local notifications,
 * loss of the network, building the tabs, and exceptions or fatal signals. Apart from the fatal
 * signal test, each test calls launch(), and those about the tabs go on to appTabar() or a
 * reported login. Notifications, network state, settings and alerts are reached through shared
 * accessors, so results are read there and not from the delegate alone. Because a launch clears
 * pending notifications and the badge, tests that need them afterwards set them after launch().
 */
#include "ShellFixture.h"

#include "account/AP_MyCenterViewController.h"
#include "account/LogViewController.h"
#include "app/AP_HomePageViewController.h"
#include "app/LeftSlideViewController.h"
#include "net/NetworkStatus.h"
#include "orders/AP_ApprovalViewController.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "platform/Alert.h"
#include "platform/Documents.h"
#include "platform/Reachability.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"

#include <csignal>
#include <stdexcept>

using platform::LocalNotification;
using testing_support::waitUntil;

namespace {

class AppDelegateTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        service(); // nothing of the launch leaves the machine
        // The lookup address is pointed at the fake service too, and has to be set before a test
        // calls launch().
        platform::Settings::set("storeLookup", service().baseUrl() + "/lookup");
    }

    // Bodies and badges are paired by index, so badges needs at least as many entries as bodies.
    // The default of 600 seconds keeps a notification pending for the length of a test; 0 makes it
    // due at once.
    static void schedule(const QStringList &bodies, const QList<int> &badges, int inSeconds = 600)
    {
        for (qsizetype i = 0; i < bodies.size(); ++i) {
            LocalNotification n;
            n.fireDate = QDateTime::currentDateTime().addSecs(inSeconds);
            n.alertBody = bodies[i];
            n.applicationIconBadgeNumber = badges[i];
            notifications().scheduleLocalNotification(n);
        }
    }
    // Keeps the order in which the notifications are listed, so comparing the result with a list
    // checks positions as well as numbers.
    static QList<int> pendingBadges()
    {
        QList<int> out;
        for (const auto &n : notifications().scheduledLocalNotifications())
            out << n.applicationIconBadgeNumber;
        return out;
    }
    static QStringList pendingBodies()
    {
        QStringList out;
        for (const auto &n : notifications().scheduledLocalNotifications())
            out << n.alertBody;
        return out;
    }
};

TEST_F(AppDelegateTest, LaunchClearsTheBadgeAndPendingNotificationsAndShowsTheLaunchPage)
{
    // What an earlier run could have left is set up before the launch: a pending notification, a
    // badge of 4 and an unreachable network. Without it the checks below could pass on a launch
    // that resets nothing.
    schedule({"旧的提醒"}, {4});
    notifications().setApplicationIconBadgeNumber(4);
    NetworkStatus::shared().setIsReachable(false);

    AppDelegate &app = launch();

    EXPECT_EQ(notifications().applicationIconBadgeNumber(), 0);
    EXPECT_TRUE(notifications().scheduledLocalNotifications().isEmpty());
    EXPECT_TRUE(notifications().settingsRegistered());
    EXPECT_TRUE(app.isReachable());
    ASSERT_TRUE(launchStack());
    // value(0) gives null on an empty stack, so a missing page fails the check instead of reading
    // out of range.
    EXPECT_TRUE(qobject_cast<welcomePageView *>(launchStack()->viewControllers().value(0)));
    EXPECT_TRUE(app.window()->isVisible());
    // Launching counts as becoming active: the probe of the network is watched.
    EXPECT_NE(NetworkStatus::shared().reachability(), nullptr);
}

TEST_F(AppDelegateTest, BecomingActiveRenumbersThePendingNotifications)
{
    AppDelegate &app = launch();
    // Scheduled after launch(), which would have cleared them. The new numbers follow the position
    // and not the old badge: 5, 9, 2 become 1, 2, 3 with the bodies in the same order, while the
    // icon's own 7 goes to 0.
    schedule({"a", "b", "c"}, {5, 9, 2});
    notifications().setApplicationIconBadgeNumber(7);

    app.applicationDidBecomeActive(qGuiApp);

    EXPECT_EQ(pendingBadges(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(pendingBodies(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(notifications().applicationIconBadgeNumber(), 0);
}

TEST_F(AppDelegateTest, BecomingActiveWatchesTheNetworkAnew)
{
    AppDelegate &app = launch();
    platform::Reachability *before = NetworkStatus::shared().reachability();
    // Raises the count of losses to 1 first, so that the 0 expected at the end shows a reset and
    // not just a count that never moved.
    before->report(platform::Reachability::NotReachable);
    ASSERT_EQ(NetworkStatus::shared().notWorlkNum(), 1);

    app.applicationDidBecomeActive(qGuiApp);

    EXPECT_NE(NetworkStatus::shared().reachability(), before);
    EXPECT_EQ(NetworkStatus::shared().notWorlkNum(), 0);
}

TEST_F(AppDelegateTest, ALossOfTheNetworkIsAlertedOnce)
{
    launch();
    // Two reports with no recovery between them stand for one loss, so the second must not add an
    // alert. The loop counts by title, as other alerts may be on screen, and skips null entries.
    NetworkStatus::shared().reachability()->report(platform::Reachability::NotReachable);
    NetworkStatus::shared().reachability()->report(platform::Reachability::NotReachable);

    int losses = 0;
    for (const auto &alert : platform::Alert::visible())
        if (alert && alert->title() == "网络连接异常")
            ++losses;
    EXPECT_EQ(losses, 1);
    ASSERT_NE(platform::Alert::last(), nullptr);
    EXPECT_EQ(platform::Alert::last()->message(), "");
    EXPECT_EQ(platform::Alert::last()->buttons(), QStringList{"确定"});
}

TEST_F(AppDelegateTest, ANotificationWhileRunningIsShownAndTheRestRenumbered)
{
    launch();
    // Only this one is due at once; the two below stay 600 seconds away. When it has been
    // delivered, numbering starts again at 1 for those left, so 6 and 8 become 1 and 2.
    schedule({"您有新的行程"}, {1}, 0);
    schedule({"later-a", "later-b"}, {6, 8});

    ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));
    platform::Alert *alert = platform::Alert::last();
    EXPECT_EQ(alert->title(), "接收到本地通知");
    EXPECT_EQ(alert->message(), "您有新的行程");
    EXPECT_EQ(alert->buttons(), QStringList{"确定"});
    EXPECT_EQ(notifications().applicationIconBadgeNumber(), 0);
    EXPECT_EQ(pendingBadges(), (QList<int>{1, 2}));
}

TEST_F(AppDelegateTest, TheMainInterfaceHasFourTabsWithHomeSelected)
{
    AppDelegate &app = launch();
    app.appTabar();

    platform::TabBarController *tabs = app.rootViewController();
    ASSERT_TRUE(tabs);
    ASSERT_TRUE(app.LeftSlideVC());
    EXPECT_EQ(app.window()->rootViewController(), app.LeftSlideVC());
    EXPECT_EQ(app.LeftSlideVC()->mainVC(), tabs);
    EXPECT_EQ(tabs->selectedIndex(), 0);

    const auto stacks = tabs->viewControllers();
    // Has to be an ASSERT: the loop and root() below index the stacks up to 3.
    ASSERT_EQ(stacks.size(), 4);
    struct Expected
    {
        QString title, image;
    };
    const QList<Expected> expected{
        {"首页", "home"}, {"审批", "shenpi"}, {"订单", "icon_button_three_normal"}, {"我的", "wo"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stacks[i]->tabBarItem().title(), expected[i].title);
        EXPECT_EQ(stacks[i]->tabBarItem().imageName(), expected[i].image);
        // The selected image goes by the tab's title, which is why the title is compared here and
        // the struct has no third field.
        EXPECT_EQ(stacks[i]->tabBarItem().selectedImageName(), expected[i].title);
    }
    auto root = [&](int i) {
        return qobject_cast<platform::NavigationController *>(stacks[i])->viewControllers().value(0);
    };
    EXPECT_TRUE(qobject_cast<AP_HomePageViewController *>(root(0)));
    EXPECT_TRUE(qobject_cast<AP_ApprovalViewController *>(root(1)));
    EXPECT_TRUE(qobject_cast<AP_OfferingHelpViewController *>(root(2)));
    EXPECT_TRUE(qobject_cast<AP_MyCenterViewController *>(root(3)));
}

TEST_F(AppDelegateTest, ASuccessfulLoginBuildsTheMainInterface)
{
    AppDelegate &app = launch();
    // appTabar() is not called here: the static login report alone must reach the delegate and
    // have it build the interface.
    LogViewController::loginSucceeded();
    EXPECT_EQ(app.window()->rootViewController(), app.LeftSlideVC());
    ASSERT_TRUE(app.rootViewController());
}

TEST_F(AppDelegateTest, TheMenuButtonOfATabRootOpensTheSideMenu)
{
    AppDelegate &app = launch();
    app.appTabar();
    // The menu is opened through the page and closed through the delegate, so both ways are
    // checked against the same side menu controller.
    auto *home = qobject_cast<ViewController *>(
        qobject_cast<platform::NavigationController *>(app.rootViewController()->viewControllers()[0])
            ->viewControllers()[0]);
    home->openLView();
    EXPECT_FALSE(app.LeftSlideVC()->closed());
    app.closeLfVc();
    EXPECT_TRUE(app.LeftSlideVC()->closed());
}

TEST_F(AppDelegateTest, AnExceptionAtTheEventLoopIsLoggedAndAlerted)
{
    launch();
    // An exception inside guard() does not reach the caller; it shows as a false result. The
    // lambda states its bool return type because a body that only throws would be deduced as void.
    const bool delivered = CrashCatcher::guard([]() -> bool { throw std::runtime_error("索引越界 index 7"); });

    EXPECT_FALSE(delivered);
    const auto log = platform::Documents::readText(CrashCatcher::LogName);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("索引越界 index 7"));
    EXPECT_TRUE(log->contains(platform::Settings::value("crashReporterId")));
    platform::Alert *alert = platform::Alert::last();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "温馨提示");
    // The details stay in the log.
    EXPECT_EQ(alert->message(), "抱歉，程序出现了异常，请联系我们");
    // The order matters: press(0) quits and press(1) continues, as the tests that follow rely on.
    EXPECT_EQ(alert->buttons(), (QStringList{"退出", "继续"}));
}

TEST_F(AppDelegateTest, ContinuingAfterAnExceptionBuildsTheMainInterfaceAnew)
{
    AppDelegate &app = launch();
    app.appTabar();
    // Leaving the home tab first makes the rebuild visible, since a fresh interface starts at
    // index 0 while the old one would still be at 2.
    app.rootViewController()->setSelectedIndex(2);
    // An int is no std::exception, so this also covers the path for thrown values that carry no
    // what() text.
    CrashCatcher::guard([]() -> bool { throw 42; });

    platform::Alert::last()->press(1);

    ASSERT_TRUE(app.rootViewController());
    EXPECT_EQ(app.rootViewController()->selectedIndex(), 0);
    EXPECT_EQ(app.window()->rootViewController(), app.LeftSlideVC());
    EXPECT_EQ(quits, 0);
}

TEST_F(AppDelegateTest, QuittingAfterAnExceptionEndsTheApp)
{
    launch();
    CrashCatcher::guard([]() -> bool { throw std::logic_error("x"); });
    platform::Alert::last()->press(0);
    EXPECT_EQ(quits, 1);
}

using AppDelegateDeathTest = AppDelegateTest;

TEST_F(AppDelegateDeathTest, AFatalSignalWritesTheCrashLogAndEndsTheProcess)
{
    // In the fast style the child is forked right here and runs only the statement below, with the
    // fixture as already set up, so the parent can then read the log that the child wrote.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The handlers are installed in the child alone, leaving those of the test process as they
    // were. KilledBySignal asks that the process really dies of SIGSEGV, so a handler that wrote
    // the log and then exited with a code would fail.
    EXPECT_EXIT(
        {
            CrashCatcher::install({});
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    const auto log = platform::Documents::readText(CrashCatcher::LogName);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("fatal signal 11 (SEGV)"));
}

} // namespace
