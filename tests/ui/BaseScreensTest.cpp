/*
 * Checks what pages get from their base controllers: the swipe-back rule, the left bar button, the
 * tab bar's visibility and the bar's colours. Most tests push pages without animation onto a
 * navigation controller that sits inside a tab bar controller in a window, then read the state
 * straight away. The swipe-back rule is also tested by itself as a function of a list of pages.
 * Pages refuse through a virtual method, and a page that has refused once remembers it.
 */
#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "ui/AppRoutes.h"
#include "ui/NoLeftSlidViewController.h"
#include "ui/NoNavViewController.h"
#include "ui/ViewController.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

#include <QCoreApplication>

// Stand-ins of the pages that block the swipe-back.
class AP_FillInTheOrderTableViewController : public NoNavViewController
{
    Q_OBJECT
public:
    bool blocksSwipeBack() const override { return true; }
};
class AP_MakeSureTheOrder : public NoNavViewController
{
    Q_OBJECT
public:
    bool blocksSwipeBack() const override { return true; }
};
class Train_ReservationSuccessViewController : public NoLeftSlidViewController
{
    Q_OBJECT
public:
    bool blocksSwipeBack() const override { return true; }
};
// Overrides nothing: the refusal has to reach it by inheritance, so a rule that compared exact
// class names would miss it.
class DerivedFillIn : public AP_FillInTheOrderTableViewController
{
    Q_OBJECT
};

namespace {

class Page : public NoNavViewController
{};
// Stands for the first page of a tab, which shows the tab bar and has a menu button where pushed
// pages have a back arrow.
class TabRoot : public ViewController
{};

class BaseScreensTest : public AppFixture
{
protected:
    // The base fixture is set up first, then the tree is built from the inside out: root page,
    // navigation, tabs, window. It is made visible last, when the whole tree is in place.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = std::make_unique<platform::Window>();
        root = new TabRoot;
        navigation = new platform::NavigationController(root);
        tabs = new platform::TabBarController;
        tabs->setViewControllers({navigation});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window.reset();
        // No event loop is running here to carry out deleteLater, so the pending deletions are
        // forced through now, before the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFixture::TearDown();
    }

    // The window is the one object the fixture deletes itself. The raw pointers below are only for
    // reaching into the tree and must not be used once the window is reset.
    std::unique_ptr<platform::Window> window;
    TabRoot *root = nullptr;
    platform::NavigationController *navigation = nullptr;
    platform::TabBarController *tabs = nullptr;
};

