/*
 * Applies the base look on loading, and before each appearance hides the tab bar and shows the
 * navigation bar. Either controller may be null, in which case its step is skipped.
 */
#include "NoLeftSlidViewController.h"

#include "BaseLook.h"

#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

NoLeftSlidViewController::NoLeftSlidViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

void NoLeftSlidViewController::buttonOF()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void NoLeftSlidViewController::viewDidLoad()
{
    ui::applyBaseLook(*this);
}

void NoLeftSlidViewController::viewWillAppear(bool)
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(true);
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}
