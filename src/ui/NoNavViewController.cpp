/*
 * Gives a page its look and back button on loading, sets the bars once it has appeared, and
 * decides whether a swipe may go back. The decision looks at the whole navigation stack and is
 * remembered in m_isRefult.
 */
#include "NoNavViewController.h"

#include "BaseLook.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

NoNavViewController::NoNavViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

bool NoNavViewController::stackRefusesSwipeBack(const QList<platform::ViewController *> &stack)
{
    if (stack.size() < 2)
        return true;
    // One blocking page at any depth is enough; null entries are passed over.
    for (const platform::ViewController *page : stack)
        if (page && page->blocksSwipeBack())
            return true;
    return false;
}

bool NoNavViewController::gestureRecognizerShouldBegin()
{
    platform::NavigationController *navigation = navigationController();
    // A page outside a navigation controller refuses too, having nothing to go back to.
    if (!navigation || stackRefusesSwipeBack(navigation->viewControllers()))
        m_isRefult = true; // stays refused until the page loads again
    return !m_isRefult;
}

bool NoNavViewController::shouldAllowSwipeBack() const
{
    // The cast is needed because asking can also record a refusal in m_isRefult.
    return const_cast<NoNavViewController *>(this)->gestureRecognizerShouldBegin();
}

void NoNavViewController::buttonOF()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

platform::BarButtonItem *NoNavViewController::backItem(std::function<void()> action, QObject *parent)
{
    return platform::BarButtonItem::withImage(QStringLiteral("ico_fanhui"), std::move(action), parent);
}

void NoNavViewController::viewDidLoad()
{
    // Loading is what clears an earlier refusal.
    m_isRefult = false;
    ui::applyBaseLook(*this);
    navigationItem().setLeftBarButtonItem(backItem([this] { buttonOF(); }));
}

void NoNavViewController::viewDidAppear(bool)
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(true);
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}
