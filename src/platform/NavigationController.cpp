/*
 * Keeps a stack of view controllers and shows the last one's page beneath a navigation bar.
 * Pushes, pops and whole replacements go through replaceStack, which adopts newcomers, works out
 * who leaves and hands over to transition; when the top changes, the leavers are released only as
 * that finishes. The stack can change before the view is loaded: loadView then builds the widgets
 * and shows the current top. A swipe moves the top page by hand over the one below, then turns
 * into an ordinary animated pop or slides back.
 */
#include "NavigationController.h"

#include "Animations.h"
#include "NavigationBar.h"
#include "Screen.h"
#include "SidewaysDrag.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QStackedWidget>

namespace platform {

namespace {

// A controller that nobody adopted by the next turn of the event loop goes.
void deleteUnlessAdopted(ViewController *controller)
{
    // The controller is also the receiver, so the check is dropped if it is deleted first. Whoever
    // gives it a parent before then keeps it.
    QMetaObject::invokeMethod(
        controller,
        [controller] {
            if (!controller->parent())
                controller->deleteLater();
        },
        Qt::QueuedConnection);
}

// The swipe back, offered only while the stack would go back.
class BackSwipe final : public SidewaysDrag
{
public:
    BackSwipe(QWidget *stack, const NavigationController *navigation)
        : SidewaysDrag(stack, Directions::RightOnly)
        , m_navigation(navigation)
    {
    }

protected:
    bool mayBegin() const override { return m_navigation && m_navigation->canSwipeBack(); }

private:
    QPointer<const NavigationController> m_navigation;
};

} // namespace

NavigationController::NavigationController(ViewController *root, QObject *parent)
    : ViewController(parent)
{
    // Nothing is loaded here: the root is adopted and recorded, and its page waits for loadView.
    if (root)
        replaceStack({root}, false);
}

NavigationController::~NavigationController() = default;

void NavigationController::pushViewController(ViewController *controller, bool animated)
{
    if (!controller || m_stack.contains(controller))
        return;
    replaceStack(m_stack + QList<ViewController *>{controller}, animated);
}

ViewController *NavigationController::popViewControllerAnimated(bool animated)
{
    if (m_stack.size() < 2)
        return nullptr;
    // The former top comes first in the returned list, so value(0) is the page popped.
    return replaceStack(m_stack.first(m_stack.size() - 1), animated).value(0);
}

QList<ViewController *> NavigationController::popToViewController(ViewController *controller, bool animated)
{
    const qsizetype index = m_stack.indexOf(controller);
    if (index < 0)
        return {};
    // The target itself stays. With A, B, C, popping to A has index 0, keeps the first 1 and
    // returns C, B.
    return replaceStack(m_stack.first(index + 1), animated);
}

QList<ViewController *> NavigationController::popToRootViewControllerAnimated(bool animated)
{
    if (m_stack.isEmpty())
        return {};
    return replaceStack(m_stack.first(1), animated);
}

void NavigationController::setViewControllers(const QList<ViewController *> &controllers, bool animated)
{
    replaceStack(controllers, animated);
}

ViewController *NavigationController::appearanceChild() const
{
    return topViewController();
}

ViewController *NavigationController::topViewController() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

ViewController *NavigationController::visibleViewController() const
{
    ViewController *visible = presentedViewController() ? presentedViewController() : topViewController();
    // Follows the chain of presentations to its end, as a presented controller may itself present
    // another.
    while (visible && visible->presentedViewController())
        visible = visible->presentedViewController();
    return visible;
}

NavigationBar *NavigationController::navigationBar()
{
    if (!m_bar)
        view(); // the bar exists before the root page loads, which may ask for it
    return m_bar;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    m_barHidden = hidden;
    Animations::animate(animated, this, "navigationBarOffset", hidden ? -NavigationBar::Height : 0);
}

void NavigationController::setNavigationBarOffset(int offset)
{
    m_barOffset = offset;
    layout();
}

QWidget *NavigationController::loadView()
{
    m_container = ViewController::loadView();
    // The container's resizes reach layout() through eventFilter.
    m_container->installEventFilter(this);
    m_stackWidget = new QStackedWidget(m_container);
    m_bar = new NavigationBar(m_container);
    connect(m_bar, &NavigationBar::backTapped, this, [this] { popViewControllerAnimated(true); });
    m_swipe = new BackSwipe(m_stackWidget, this);
    connect(m_swipe, &SidewaysDrag::began, this, &NavigationController::beginSwipe);
    connect(m_swipe, &SidewaysDrag::moved, this, &NavigationController::followSwipe);
    connect(m_swipe, &SidewaysDrag::ended, this, &NavigationController::endSwipe);

    // Pages put on the stack before now were only recorded, so the top one is shown here. The bar
    // is already made, so a page asking for it while loading doesn't start this over.
    if (ViewController *top = topViewController()) {
        m_stackWidget->addWidget(top->view());
        m_stackWidget->setCurrentWidget(top->view());
    }
    updateNavigationBar();
    layout();
    return m_container;
}

QList<ViewController *> NavigationController::replaceStack(const QList<ViewController *> &stack, bool animated)
{
    if (m_swipe && m_swipe->isDragging()) {
        m_swipe->abandon(); // the stack changed under the finger
        settleSwipe();
    }
    ViewController *from = topViewController();
    QList<ViewController *> removed;
    for (ViewController *controller : std::as_const(m_stack)) {
        if (!stack.contains(controller))
            removed.prepend(controller); // the former top comes first
    }
    // The old stack is needed after m_stack is replaced, to tell a way back from a way forward.
    const QList<ViewController *> before = m_stack;
    for (ViewController *controller : stack) {
        if (!before.contains(controller))
            adopt(controller);
    }
    m_stack = stack;
    emit stackChanged();

    ViewController *to = topViewController();
    // Only pages below the top changed, so there is nothing to animate and the leavers can go at
    // once.
    if (to == from) {
        updateNavigationBar();
        release(removed);
        return removed;
    }
    // A new top that was already in the stack is a return: A, B, C to A goes back, while A, B to C
    // goes forward.
    const Direction direction = before.contains(to) ? Direction::Back : Direction::Forward;
    // The leaving page must keep its view and parent while it slides, so its release waits for the
    // end of the transition.
    transition(from, to, direction, animated, [this, removed] { release(removed); });
    return removed;
}

void NavigationController::adopt(ViewController *controller)
{
    addChildViewController(controller);
    connect(controller, &ViewController::titleChanged, this, &NavigationController::updateNavigationBar);
    connect(&controller->navigationItem(), &NavigationItem::changed, this, &NavigationController::updateNavigationBar);
}

void NavigationController::release(const QList<ViewController *> &controllers)
{
    for (ViewController *controller : controllers) {
        if (controller->parentViewController() != this)
            continue; // already taken by someone else
        // Without this, a page that has left would still refresh the bar whenever its title or
        // items change.
        disconnect(controller, nullptr, this, nullptr);
        disconnect(&controller->navigationItem(), nullptr, this, nullptr);
        // Asked first, so that a page never shown isn't loaded just to be hidden.
        if (controller->isViewLoaded()) {
            controller->view()->hide();
            controller->view()->setParent(nullptr);
        }
        controller->removeFromParentViewController();
        deleteUnlessAdopted(controller);
    }
}

void NavigationController::transition(ViewController *from, ViewController *to, Direction direction, bool animated,
                                      std::function<void()> done)
{
    Animations::finish(m_transition); // settle the previous transition first
    // Without widgets, or with an emptied stack, there is no page to bring in, but the leavers
    // must still be released.
    if (!m_stackWidget || !to) {
        updateNavigationBar();
        done();
        return;
    }

    QWidget *toView = nullptr;
    {
        // A page sets its title and items as it loads, often one over another
        // (a back item, then its own): the bar takes them once it has loaded.
        const QScopedValueRollback holding(m_holdingBar, true);
        toView = to->view(); // loaded before it is told it will appear
    }
    // Has to come after the block above: while m_holdingBar is set, this call returns without
    // doing anything.
    updateNavigationBar();
    QPointer<QWidget> fromView = from && from->isViewLoaded() ? from->view() : nullptr;
    // Kept for the finish step, so that each begun appearance change is ended even if this
    // controller's own state changes during the slide.
    const bool onScreen = isOnScreen();
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }

