/*
 * Gives a tab's root screen its menu button when it loads and brings the tab and navigation bars
 * back when it appears.
 */
#include "ViewController.h"

#include "AppRoutes.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

ViewController::ViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

void ViewController::openLView()
{
    // The opener is a replaceable function; while none is set, the button does nothing.
    if (const auto open = ui::AppRoutes::shared().openSideMenu)
        open();
}

void ViewController::examination(const QString &title, const QString &message)
{
    platform::Alert::show(title, message, {QStringLiteral("确定")});
}

void ViewController::viewDidLoad()
{
    auto *menu = platform::BarButtonItem::withImage(QStringLiteral("ico_catalog-0"), [this] { openLView(); });
    navigationItem().setLeftBarButtonItem(menu);
}

// Done at each appearance rather than once at load, so bars hidden in between come back.
void ViewController::viewWillAppear(bool)
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(false);
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}
