#include "NoNavViewController.h"

#include "BaseLook.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

namespace {

// Pages on whose stack nobody may swipe back; known by name so this base
// needs none of the booking flows.
constexpr const char *kSwipeBackBlockers[] = {
    "Train_ReservationSuccessViewController",
    "AP_FillInTheOrderTableViewController",
    "AP_MakeSureTheOrder",
};

bool isBlocker(const platform::ViewController *page)
{
    for (const char *name : kSwipeBackBlockers)
        if (page->inherits(name))
            return true;
    return false;
}

} // namespace

NoNavViewController::NoNavViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

bool NoNavViewController::stackRefusesSwipeBack(const QList<platform::ViewController *> &stack)
{
    if (stack.size() < 2)
        return true;
    for (const platform::ViewController *page : stack)
        if (page && isBlocker(page))
            return true;
    return false;
}

bool NoNavViewController::gestureRecognizerShouldBegin()
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation || stackRefusesSwipeBack(navigation->viewControllers()))
        m_isRefult = true; // stays refused until the page loads again
    return !m_isRefult;
}

bool NoNavViewController::shouldAllowSwipeBack() const
{
    return const_cast<NoNavViewController *>(this)->gestureRecognizerShouldBegin();
}

void NoNavViewController::buttonOF()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void NoNavViewController::viewDidLoad()
{
    m_isRefult = false;
    ui::applyBaseLook(*this);
    auto *back = platform::BarButtonItem::withImage(QStringLiteral("ico_fanhui"), [this] { buttonOF(); });
    navigationItem().setLeftBarButtonItem(back);
}

void NoNavViewController::viewDidAppear(bool)
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(true);
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}