    if (m_stackWidget->indexOf(toView) < 0)
        m_stackWidget->addWidget(toView);
    // The stack hands the focus of the page it covers to the first field of
    // the page it shows, and a search field would begin its search; a page
    // coming up takes focus only from a tap.
    if (QWidget *focus = QApplication::focusWidget(); focus && fromView && fromView->isAncestorOf(focus))
        focus->clearFocus();
    m_stackWidget->setCurrentWidget(toView);

    // Either controller or the old page may be deleted during the slide, hence the guarded
    // pointers. The old page goes back to the origin because a slide back leaves it at the right
    // edge, where it would sit if shown again.
    auto finish = [onScreen, from = QPointer(from), to = QPointer(to), fromView, done = std::move(done)] {
        if (fromView) {
            fromView->hide();
            fromView->move(0, 0);
        }
        if (onScreen) {
            if (from)
                from->endAppearanceTransition();
            if (to)
                to->endAppearanceTransition();
        }
        done();
    };
    // A first page, or one whose predecessor never loaded, has nothing to slide over and appears
    // at once.
    if (!fromView) {
        finish();
        return;
    }

    // The new screen slides in over the old one; going back, the old one slides off.
    const int width = m_stackWidget->width();
    // setCurrentWidget has just hidden the old page, but both must be seen during the slide.
    fromView->show();
    QWidget *moving = direction == Direction::Forward ? toView : fromView.data();
    moving->raise();
    if (direction == Direction::Forward)
        toView->move(width, 0);
    // At a width of 320, a push takes the new page from x 320 to 0, and a pop takes the old one
    // from where it stands to 320.
    const QPoint end = direction == Direction::Forward ? QPoint(0, 0) : QPoint(width, 0);
    m_transition = Animations::animate(animated, moving, "pos", end, std::move(finish));
}

