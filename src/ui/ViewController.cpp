#include "ViewController.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

namespace {
std::function<void()> g_openSideMenu;
}

ViewController::ViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

void ViewController::setSideMenuOpener(std::function<void()> opener)
{
    g_openSideMenu = std::move(opener);
}

void ViewController::openLView()
{
    if (g_openSideMenu)
        g_openSideMenu();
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

void ViewController::viewWillAppear(bool)
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(false);
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}
