/*
 * Tests NavigationController as the root of a window: pushing, popping and replacing pages, what
 * the bar shows for the top page, swiping back, and the order of appearance calls. SetUp puts page
 * A at the bottom of the stack and empties the log that the recording pages write to, and push()
 * lays further pages over it without animation. The parameterized suites derive from the same
 * fixture and run one body over tables of stack operations, drags and views under the finger.
 * Removed pages are deleted later and not at once, so a test that checks their fate calls
 * runDeferred() first.
 */
#include "PlatformFixture.h"

#include "platform/BarButtonItem.h"
#include "platform/Cover.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/SidewaysDrag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace platform;
using namespace platform::testing;

namespace {

class NavigationControllerTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        root = controller(QStringLiteral("A"));
        navigation = new NavigationController(root);
        window->setRootViewController(navigation);
        // Drops what showing A has logged, so that a test such as PushRunsLifecycleInOrder finds
        // just the entries its own push causes.
        log.clear();
    }

    RecordingController *push(const QString &name)
    {
        RecordingController *next = controller(name);
        // Unanimated, so the push is complete on return and callers can check the stack and the
        // bar without waiting.
        navigation->pushViewController(next, false);
        return next;
    }

    NavigationBar *bar() { return navigation->navigationBar(); }

    // Turns controllers into their object names, so that tables can state a stack as {"A", "B"}.
    // It reads every controller in the list, so all of them must still be alive.
    static QStringList names(const QList<ViewController *> &controllers)
    {
        QStringList result;
        for (const ViewController *c : controllers)
            result.append(c->objectName());
        return result;
    }

    RecordingController *root = nullptr;
    NavigationController *navigation = nullptr;
};

TEST_F(NavigationControllerTest, PushRunsLifecycleInOrder)
{
    RecordingController *next = push(QStringLiteral("B"));

    // Loading comes before any appearance call. In both the "will" pair and the "did" pair the
    // page that leaves is told before the page that arrives.
    EXPECT_EQ(log, QStringList({"B:didLoad", "A:willDisappear", "B:willAppear", "A:didDisappear", "B:didAppear"}));
    EXPECT_EQ(navigation->topViewController(), next);
    EXPECT_EQ(next->navigationController(), navigation);
    EXPECT_TRUE(next->view()->isVisible());
    EXPECT_FALSE(root->view()->isVisible());
}

TEST_F(NavigationControllerTest, PopRunsLifecycleInOrder)
{
    RecordingController *next = push(QStringLiteral("B"));
    log.clear();

    // Asks for animation, yet the log is compared right after: the callbacks, the "did" ones
    // included, must have run by the time the call returns.
    EXPECT_EQ(navigation->popViewControllerAnimated(true), next);

    // There is no "A:didLoad" here: A kept its view while it was covered, so coming back is an
    // appearance and not a second load.
    EXPECT_EQ(log, QStringList({"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear"}));
    EXPECT_TRUE(root->view()->isVisible());
}

// One row of the stack table. It starts from the stack A, B, C, D; `removed` is listed from the
// top down, as the pops return it, and `remaining` from the bottom up.
struct StackCase
{
    const char *name;
    // Gets the four starting pages as its second argument, so a row can pick one by index (all[1]
    // is B), and returns the pages that the controller reported as taken off.
    std::function<QList<ViewController *>(NavigationController *, QList<ViewController *> &)> operation;
    QStringList removed;
    QStringList remaining;
};

class StackOperationTest : public NavigationControllerTest, public ::testing::WithParamInterface<StackCase>
{};

