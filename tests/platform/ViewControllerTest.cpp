/*
 * Checks the life of view controllers: loading the view, appearing, presenting and dismissing,
 * ending text input, and who deletes what. Recording controllers write their hooks as "name:event"
 * into the fixture's log, and tests compare the whole list, so the order counts as much as the
 * events. Tests clear the log after their preparations, and call runDeferred() before they look
 * for objects deleted later.
 */
#include "PlatformFixture.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"

#include "platform/TextField.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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
        // Showing the root writes its own events; they are dropped so that a test sees just what
        // it causes.
        log.clear();
        return root;
    }
};

TEST_F(ViewControllerTest, ViewLoadsOnFirstAskAndOnlyOnce)
{
    RecordingController screen(QStringLiteral("screen"), &log);
    // Asking whether the view is loaded must not load it.
    EXPECT_FALSE(screen.isViewLoaded());

    QWidget *view = screen.view();

    EXPECT_TRUE(screen.isViewLoaded());
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loadCount, 1);
}

TEST_F(ViewControllerTest, ATapOutsideAFieldEndsEditingAndStillLands)
{
    RecordingController *root = showRoot();
    QWidget *view = root->view();
    auto *field = new TextField(view);
    field->setGeometry(10, 10, 200, 30);
    auto *other = new TextField(view);
    other->setGeometry(10, 50, 200, 30);
    auto *button = new QPushButton(QStringLiteral("下一步"), view);
    button->setGeometry(10, 90, 100, 30);
    // It also makes the test mean something: with no focus to take, the button cannot be what ends
    // the editing.
    button->setFocusPolicy(Qt::NoFocus); // as the pages' buttons: a tap takes no focus
    // Children added to a window already on screen stay hidden until they are shown.
    for (QWidget *widget : view->findChildren<QWidget *>())
        widget->show();
    int ended = 0;
    QObject::connect(field, &TextField::didEndEditing, [&] { ++ended; });
    root->setTapEndsEditing();
    QSignalSpy clicks(button, &QPushButton::clicked);
    QApplication::setActiveWindow(window.get());

    // Returns whether the focus arrived, so each step can assert its starting point before it
    // taps.
    const auto focusField = [&] {
        field->setFocus();
        QCoreApplication::processEvents();
        return field->hasFocus();
    };
    ASSERT_TRUE(focusField());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(clicks.count(), 1); // the tap still presses the button

    ASSERT_TRUE(focusField());
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 300)); // the bare page
    EXPECT_FALSE(field->hasFocus());

    ASSERT_TRUE(focusField());
    QTest::mouseClick(field, Qt::LeftButton); // on the field itself: it keeps the keyboard
    EXPECT_TRUE(field->hasFocus());

    QTest::mouseClick(other, Qt::LeftButton); // another field takes the keyboard
    EXPECT_TRUE(other->hasFocus());
    root->endEditing();
    EXPECT_FALSE(other->hasFocus());
}

TEST_F(ViewControllerTest, TitleChangeIsAnnouncedOnce)
{
    ViewController screen;
    QSignalSpy spy(&screen, &ViewController::titleChanged);

    screen.setTitle(QStringLiteral("机票订单"));
    // The same title again is no change and must send no signal.
    screen.setTitle(QStringLiteral("机票订单"));

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("机票订单"));
}

TEST_F(ViewControllerTest, ReplacedBarItemsAreDeletedOnlyWhenAdopted)
{
    ViewController screen;
    // The two items differ in their parent: adopted has none, so the navigation item takes it
    // over, while owned belongs to screen and is not the navigation item's to delete.
    QPointer<BarButtonItem> adopted = BarButtonItem::withTitle(QStringLiteral("编辑"), {});
    QPointer<BarButtonItem> owned = BarButtonItem::withTitle(QStringLiteral("完成"), {}, &screen);
    QSignalSpy changed(&screen.navigationItem(), &NavigationItem::changed);

    screen.navigationItem().setRightBarButtonItems({adopted, owned});
    screen.navigationItem().setRightBarButtonItem(nullptr);
    runDeferred();

    // One change for setting the pair and one for clearing it, not one for each item.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(adopted.isNull());
    EXPECT_FALSE(owned.isNull());
}

TEST_F(ViewControllerTest, AppearanceHooksFireOncePerChange)
{
    RecordingController screen(QStringLiteral("s"), &log);

    // Both begin and end are called twice, as nested containers might do; the repeated call must
    // fire nothing.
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

    // The completion has run by the time the call returns, with true as the second argument too.
    EXPECT_TRUE(completed);
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);
    // The presenter becomes the QObject parent, so the modal is deleted with it at the latest.
    EXPECT_EQ(modal->parent(), root);
    EXPECT_EQ(modal->view()->window(), window.get());
    EXPECT_EQ(modal->view()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(modal->view()->size(), window->size());
    EXPECT_TRUE(modal->view()->isVisible());
    // The modal loads before anything moves, then the two controllers take turns: both "will"
    // hooks come before either "did" hook.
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

    // The modal is asked, but its presenter must be the one that forgets it and comes back on
    // screen.
    modal->dismissViewController(true, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(log, QStringList({"modal:willDisappear", "root:willAppear", "modal:didDisappear", "root:didAppear"}));
    // Deletion is deferred, which matters here: the modal's own method started the dismissal and
    // must be able to return first.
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
    // An empty log shows that the refusal came before the second controller's view was even
    // loaded.
    EXPECT_TRUE(log.isEmpty());
    // A refused controller is not taken over, so the caller still has to delete it.
    delete second;
}

TEST_F(ViewControllerTest, PresentingWithoutAWindowStandsAloneAtScreenSize)
{
    // Without the window the presenter has nothing to cover, so the modal's view has to become a
    // window of its own, sized from the screen.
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
    // A presented controller has its presenter as parent, so a plain walk up the parents would
    // arrive at navigation. The search must stop at a presentation.
    EXPECT_EQ(modal->navigationController(), nullptr);
}

TEST_F(ViewControllerTest, ChildControllersGoBeforeTheParentsView)
{
    auto *screen = controller(QStringLiteral("screen"));
    auto *navigation = new NavigationController(screen);
    // Loads the views, without which the check in onDestroyed could not hold.
    navigation->view();
    bool childSawItsView = false;
    // The child's view lies inside the parent's view and would be deleted along with it. Children
    // must therefore go first, or their destructors would find their view already gone.
    screen->onDestroyed = [&](RecordingController *self) { childSawItsView = self->isViewLoaded(); };

    delete navigation;

    EXPECT_TRUE(childSawItsView);
}

} // namespace
