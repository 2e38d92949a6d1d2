#include "PlatformFixture.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"

#include <QSignalSpy>

using namespace platform;
using namespace platform::testing;

namespace {

class ViewControllerTest : public PlatformTest
{
protected:
    // A root controller on the window, already on screen.
    RecordingController *showRoot()
    {
        RecordingController *root = controller(QStringLiteral("root"));
        window->setRootViewController(root);
        log.clear();
        return root;
    }
};

TEST_F(ViewControllerTest, ViewLoadsOnFirstAskAndOnlyOnce)
{
    RecordingController screen(QStringLiteral("screen"), &log);
    EXPECT_FALSE(screen.isViewLoaded());

    QWidget *view = screen.view();

    EXPECT_TRUE(screen.isViewLoaded());
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loadCount, 1);
}

TEST_F(ViewControllerTest, TitleChangeIsAnnouncedOnce)
{
    ViewController screen;
    QSignalSpy spy(&screen, &ViewController::titleChanged);

    screen.setTitle(QStringLiteral("机票订单"));
    screen.setTitle(QStringLiteral("机票订单"));

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("机票订单"));
}

TEST_F(ViewControllerTest, ReplacedBarItemsAreDeletedOnlyWhenAdopted)
{
    ViewController screen;
    QPointer<BarButtonItem> adopted = BarButtonItem::withTitle(QStringLiteral("编辑"), {});
    QPointer<BarButtonItem> owned = BarButtonItem::withTitle(QStringLiteral("完成"), {}, &screen);
    QSignalSpy changed(&screen.navigationItem(), &NavigationItem::changed);

    screen.navigationItem().setRightBarButtonItems({adopted, owned});
    screen.navigationItem().setRightBarButtonItem(nullptr);
    runDeferred();

    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(adopted.isNull());
    EXPECT_FALSE(owned.isNull());
}

TEST_F(ViewControllerTest, AppearanceHooksFireOncePerChange)
{
    RecordingController screen(QStringLiteral("s"), &log);

    screen.beginAppearanceTransition(true, false);
    screen.beginAppearanceTransition(true, false);
    screen.endAppearanceTransition();
    screen.endAppearanceTransition();
    screen.beginAppearanceTransition(false, false);
    screen.endAppearanceTransition();

    EXPECT_EQ(log, QStringList({"s:willAppear", "s:didAppear", "s:willDisappear", "s:didDisappear"}));
    EXPECT_EQ(screen.appearance(), ViewController::Appearance::Disappeared);
}

TEST_F(ViewControllerTest, PresentedControllerCoversWindow)
{
    RecordingController *root = showRoot();
    RecordingController *modal = controller(QStringLiteral("modal"));
    bool completed = false;

    root->presentViewController(modal, true, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);
    EXPECT_EQ(modal->parent(), root);
    EXPECT_EQ(modal->view()->window(), window.get());
    EXPECT_EQ(modal->view()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(modal->view()->size(), window->size());
    EXPECT_TRUE(modal->view()->isVisible());
    EXPECT_EQ(log,
              QStringList(
                  {"modal:didLoad", "root:willDisappear", "modal:willAppear", "root:didDisappear", "modal:didAppear"}));
}

TEST_F(ViewControllerTest, PresentedControllerDismissesItselfThroughItsPresenter)
{
    RecordingController *root = showRoot();
    QPointer<RecordingController> modal = controller(QStringLiteral("modal"));
    root->presentViewController(modal, false);
    log.clear();
    bool completed = false;

    modal->dismissViewController(true, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(log, QStringList({"modal:willDisappear", "root:willAppear", "modal:didDisappear", "root:didAppear"}));
    runDeferred();
    EXPECT_TRUE(modal.isNull());
}

TEST_F(ViewControllerTest, SecondPresentationIsRefusedWhilePresenting)
{
    RecordingController *root = showRoot();
    RecordingController *first = controller(QStringLiteral("first"));
    QPointer<RecordingController> second = controller(QStringLiteral("second"));
    root->presentViewController(first, false);
    log.clear();

    root->presentViewController(second, false);

    EXPECT_EQ(root->presentedViewController(), first);
    EXPECT_TRUE(log.isEmpty());
    delete second;
}

TEST_F(ViewControllerTest, PresentingWithoutAWindowStandsAloneAtScreenSize)
{
    window.reset();
    Screen::setSize(320, 568);
    ViewController presenter;
    auto *modal = new ViewController;

    presenter.presentViewController(modal, false);

    EXPECT_TRUE(modal->view()->isWindow());
    EXPECT_EQ(modal->view()->size(), QSize(320, 568));
}

TEST_F(ViewControllerTest, NavigationControllerIsFoundThroughContainersOnly)
{
    auto *screen = controller(QStringLiteral("screen"));
    auto *navigation = new NavigationController(screen);
    window->setRootViewController(navigation);
    auto *modal = controller(QStringLiteral("modal"));
    screen->presentViewController(modal, false);

    EXPECT_EQ(screen->navigationController(), navigation);
    EXPECT_EQ(navigation->navigationController(), nullptr);
    EXPECT_EQ(modal->navigationController(), nullptr);
}

TEST_F(ViewControllerTest, ChildControllersGoBeforeTheParentsView)
{
    auto *screen = controller(QStringLiteral("screen"));
    auto *navigation = new NavigationController(screen);
    navigation->view();
    bool childSawItsView = false;
    screen->onDestroyed = [&](RecordingController *self) { childSawItsView = self->isViewLoaded(); };

    delete navigation;

    EXPECT_TRUE(childSawItsView);
}

} // namespace
