/*
 * Keeps a list of child controllers and shows the view of one of them above a tab bar. loadView
 * builds a container with a content area and the bar, and everything that can change their sizes
 * calls layout. A tap passes through tabTapped, where a callback may refuse it, to
 * setSelectedIndex, which wraps the switch in appearance calls when this controller is on screen.
 * m_selected is the one record of which child is shown, and the bar is told to follow it.
 */
#include "TabBarController.h"

#include "NavigationController.h"
#include "TabBar.h"
#include "TabBarItem.h"

#include <QEvent>

namespace platform {

TabBarController::TabBarController(QObject *parent)
    : ViewController(parent)
{
}

TabBarController::~TabBarController() = default;

void TabBarController::setViewControllers(const QList<ViewController *> &controllers)
{
    ViewController *before = selectedViewController();
    // The outgoing screen hears that it will disappear while its view is still in place, and that
    // it has disappeared after the loop below has detached it.
    if (before && isOnScreen())
        before->beginAppearanceTransition(false, false);
    for (ViewController *old : std::as_const(m_controllers)) {
        if (controllers.contains(old))
            continue;
        if (old->isViewLoaded())
            old->view()->setParent(nullptr);
        old->setTabBarController(nullptr);
        old->removeFromParentViewController();
        // Controllers missing from the new list are deleted here, so callers must not keep using
        // them. Deletion waits for the event loop, which lets a call still running inside one of
        // them finish.
        old->deleteLater();
    }
    if (before && isOnScreen())
        before->endAppearanceTransition();

    m_controllers = controllers;
    QList<TabBarItem *> items;
    for (ViewController *controller : controllers) {
        addChildViewController(controller);
        controller->setTabBarController(this);
        items << &controller->tabBarItem();
        // A controller kept from the previous list is connected already; the unique connection
        // stops layout from running twice for each change.
        if (auto *navigation = qobject_cast<NavigationController *>(controller))
            connect(navigation, &NavigationController::stackChanged, this, &TabBarController::layout,
                    Qt::UniqueConnection);
    }
    tabBar()->setItems(items);
    // Cleared so that setSelectedIndex(0) does not return early as if that tab were already shown.
    // With an empty list the call gets -1 and nothing is selected.
    m_selected = -1;
    setSelectedIndex(controllers.isEmpty() ? -1 : 0);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_controllers.size() || index == m_selected)
        return;
    ViewController *from = selectedViewController();
    ViewController *to = m_controllers[index];
    const bool onScreen = isOnScreen();
    to->view(); // loaded before it hears it will appear
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    // Set before showSelected, which decides by m_selected which page to show and which to hide.
    m_selected = index;
    showSelected();
    tabBar()->setSelectedIndex(index);
    if (onScreen) {
        if (from)
            from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

ViewController *TabBarController::appearanceChild() const
{
    return selectedViewController();
}

TabBar *TabBarController::tabBar()
{
    // The bar is made in loadView, so asking for it loads the view if need be.
    if (!m_tabBar)
        view();
    return m_tabBar;
}

void TabBarController::setTabBarHidden(bool hidden)
{
    m_tabBarHidden = hidden;
    layout();
}

bool TabBarController::isTabBarShown() const
{
    if (m_tabBarHidden)
        return false;
    auto *navigation = qobject_cast<NavigationController *>(selectedViewController());
    if (!navigation)
        return true;
    const QList<ViewController *> stack = navigation->viewControllers();
    // Starts at 1 because the first screen was not pushed. One screen further up that asks for it
    // hides the bar, even if the top one does not.
    for (int i = 1; i < stack.size(); ++i)
        if (stack[i]->hidesBottomBarWhenPushed())
            return false;
    return true;
}

QWidget *TabBarController::loadView()
{
    m_container = ViewController::loadView();
    m_container->installEventFilter(this);
    m_content = new QWidget(m_container);
    m_tabBar = new TabBar(m_container);
    connect(m_tabBar, &TabBar::tabTapped, this, &TabBarController::tabTapped);
    layout();
    return m_container;
}

bool TabBarController::eventFilter(QObject *watched, QEvent *event)
{
    // Answers false in every case, so the container still handles its own events.
    if (watched == m_container && event->type() == QEvent::Resize)
        layout();
    return false;
}

void TabBarController::tabTapped(int index)
{
    ViewController *target = m_controllers.value(index);
    if (!target)
        return;
    if (shouldSelectViewController && !shouldSelectViewController(target))
        return;
    if (index == m_selected) {
        // A second tap on the shown tab goes back to its first screen.
        if (auto *navigation = qobject_cast<NavigationController *>(target))
            navigation->popToRootViewControllerAnimated(true);
    } else {
        setSelectedIndex(index);
    }
    if (didSelectViewController)
        didSelectViewController(target);
}

void TabBarController::showSelected()
{
    view();
    for (int i = 0; i < m_controllers.size(); ++i) {
        ViewController *controller = m_controllers[i];
        if (i == m_selected) {
            QWidget *page = controller->view();
            // Changing a widget's parent hides it, hence the show that follows.
            page->setParent(m_content);
            page->show();
        } else if (controller->isViewLoaded()) {
            // Only loaded views are hidden, so a tab not yet visited does not have its view built
            // here.
            controller->view()->hide();
        }
    }
    layout();
}

void TabBarController::layout()
{
    // A hidden flag or a stack change can arrive before the view is loaded; loadView lays out
    // again at its end.
    if (!m_container)
        return;
    const int width = m_container->width();
    const int height = m_container->height();
    const bool shown = isTabBarShown();
    // With the bar 49 high, a container of 667 leaves the page 618. The content area keeps the
    // full height and only the page in it shrinks.
    const int contentHeight = shown ? height - TabBar::Height : height;
    m_content->setGeometry(0, 0, width, height);
    m_tabBar->setGeometry(0, height - TabBar::Height, width, TabBar::Height);
    m_tabBar->setVisible(shown);
    m_tabBar->raise();
    if (ViewController *selected = selectedViewController(); selected && selected->isViewLoaded())
        selected->view()->setGeometry(0, 0, width, contentHeight);
}

bool TabBarController::isOnScreen() const
{
    return appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
}

} // namespace platform