TEST(SwipeBackRule, RefusalAsAFunctionOfTheStack)
{
    TabRoot tabRoot;
    Page search, travellers, other;
    AP_FillInTheOrderTableViewController fillIn;
    AP_MakeSureTheOrder result;
    Train_ReservationSuccessViewController trainResult;
    DerivedFillIn derived;
    // Stacks are listed from bottom to top. Fewer than two pages means there is nothing to go back
    // to, so an empty stack and a lone page both refuse. From two pages on, swiping is allowed
    // unless a blocking page is anywhere in the list: the fill-in page refuses for itself and also
    // for the travellers page above it.
    const struct
    {
        const char *name;
        QList<platform::ViewController *> stack;
        bool refused;
    } cases[] = {
        {"only page", {&search}, true},
        {"empty", {}, true},
        {"pushed on a tab root", {&tabRoot, &search}, false},
        {"deeper", {&tabRoot, &search, &other}, false},
        {"above the fill-in page", {&tabRoot, &search, &fillIn, &travellers}, true},
        {"the fill-in page itself", {&tabRoot, &search, &fillIn}, true},
        {"booking result on the stack", {&tabRoot, &result, &other}, true},
        {"train result on the stack", {&tabRoot, &trainResult}, true},
        {"a page derived from the fill-in page", {&tabRoot, &derived, &other}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoNavViewController::stackRefusesSwipeBack(c.stack), c.refused) << c.name;
}

TEST_F(BaseScreensTest, PushedPageSwipesBackUntilItRefusesOnce)
{
    auto *page = new Page;
    navigation->pushViewController(page, false);
    EXPECT_TRUE(page->shouldAllowSwipeBack());

    auto *fillIn = new AP_FillInTheOrderTableViewController;
    navigation->pushViewController(fillIn, false);
    auto *above = new Page;
    navigation->pushViewController(above, false);
    // The top page blocks nothing itself; the fill-in page directly below it causes the refusal,
    // and asking the question here is followed by a check that the page noted it.
    EXPECT_FALSE(above->shouldAllowSwipeBack());
    EXPECT_TRUE(above->isRefult());

    // Once refused, the page keeps refusing even when the blocker has gone.
    navigation->setViewControllers({root, page, above}, false);
    // The stack is now root, page, above, which the bare rule would allow as in the "deeper" case.
    // The answer is still no because the page kept its earlier refusal.
    EXPECT_FALSE(above->shouldAllowSwipeBack());
}

TEST_F(BaseScreensTest, BackButtonPopsExactlyOnePage)
{
    auto *first = new Page;
    auto *second = new Page;
    navigation->pushViewController(first, false);
    navigation->pushViewController(second, false);
    const auto items = second->navigationItem().leftBarButtonItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->imageName(), "ico_fanhui");
    items.first()->trigger();
    EXPECT_EQ(navigation->topViewController(), first);
    // Three pages were on the stack, counting the root, so two must remain. Popping to the root
    // would leave one.
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

TEST_F(BaseScreensTest, TheBackArrowIsReadAsBack)
{
    navigation->pushViewController(new Page, false);
    // Lets events posted by the push run before the names are collected. The count of one also
    // rules out the arrow being announced twice.
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::accessibleNames(window.get()).count("返回"), 1);
}

TEST_F(BaseScreensTest, PagesHideTheTabBarAndTabRootsBringItBack)
{
    EXPECT_TRUE(tabs->isTabBarShown());
    navigation->pushViewController(new Page, false);
    EXPECT_FALSE(tabs->isTabBarShown());
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(tabs->isTabBarShown());

    // This page comes from the other base class, so hiding the tab bar is checked there too. It
    // has the root beneath it, so the refusal comes from its own override and not from a short
    // stack.
    navigation->pushViewController(new Train_ReservationSuccessViewController, false);
    EXPECT_FALSE(tabs->isTabBarShown());
    EXPECT_FALSE(navigation->topViewController()->shouldAllowSwipeBack());
}

TEST_F(BaseScreensTest, TabRootMenuButtonOpensTheSideMenu)
{
    int opened = 0;
    ui::AppRoutes::shared().openSideMenu = [&] { ++opened; };
    const auto items = root->navigationItem().leftBarButtonItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->imageName(), "ico_catalog-0");
    // Read by what it opens, not by its file's name.
    EXPECT_TRUE(testing_support::accessibleNames(window.get()).contains("菜单"));
    items.first()->trigger();
    EXPECT_EQ(opened, 1);
    // The routes are one shared object. The reset drops the lambda, which refers to the local
    // counter, and sets up the unset case for the second trigger.
    ui::AppRoutes::reset();
    items.first()->trigger(); // nothing set: nothing happens
}

TEST_F(BaseScreensTest, APageThatIsTheRootOfItsStackShowsAndStyleTheBar)
{
    auto *page = new Page;
    // There is no tab bar controller and no push here, so the bar has to get its colours from the
    // page merely being shown as the root.
    auto *stack = new platform::NavigationController(page);
    window->setRootViewController(stack);
    EXPECT_EQ(stack->viewControllers(), QList<platform::ViewController *>{page});
    EXPECT_TRUE(page->view()->isVisible());
    EXPECT_EQ(stack->navigationBar()->barColor(), QColor(0x07, 0x9c, 0xeb));
    EXPECT_EQ(stack->navigationBar()->tintColor(), QColor(Qt::white));
    EXPECT_EQ(stack->navigationBar()->titleColor(), QColor(Qt::white));
}

} // namespace

#include "BaseScreensTest.moc"