void NavigationController::updateNavigationBar()
{
    // Before the view is loaded there is no bar to fill; loadView calls this again once there is.
    if (!m_bar || m_holdingBar)
        return;
    ViewController *top = topViewController();
    if (!top) {
        m_bar->setTitle({});
        m_bar->setTitleView(nullptr);
        m_bar->setLeftItems({});
        m_bar->setRightItems({});
        m_bar->setBackButtonVisible(false);
        return;
    }
    const NavigationItem &item = top->navigationItem();
    m_bar->setTitle(top->title());
    m_bar->setTitleView(item.titleView());
    m_bar->setLeftItems(item.leftBarButtonItems());
    m_bar->setRightItems(item.rightBarButtonItems());
    // Left items take the arrow's place, so it shows only when there are none, the page doesn't
    // hide it and there is a page to go back to.
    m_bar->setBackButtonVisible(m_stack.size() > 1 && !item.hidesBackButton() && item.leftBarButtonItems().isEmpty());
}

bool NavigationController::isOnScreen() const
{
    return appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
}

bool NavigationController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        layout();
    // The resize is only observed; the container still handles it.
    return false;
}

void NavigationController::beginSwipe()
{
    Animations::finish(m_transition);
    if (m_stack.size() < 2 || !m_stackWidget) {
        m_swipe->abandon();
        return;
    }
    QWidget *top = m_stack.last()->view();
    QWidget *below = m_stack.at(m_stack.size() - 2)->view();
    // A page set beneath the top by a whole new stack may never have been shown, so it isn't in
    // the widget yet.
    if (m_stackWidget->indexOf(below) < 0)
        m_stackWidget->addWidget(below);
    below->setGeometry(QRect(QPoint(0, 0), top->size())); // the stack sizes only the page it shows
    below->show();
    top->raise();
    m_swipedPage = top;
    m_pageBelow = below;
}

void NavigationController::followSwipe(qreal dx)
{
    // A drag to the left of its start is held at 0, so the page never uncovers its right side.
    if (m_swipedPage)
        m_swipedPage->move(qMax(0, qRound(dx)), 0);
}

void NavigationController::endSwipe(qreal dx)
{
    if (!m_swipedPage)
        return;
    // At a width of 320 the limit is about 106.7: a drag of 107 pops and one of 100 slides back.
    // The page is asked again, as its answer may have changed during the drag.
    if (dx > m_stackWidget->width() / 3.0 && canSwipeBack()) {
        // Cleared before the pop, so that settleSwipe, should replaceStack call it, finds no page
        // to move back to 0.
        m_swipedPage.clear();
        m_pageBelow.clear();
        popViewControllerAnimated(true); // from where the finger left the page
        return;
    }
    // Called off: the page slides back over the one below.
    QPointer<QWidget> below = m_pageBelow;
    m_transition = Animations::animate(true, m_swipedPage, "pos", QPoint(0, 0), [this, below] {
        // The page below may have become the current one while the top slid back; then it must
        // stay visible.
        if (below && m_stackWidget && m_stackWidget->currentWidget() != below)
            below->hide();
    });
    m_swipedPage.clear();
    m_pageBelow.clear();
}

void NavigationController::settleSwipe()
{
    // Puts both pages back without animation, so the stack change that interrupted the drag starts
    // from a settled layout.
    if (m_swipedPage)
        m_swipedPage->move(0, 0);
    if (m_pageBelow && m_stackWidget && m_stackWidget->currentWidget() != m_pageBelow)
        m_pageBelow->hide();
    m_swipedPage.clear();
    m_pageBelow.clear();
}

bool NavigationController::canSwipeBack() const
{
    // The size is checked first because last() needs a stack that isn't empty.
    return m_interactivePop && m_stack.size() > 1 && m_stack.last()->shouldAllowSwipeBack();
}

void NavigationController::layout()
{
    // An offset set before the view is loaded is kept in m_barOffset, and the layout() call in
    // loadView applies it.
    if (!m_container)
        return;
    const int width = m_container->width();
    const int height = m_container->height();
    m_bar->setGeometry(0, m_barOffset, width, NavigationBar::Height);
    m_bar->setVisible(m_barOffset > -NavigationBar::Height);
    // The page takes the room the bar gives up: at offset 0 it starts at 64, at -20 at 44, and at
    // -64 it fills the container and the bar is hidden.
    const int top = NavigationBar::Height + m_barOffset;
    m_stackWidget->setGeometry(0, top, width, height - top);
}

} // namespace platform
