/*
 * Checks a tab bar controller with four tabs, each a navigation controller around a recording root
 * screen. Setup installs the controllers in the window and then empties the log, so each test sees
 * only the hooks its own actions cause. Tests switch tabs by index or by clicking the bar's
 * buttons; clicks also go through the callbacks that may refuse a choice. The rest covers when the
 * bar hides, how badges report changes, and what a screen reader is told.
 */
#include "PlatformFixture.h"

#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"

#include <QAbstractButton>
#include <QAccessible>

using namespace platform;
using namespace platform::testing;

namespace {

class TabBarControllerTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        for (const char *name : {"home", "approval", "orders", "mine"}) {
            roots << controller(name);
            navigations << new NavigationController(roots.last());
        }
        tabs = new TabBarController;
        QList<ViewController *> children(navigations.begin(), navigations.end());
        tabs->setViewControllers(children);
        window->setRootViewController(tabs);
        // Showing the first tab has already logged its hooks, and these would spoil the exact
        // comparisons.
        log.clear();
    }

    // Clicks the real button, so the selection callbacks run as they do for a user.
    void tapTab(int index) { static_cast<QAbstractButton *>(tabs->tabBar()->buttonAt(index))->click(); }

    QList<RecordingController *> roots;
    QList<NavigationController *> navigations;
    TabBarController *tabs = nullptr;
};

TEST_F(TabBarControllerTest, FirstTabIsSelectedAndOthersAreNotLoaded)
{
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(roots[0]->loadCount, 1);
    // A tab's view is loaded when it is first shown, not when the controllers are set.
    EXPECT_EQ(roots[1]->loadCount, 0);
    EXPECT_EQ(roots[2]->tabBarController(), tabs);
    EXPECT_TRUE(tabs->isTabBarShown());
}

TEST_F(TabBarControllerTest, SwitchingTabsRunsTheLifecycleInOrder)
{
    // The new screen loads before any hook of the switch. The will hooks of both screens then come
    // before the did hooks, with the leaving screen first in each pair.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(log,
              (QStringList{"orders:didLoad", "home:willDisappear", "orders:willAppear", "home:didDisappear",
                           "orders:didAppear"}));
    EXPECT_EQ(tabs->selectedViewController(), navigations[2]);
    EXPECT_TRUE(roots[2]->view()->isVisible());
    EXPECT_FALSE(roots[0]->view()->isVisible());
}

TEST_F(TabBarControllerTest, TapsSelectAskFirstAndASecondTapGoesBackToTheFirstScreen)
{
    QList<ViewController *> asked, selected;
    // Refuses the fourth tab and accepts the others, while noting each question.
    tabs->shouldSelectViewController = [&](ViewController *c) {
        asked << c;
        return c != navigations[3];
    };
    tabs->didSelectViewController = [&](ViewController *c) { selected << c; };

    tapTab(3);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    tapTab(1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // Both taps were asked about, but only the accepted one is reported as selected.
    EXPECT_EQ(asked, (QList<ViewController *>{navigations[3], navigations[1]}));
    EXPECT_EQ(selected, (QList<ViewController *>{navigations[1]}));

    // With a second screen on the stack, tapping the tab already chosen pops back to the root,
    // leaving one controller.
    navigations[1]->pushViewController(controller("detail"), false);
    tapTab(1);
    EXPECT_EQ(navigations[1]->viewControllers().size(), 1);
}

TEST_F(TabBarControllerTest, BarHidesForPushedScreensThatAskAndWhenHidden)
{
    // An ordinary pushed screen keeps the bar; only one that asks for it before the push hides it.
    auto *plain = controller("plain");
    navigations[0]->pushViewController(plain, false);
    EXPECT_TRUE(tabs->isTabBarShown());

    auto *full = controller("full");
    full->setHidesBottomBarWhenPushed(true);
    navigations[0]->pushViewController(full, false);
    EXPECT_FALSE(tabs->isTabBarShown());
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    // The pushed screen also gets the space of the hidden bar: the full screen height less the
    // navigation bar.
    EXPECT_EQ(full->view()->height(), Screen::height() - NavigationBar::Height);

    navigations[0]->popViewControllerAnimated(false);
    EXPECT_TRUE(tabs->tabBar()->isVisible());

    // Hiding the bar directly is separate from what pushed screens ask for, and it lasts across a
    // change of tab until it is undone.
    tabs->setTabBarHidden(true);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    tabs->setSelectedIndex(1);
    EXPECT_FALSE(tabs->isTabBarShown());
    tabs->setTabBarHidden(false);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
}

TEST_F(TabBarControllerTest, BadgesFollowTheItem)
{
    TabBarItem &item = navigations[2]->tabBarItem();
    item.setTitle("订单");
    EXPECT_TRUE(item.badgeValue().isNull());
    int changes = 0;
    QObject::connect(&item, &TabBarItem::changed, [&] { ++changes; });
    item.setBadgeValue("3");
    // Setting the same value again sends no signal, so two calls count as one change.
    item.setBadgeValue("3");
    EXPECT_EQ(changes, 1);
    // A null string removes the badge.
    item.setBadgeValue(QString());
    EXPECT_TRUE(item.badgeValue().isNull());
    // The bar holds the very item of the controller, not a copy, so later changes to it reach the
    // bar.
    EXPECT_EQ(tabs->tabBar()->items().at(2), &item);
}

TEST_F(TabBarControllerTest, ReplacingTheControllersDropsTheOldOnes)
{
    // Becomes null once the controller is deleted, which is how the test sees that the replaced
    // one is gone.
    QPointer<NavigationController> old = navigations[1];
    auto *fresh = new NavigationController(controller("fresh"));
    // The first controller is in both lists, so it is kept and stays selected.
    tabs->setViewControllers({navigations[0], fresh});
    // The deletion may be deferred, so pending work runs before the check.
    runDeferred();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(tabs->viewControllers().size(), 2);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

// How a screen reader finds the bar after each tap: a list of page tabs
// named by their titles, the chosen one alone selected, a refused tap and a
// second tap on the chosen one changing nothing.
TEST_F(TabBarControllerTest, TabsReadAsPageTabsWithTheChosenOneSelected)
{
    const QStringList titles = {"首页", "审批", "订单", "我的"};
    for (int i = 0; i < navigations.size(); ++i)
        navigations[i]->tabBarItem().setTitle(titles[i]);
    // The last tab refuses to be chosen, which gives the walk below a tap without effect.
    tabs->shouldSelectViewController = [&](ViewController *c) { return c != navigations[3]; };
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::PageTabList);

    struct Step
    {
        // The index to tap, or -1 to check the starting state without a tap.
        int tap;
        int selected;
    };
    // The walk checks the start, chooses tab 2, is refused at tab 3, taps tab 2 again and returns
    // to tab 0. After the refusal, tab 2 must still be the selected one.
    for (const Step step : {Step{-1, 0}, Step{2, 2}, Step{3, 2}, Step{2, 2}, Step{0, 0}}) {
        if (step.tap >= 0)
            tapTab(step.tap);
        // Every tab is checked after every step, so a tab that wrongly stays selected is noticed
        // too.
        for (int i = 0; i < titles.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("tap %1, tab %2").arg(step.tap).arg(i).toStdString());
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(tabs->tabBar()->buttonAt(i));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), titles[i]);
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(tab->state().selected, i == step.selected);
        }
        EXPECT_EQ(tabs->selectedIndex(), step.selected);
    }
}

} // namespace