TEST_P(StackOperationTest, LeavesTheRightStackAndDeletesTheRestLater)
{
    QList<ViewController *> all{root, push("B"), push("C"), push("D")};
    // The names are taken while all four pages are alive; after runDeferred() the removed ones can
    // no longer be asked.
    const QStringList before = names(all);
    // These pointers do not keep the pages alive. They turn null on deletion, which is what the
    // final loop looks for.
    const QList<QPointer<ViewController>> watched(all.begin(), all.end());

    const QList<ViewController *> removed = GetParam().operation(navigation, all);

    // names() reads the removed pages, so this works only because their deletion is deferred. It
    // has to stay ahead of runDeferred().
    EXPECT_EQ(names(removed), GetParam().removed);
    EXPECT_EQ(names(navigation->viewControllers()), GetParam().remaining);
    ViewController *top = navigation->topViewController();
    EXPECT_TRUE(top->view()->isVisible());
    // Being visible is not enough: the page that ends on top must also have been through its
    // appearance calls, whichever operation brought it there.
    EXPECT_EQ(top->appearance(), ViewController::Appearance::Appeared);
    runDeferred();
    // Being deleted and being in `remaining` must exclude each other. For PopTo, A and B must
    // still exist while C and D must be null. Page E of the Replace row is not watched; the
    // comparison of names covers it.
    for (qsizetype i = 0; i < watched.size(); ++i)
        EXPECT_EQ(watched[i].isNull(), !GetParam().remaining.contains(before[i])) << qPrintable(before[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, StackOperationTest,
    ::testing::Values(StackCase{"Pop",
                                [](auto *nav, auto &) {
                                    // The single popped page is wrapped in a list so that this row
                                    // has the same return type as the others.
                                    return QList<ViewController *>{nav->popViewControllerAnimated(false)};
                                },
                                {"D"},
                                {"A", "B", "C"}},
                      StackCase{"PopTo",
                                [](auto *nav, auto &all) { return nav->popToViewController(all[1], false); },
                                {"D", "C"},
                                {"A", "B"}},
                      StackCase{"PopToRoot",
                                [](auto *nav, auto &) { return nav->popToRootViewControllerAnimated(false); },
                                {"D", "C", "B"},
                                {"A"}},
                      StackCase{"Replace",
                                [](auto *nav, auto &all) {
                                    auto *fresh = new ViewController;
                                    fresh->setObjectName("E");
                                    // Takes B out of the middle and D off the top, keeps A and C,
                                    // and adds E, all in one call. E needs its object name because
                                    // the stack is compared by names.
                                    nav->setViewControllers({all[0], all[2], fresh}, false);
                                    // Nothing is reported as removed for this row, so `removed` is
                                    // empty and the loss of B and D is checked through the watched
                                    // pointers alone.
                                    return QList<ViewController *>{};
                                },
                                {},
                                {"A", "C", "E"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NavigationControllerTest, PopOnRootDoesNothing)
{
    EXPECT_EQ(navigation->popViewControllerAnimated(false), nullptr);
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController *>{root});
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(NavigationControllerTest, PoppedControllerSurvivesWhenTaken)
{
    push("B");
    QObject holder;
    QPointer<ViewController> popped = navigation->popViewControllerAnimated(false);
    // Taking a popped page means giving it a parent before the deferred deletions run. From then
    // on the holder owns it, and the pending deletion must leave it alone.
    popped->setParent(&holder);

    runDeferred();

    EXPECT_FALSE(popped.isNull());
}

TEST_F(NavigationControllerTest, BarFollowsTheTopControllersTitle)
{
    RecordingController *next = push("B");
    // The title changes after the push, so the bar has to follow the page live and not just copy
    // the title when the page arrives.
    next->setTitle(QStringLiteral("选择城市"));
    EXPECT_EQ(bar()->title(), QStringLiteral("选择城市"));

    navigation->popViewControllerAnimated(false);
    // A has no title of its own, so B's must be cleared and not left standing.
    EXPECT_EQ(bar()->title(), QString());
}

TEST_F(NavigationControllerTest, BackButtonShowsAboveRootAndPops)
{
    EXPECT_FALSE(bar()->isBackButtonVisible());
    push("B");
    ASSERT_TRUE(bar()->backButton()->isVisible());

    QTest::mouseClick(bar()->backButton(), Qt::LeftButton);

    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(NavigationControllerTest, BackButtonGivesWayToLeftItemsOrWhenHidden)
{
    RecordingController *next = push("B");

    next->navigationItem().setHidesBackButton(true);
    EXPECT_FALSE(bar()->isBackButtonVisible());

    // Showing the back button again first makes the left item the sole reason for it to be hidden
    // in the next check.
    next->navigationItem().setHidesBackButton(false);
    next->navigationItem().setLeftBarButtonItem(BarButtonItem::withTitle(QStringLiteral("关闭"), {}));
    EXPECT_FALSE(bar()->isBackButtonVisible());
    EXPECT_EQ(bar()->leftWidgets().size(), 1);
}

TEST_F(NavigationControllerTest, RightItemTapRunsItsActionOnlyWhenEnabled)
{
    int taps = 0;
    auto *done = BarButtonItem::withTitle(QStringLiteral("完成"), [&] { ++taps; });
    root->navigationItem().setRightBarButtonItem(done);
    ASSERT_EQ(bar()->rightWidgets().size(), 1);
    auto *button = qobject_cast<QToolButton *>(bar()->rightWidgets().first());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("完成"));

    QTest::mouseClick(button, Qt::LeftButton);
    done->setEnabled(false);
    // The button is looked up again because changing the item can make the bar build a new one,
    // which would leave `button` pointing to a deleted widget.
    QTest::mouseClick(bar()->rightWidgets().first(), Qt::LeftButton);
    // trigger() goes past the widget, so the item itself has to refuse while disabled. Of the
    // three attempts just the first click counts, hence one tap.
    done->trigger();

    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(bar()->rightWidgets().first()->isEnabled());
}

// The bar is handed the items again at every change of the page; a button
// is made again only when its item changed.
TEST_F(NavigationControllerTest, BarRemakesAButtonOnlyWhenItsItemChanges)
{
    auto *done = BarButtonItem::withTitle(QStringLiteral("完成"), {});
    root->navigationItem().setRightBarButtonItem(done);
    ASSERT_EQ(bar()->rightWidgets().size(), 1);
    // Held as a QPointer so that it reads as null, and does not dangle, if the bar deletes the
    // button.
    QPointer<QWidget> made = bar()->rightWidgets().first();

    root->setTitle(QStringLiteral("订单"));
    // Setting the very same item again, like the title change before it, refreshes the bar without
    // changing the item, so the widget must stay the same object.
    root->navigationItem().setRightBarButtonItem(done);
    ASSERT_EQ(bar()->rightWidgets().size(), 1);
    EXPECT_EQ(bar()->rightWidgets().first(), made.data());
    EXPECT_TRUE(made->isVisible());

    done->setTitle(QStringLiteral("保存"));
    ASSERT_EQ(bar()->rightWidgets().size(), 1);
    auto *button = qobject_cast<QToolButton *>(bar()->rightWidgets().first());
    ASSERT_NE(button, nullptr);
    // This holds whether the old button is still waiting to be deleted or already gone, since
    // made.data() is then null and differs from the new button too.
    EXPECT_NE(button, made.data());
    EXPECT_EQ(button->text(), QStringLiteral("保存"));
}

// A page that sets its title and replaces its items while it loads shows
// the last of them once pushed.
class LoadingItemsController : public ViewController
{
protected:
    void viewDidLoad() override
    {
        navigationItem().setLeftBarButtonItem(BarButtonItem::withTitle(QStringLiteral("返回"), {}));
        setTitle(QStringLiteral("航班"));
        navigationItem().setLeftBarButtonItem(BarButtonItem::withTitle(QStringLiteral("单程"), {}));
    }
};

TEST_F(NavigationControllerTest, BarShowsWhatAPageSetLastWhileLoading)
{
    navigation->pushViewController(new LoadingItemsController, false);

    EXPECT_EQ(bar()->title(), QStringLiteral("航班"));
    // A count of 1 shows that the button of the first item was dropped and does not stand beside
    // that of the second.
    ASSERT_EQ(bar()->leftWidgets().size(), 1);
    auto *button = qobject_cast<QToolButton *>(bar()->leftWidgets().first());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("单程"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(bar()->isBackButtonVisible());
}

TEST_F(NavigationControllerTest, TitleViewReplacesTitleAndComesBackWithItsController)
{
    auto *segments = new QLabel(QStringLiteral("往返"));
    root->navigationItem().setTitleView(segments);
    EXPECT_EQ(bar()->titleView(), segments);
    EXPECT_TRUE(segments->isVisible());

    push("B");
    // The bar lets go of the view while B is on top but must not delete it: the same pointer is
    // expected back after the pop.
    EXPECT_EQ(bar()->titleView(), nullptr);
    EXPECT_FALSE(segments->isVisible());

    navigation->popViewControllerAnimated(false);
    EXPECT_EQ(bar()->titleView(), segments);
}

TEST_F(NavigationControllerTest, TitleViewIsPlacedAnewWhenItsNaturalSizeGrows)
{
    auto *title = new QLabel(QStringLiteral("首页"));
    root->navigationItem().setTitleView(title);
    const int before = title->width();
    title->setText(QStringLiteral("首页 · 企业差旅平台")); // QLabel asks its parent to lay out again
    // Delivers the layout request that setText() posted to the bar, so the new width can be
    // checked at once without running the event loop.
    QCoreApplication::sendPostedEvents(bar(), QEvent::LayoutRequest);
    EXPECT_GT(title->width(), before);
    EXPECT_EQ(title->width(), title->sizeHint().width());
}

// One drag on the pushed page. dragX and dragY are the offset from the starting point, positive to
// the right and down, and `pops` tells whether the root should be on top afterwards.
struct SwipeCase
{
    const char *name;
    bool gestureEnabled;
    bool controllerAllows;
    int dragX;
    int dragY;
    bool pops;
};

class SwipeBackTest : public NavigationControllerTest, public ::testing::WithParamInterface<SwipeCase>
{};

TEST_P(SwipeBackTest, PopsOnlyOnALongHorizontalDragThatIsAllowed)
{
    const SwipeCase &swipe = GetParam();
    RecordingController *next = push("B");
    // Two separate switches can stop the swipe, one on the page and one on the navigation
    // controller. The table turns off one at a time.
    next->allowSwipeBack = swipe.controllerAllows;
    navigation->setInteractivePopGestureEnabled(swipe.gestureEnabled);
    auto *button = new QToolButton(next->view()); // a drag that starts on a button still counts
    button->setGeometry(10, 100, 60, 40);
    button->show();
    // Inside the 60 by 40 button, so the press lands on the button while the drag ends well
    // outside it.
    const QPoint start(20, 20);

    testing_support::drag(button, {start, start + QPoint(swipe.dragX, swipe.dragY)});

    EXPECT_EQ(navigation->topViewController() == root, swipe.pops);
}

// A drag of 200 to the right pops and one of 100 does not, so the length needed lies between them.
// GestureOff and ControllerRefuses also go 200 to the right, which leaves the switch as the reason
// for the refusal.
INSTANTIATE_TEST_SUITE_P(Navigation, SwipeBackTest,
                         ::testing::Values(SwipeCase{"LongRightDrag", true, true, 200, 10, true},
                                           SwipeCase{"ShortDrag", true, true, 100, 0, false},
                                           SwipeCase{"LeftDrag", true, true, -200, 0, false},
                                           SwipeCase{"MostlyVertical", true, true, 130, 200, false},
                                           SwipeCase{"GestureOff", false, true, 200, 0, false},
                                           SwipeCase{"ControllerRefuses", true, false, 200, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The page follows a finger that swipes back, over the page below; a finger
// that comes back before it is lifted leaves the page where it was, and the
// button it started on is neither clicked nor left pressed.
TEST_F(NavigationControllerTest, ASwipeMovesThePageWithTheFingerAndComesBackWithIt)
{
    for (const testing_support::Pointer pointer : {testing_support::Pointer::Mouse, testing_support::Pointer::Touch}) {
        SCOPED_TRACE(pointer == testing_support::Pointer::Mouse ? "mouse" : "touch");
        // Starts each round from A alone, even if the swipe that closes the mouse round failed to
        // pop.
        navigation->popToRootViewControllerAnimated(false);
        RecordingController *next = push("B");
        auto *button = new QPushButton(QStringLiteral("按钮"), next->view());
        // Wide enough that the finger is still over the button when lifted: with the page shifted
        // by 40 the button covers x 50 to 350, and the finger is at 60. Had the button kept the
        // press, lifting there would click it.
        button->setGeometry(10, 100, 300, 40);
        button->show();
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        // Cleared after the push, so that whatever is in the log at the end comes from the drag.
        log.clear();

        testing_support::Finger finger(next->view(), pointer);
        finger.down({20, 120});
        finger.moveTo({220, 120});
        // The page moves by the distance from where the finger went down, here 220 - 20 = 200.
        // Coming back to 60 leaves 60 - 20 = 40.
        EXPECT_EQ(next->view()->x(), 200);
        EXPECT_TRUE(root->view()->isVisible());
        // The button was pressed when the finger went down; once the drag counts as a swipe, that
        // press must be cancelled and not just ignored on release.
        EXPECT_FALSE(button->isDown());
        finger.moveTo({60, 120});
        EXPECT_EQ(next->view()->x(), 40);
        finger.up();

        EXPECT_EQ(navigation->topViewController(), next);
        EXPECT_EQ(next->view()->x(), 0);
        EXPECT_FALSE(root->view()->isVisible());
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button->isDown());
        // Showing A beneath the moving page must not count as an appearance: a swipe that is given
        // up leaves both pages without a callback.
        EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

        // The same page must still accept a swipe after one was given up. This one goes 230 to the
        // right and is lifted there, so it pops.
        testing_support::drag(next->view(), {{20, 120}, {250, 120}}, pointer);
        EXPECT_EQ(navigation->topViewController(), root);
        EXPECT_EQ(clicks, 0);
    }
}

// Takes a drag that starts on its left half.
class HalfTaker : public QWidget, public SidewaysDragTaker
{
public:
    using QWidget::QWidget;
    // The point is in the widget's own coordinates. At the width of 375 that the test sets, the
    // border is 187.5: a start at 20 is taken and one at 200 is not.
    bool takesSidewaysDrag(const QPointF &at) const override { return at.x() < width() / 2.0; }
};

// A sheet laid over the page.
class Sheet : public QWidget, public Overlay
{
public:
    using QWidget::QWidget;
};

struct TakerCase
{
    const char *name;
    // Returns the view the finger goes down on. It need not be a direct child of the page:
    // ButtonOnAnOverlay returns a button that lies on a sheet.
    std::function<QWidget *(QWidget *page)> make;
    QPoint start; // in the made view
    bool goesBack;
};

class SwipeOverAViewTest : public NavigationControllerTest, public ::testing::WithParamInterface<TakerCase>
{};

TEST_P(SwipeOverAViewTest, GoesBackUnlessTheViewTakesTheDrag)
{
    RecordingController *next = push("B");
    QWidget *view = GetParam().make(next->view());
    // Replaces whatever geometry `make` gave the view, so that both starting points in the table,
    // (20, 60) and (200, 60), fall inside it.
    view->setGeometry(0, 100, 375, 120);
    view->show();

    // A drag of 200 to the right is long enough to pop in SwipeBackTest, so when the page stays it
    // is due to the view under the finger.
    testing_support::drag(view, {GetParam().start, GetParam().start + QPoint(200, 0)});

    EXPECT_EQ(navigation->topViewController() == root, GetParam().goesBack);
    // Checked for both outcomes. After a pop `next` can still be read because its deletion is
    // deferred, and its view must be back at 0 and not where the finger left it.
    EXPECT_EQ(next->view()->x(), 0);
}

// The contents are 900 wide and the test makes the area 375 wide, so there is something to scroll
// sideways and the area has its own use for the drag.
QWidget *wideScrollArea(QWidget *page)
{
    auto *area = new QScrollArea(page);
    auto *contents = new QWidget;
    contents->resize(900, 100);
    area->setWidget(contents);
    return area;
}

// Several rows work as pairs: the same HalfTaker is started on both halves, and a field with text
// keeps the drag while an empty one lets it through.
INSTANTIATE_TEST_SUITE_P(
    Navigation, SwipeOverAViewTest,
    ::testing::Values(TakerCase{"PlainView", [](QWidget *page) { return new QWidget(page); }, {20, 60}, true},
                      TakerCase{
                          "TakerWhereItTakes", [](QWidget *page) { return new HalfTaker(page); }, {20, 60}, false},
                      TakerCase{"TakerElsewhere", [](QWidget *page) { return new HalfTaker(page); }, {200, 60}, true},
                      TakerCase{"FieldWithText",
                                [](QWidget *page) { return new QLineEdit(QStringLiteral("北京南站"), page); },
                                {20, 60},
                                false},
                      TakerCase{"EmptyField", [](QWidget *page) { return new QLineEdit(page); }, {20, 60}, true},
                      TakerCase{"SidewaysScrollArea", wideScrollArea, {20, 60}, false},
                      TakerCase{"AreaWithADragOfItsOwn",
                                [](QWidget *page) {
                                    // The area is a plain QWidget, and PlainView shows that such a
                                    // view lets the swipe through, so the attached SidewaysDrag is
                                    // what holds the page.
                                    auto *area = new QWidget(page);
                                    new SidewaysDrag(area, SidewaysDrag::Directions::Both);
                                    return area;
                                },
                                {20, 60},
                                false},
                      TakerCase{"ButtonOnAnOverlay",
                                [](QWidget *page) {
                                    // A button lying directly on the page lets the swipe through,
                                    // as the earlier swipe tests show. Here it is the sheet
                                    // further up the parent chain, an Overlay, that keeps the page
                                    // in place.
                                    auto *sheet = new Sheet(page);
                                    sheet->setGeometry(page->rect());
                                    sheet->show();
                                    return new QPushButton(QStringLiteral("确定"), sheet);
                                },
                                {20, 60},
                                false},
                      TakerCase{"CoverOnThePage", [](QWidget *page) { return Cover::showIn(page); }, {20, 60}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NavigationControllerTest, HiddenBarGivesItsRoomToTheStack)
{
    // Measured in the navigation view's coordinates, because the page's own y is relative to its
    // parent and might not show the room taken by the bar.
    EXPECT_EQ(root->view()->mapTo(navigation->view(), QPoint(0, 0)).y(), NavigationBar::Height);

    // Asks for animation, but the checks follow at once: the bar must be gone and the page laid
    // out anew when the call returns.
    navigation->setNavigationBarHidden(true, true);
    EXPECT_TRUE(navigation->navigationBarHidden());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(root->view()->mapTo(navigation->view(), QPoint(0, 0)).y(), 0);
    // The page has to grow into the freed room as well as move up; a y of 0 alone would also fit a
    // page that leaves a gap at the bottom.
    EXPECT_EQ(root->view()->height(), navigation->view()->height());

    navigation->setNavigationBarHidden(false, false);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(root->view()->mapTo(navigation->view(), QPoint(0, 0)).y(), NavigationBar::Height);
}

TEST_F(NavigationControllerTest, OffScreenStackDefersAppearanceUntilShown)
{
    Window other;
    auto *first = controller(QStringLiteral("X"));
    auto *offScreen = new NavigationController(first);
    other.setRootViewController(offScreen);
    // `other` has not been shown yet, so the stack changes from X to Y while no appearance call
    // may be made.
    offScreen->pushViewController(controller(QStringLiteral("Y")), false);
    // Ignoring case lets "appear" match willAppear as well as willDisappear, while didLoad
    // entries, which are allowed here, are filtered out.
    EXPECT_EQ(log.filter(QStringLiteral("appear"), Qt::CaseInsensitive), QStringList());

    other.makeKeyAndVisible();

    // X was covered before the window showed, so it gets neither an appearance nor a
    // disappearance; Y alone is told.
    EXPECT_EQ(log.filter(QStringLiteral("appear"), Qt::CaseInsensitive), QStringList({"Y:willAppear", "Y:didAppear"}));
}

// A stack coloured before its window shows (as the tabs are at sign-in)
// draws its bar as one coloured on screen: arrow, title and items.
TEST_F(NavigationControllerTest, BarColouredOffScreenShowsItsColours)
{
    // Applies the same page, title, item and colours to either stack, so a difference between the
    // two bars can come only from when they were dressed.
    const auto dress = [this](NavigationController *stack) {
        RecordingController *page = controller(QStringLiteral("B"));
        page->setTitle(QStringLiteral("选择城市"));
        page->navigationItem().setRightBarButtonItem(BarButtonItem::withTitle(QStringLiteral("完成"), {}));
        stack->pushViewController(page, false);
        stack->navigationBar()->setBarColor(QColor(0x07, 0x9c, 0xeb));
        stack->navigationBar()->setColors(Qt::white, Qt::white);
    };
    Window other;
    auto *offScreen = new NavigationController(controller(QStringLiteral("X")));
    other.setRootViewController(offScreen);
    // The order is the point of the test: this stack is coloured before its window shows, and the
    // fixture's stack further down while its window is on screen.
    dress(offScreen);
    other.makeKeyAndVisible();
    dress(navigation);

    NavigationBar *shown = bar();
    NavigationBar *coloured = offScreen->navigationBar();
    ASSERT_EQ(coloured->rightWidgets().size(), 1);
    EXPECT_EQ(coloured->rightWidgets().first()->geometry(), shown->rightWidgets().first()->geometry());
    const QImage drawn = coloured->grab().toImage();
    // Equal pictures alone would also pass if both bars failed to draw their title, which is why
    // the white pixels are counted afterwards.
    EXPECT_EQ(drawn, shown->grab().toImage());
    auto *title = coloured->findChild<QLabel *>(QStringLiteral("navigationTitle"));
    ASSERT_NE(title, nullptr);
    int white = 0;
    // Widget geometry is in logical pixels and the grabbed image in device pixels. At a ratio of
    // 2, a label starting at x 100 starts at pixel 200; unscaled, the scan would look in the wrong
    // place.
    const QRect area(title->geometry().topLeft() * drawn.devicePixelRatio(), title->size() * drawn.devicePixelRatio());
    // QRect's bottom() and right() are the last row and column inside the rectangle, so the loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            white += drawn.pixelColor(x, y) == Qt::white;
    }
    // Exact comparison leaves out the blended edges of the letters, so the mark is a modest count
    // of pure white pixels and not an area.
    EXPECT_GT(white, 20);
}

TEST_F(NavigationControllerTest, VisibleControllerIsWhatIsPresentedOverTheTop)
{
    RecordingController *next = push("B");
    EXPECT_EQ(navigation->visibleViewController(), next);

    auto *modal = controller(QStringLiteral("M"));
    // B presents the modal, which does not join the stack, so the navigation controller has to
    // look beyond its top page to find what is visible.
    next->presentViewController(modal, false);

    EXPECT_EQ(navigation->visibleViewController(), modal);
}

} // namespace
