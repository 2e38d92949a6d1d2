/*
 * Starts the application and owns its window, whose content changes from the launch page to the
 * main interface. application() sets up crash handling, notifications, the launch page and the
 * routes, then begins to watch the activity state. appTabar() later builds the four tab stacks and
 * the sliding menu and makes them the window's root. Returning to the foreground and receiving a
 * local notification both reset the icon badge and renumber the pending notifications.
 */
#include "AppDelegate.h"

#include "AP_HomePageViewController.h"
#include "CityTables.h"
#include "CrashCatcher.h"
#include "FirstPageFonts.h"
#include "KNSLocalNotification.h"
#include "LeftSlideViewController.h"
#include "LeftSortViewController.h"
#include "welcomePageView.h"

#include "account/AP_MyCenterViewController.h"
#include "account/LogViewController.h"
#include "net/NetworkStatus.h"
#include "orders/AP_ApprovalViewController.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "pickers/CityIndex.h"
#include "platform/Alert.h"
#include "platform/FontWarmUp.h"
#include "platform/LocalNotifications.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/Settings.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"
#include "platform/Window.h"
#include "ui/AppRoutes.h"
#include "ui/UIColorHex.h"
#include "ui/ViewController.h"

#include <QGuiApplication>
#include <QHash>

using platform::LocalNotifications;
using platform::NavigationController;

namespace {

AppDelegate *g_shared = nullptr;

const QColor WindowBackground(235, 235, 235);
const QColor LaunchBarTint(58, 178, 251);
const QColor TabBarBackground(249, 249, 249);
const QString Theme = QStringLiteral("#079ceb");

struct Tab
{
    QString rootClass;
    QString title;
    QString image;
};

// The order here is the tab index used elsewhere: the home page selects 1 for approvals and 2 for
// orders. The class name must also be a key in createRoot().
const QList<Tab> &tabs()
{
    static const QList<Tab> table{
        {QStringLiteral("AP_HomePageViewController"), QStringLiteral("首页"), QStringLiteral("home")},
        {QStringLiteral("AP_ApprovalViewController"), QStringLiteral("审批"), QStringLiteral("shenpi")},
        {QStringLiteral("AP_OfferingHelpViewController"), QStringLiteral("订单"),
         QStringLiteral("icon_button_three_normal")},
        {QStringLiteral("AP_MyCenterViewController"), QStringLiteral("我的"), QStringLiteral("wo")},
    };
    return table;
}

// Gives every root class a plain function of the same signature, so that createRoot() can keep
// them in one table.
template <class Root>
platform::ViewController *make()
{
    return new Root;
}

// The tab roots by class name.
platform::ViewController *createRoot(const QString &className)
{
    using Factory = platform::ViewController *(*)();
    static const QHash<QString, Factory> factories{
        {QStringLiteral("AP_HomePageViewController"), &make<AP_HomePageViewController>},
        {QStringLiteral("AP_ApprovalViewController"), &make<AP_ApprovalViewController>},
        {QStringLiteral("AP_OfferingHelpViewController"), &make<AP_OfferingHelpViewController>},
        {QStringLiteral("AP_MyCenterViewController"), &make<AP_MyCenterViewController>},
    };
    const Factory factory = factories.value(className);
    // A name without an entry yields a null factory, and the tab then gets an empty controller
    // instead of failing.
    return factory ? factory() : new platform::ViewController;
}

void paintBar(platform::NavigationBar *bar, const QColor &color)
{
    bar->setBarColor(color);
    bar->setColors(Qt::white, Qt::white);
}

} // namespace

AppDelegate *AppDelegate::shared()
{
    return g_shared;
}

AppDelegate::AppDelegate()
    : m_window(std::make_unique<platform::Window>())
    , m_cityTables(new app::CityTables(this))
{
    g_shared = this;
    connect(&NetworkStatus::shared(), &NetworkStatus::connectionLost, this,
            [] { platform::Alert::show(QStringLiteral("网络连接异常"), QString(), {QStringLiteral("确定")}); });
}

AppDelegate::~AppDelegate()
{
    // The receiver and the routes live in shared objects that outlast this one, so they are
    // cleared here.
    LocalNotifications::shared().setReceiver({});
    ui::AppRoutes::reset();
    // Cleared only if it still points here, so destroying an older delegate does not unset a newer
    // one.
    if (g_shared == this)
        g_shared = nullptr;
}

bool AppDelegate::application(QGuiApplication *, const QVariantMap &)
{
    installCrashCatcher();
    CrashCatcher::setReporterId(platform::Settings::value(QStringLiteral("crashReporterId")));
    auto &notifications = LocalNotifications::shared();
    notifications.setApplicationIconBadgeNumber(0);
    notifications.cancelAllLocalNotifications();
    notifications.registerUserNotificationSettings();
    showLaunchPage();
    setIsReachable(true);
    m_window->makeKeyAndVisible();
    warmUpFonts();

    // The notification service keeps the receiver, so it gets a guarded pointer that turns null
    // when the delegate is gone.
    QPointer<AppDelegate> self(this);
    notifications.setReceiver([self](const platform::LocalNotification &notification) {
        if (self)
            self->application(qGuiApp, notification);
    });
    fillRoutes();
    installRoutes();
    watchApplicationState();
    return true;
}

void AppDelegate::warmUpFonts()
{
    platform::FontWarmUp::startOnce(m_window.get(), app::firstPageTexts() + app::listPageTexts(),
                                    app::firstPagePictures());
}

void AppDelegate::installCrashCatcher()
{
    QPointer<AppDelegate> self(this);
    // The callback handed to the crash catcher calls appTabar(), which replaces the window's
    // content with a newly built main interface.
    CrashCatcher::install({QStringLiteral("温馨提示"), QStringLiteral("抱歉，程序出现了异常，请联系我们"), [self] {
                               if (self)
                                   self->appTabar();
                           }});
}

void AppDelegate::showLaunchPage()
{
    auto *navigation = new NavigationController(new welcomePageView(*m_cityTables));
    paintBar(navigation->navigationBar(), LaunchBarTint);
    m_window->setRootViewController(navigation);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, WindowBackground);
    m_window->setPalette(palette);
}

// The platform reports activity as it sees it; a launch counts as becoming
// active once, and every later return to the foreground counts again.
void AppDelegate::watchApplicationState()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Any state other than active clears the flag, so only the next change to active runs
        // applicationDidBecomeActive(); repeated active reports are ignored.
        if (state != Qt::ApplicationActive) {
            m_active = false;
            return;
        }
        if (!m_active)
            applicationDidBecomeActive(qGuiApp);
    });
    // The application may have become active before the connection was made, and no signal would
    // come for that. The flag keeps this call and the signal from both counting the launch.
    if (!m_active)
        applicationDidBecomeActive(qGuiApp);
}

void AppDelegate::applicationDidBecomeActive(QGuiApplication *)
{
    m_active = true;
    NetworkStatus::shared().becomeActive();
    resetBadgeAndRenumber();
}

void AppDelegate::application(QGuiApplication *, const platform::LocalNotification &notification)
{
    platform::Alert::show(QStringLiteral("接收到本地通知"), notification.alertBody, {QStringLiteral("确定")});
    resetBadgeAndRenumber();
}

void AppDelegate::resetBadgeAndRenumber()
{
    LocalNotifications::shared().setApplicationIconBadgeNumber(0);
    KNSLocalNotification::renumberPending();
}

bool AppDelegate::isReachable() const
{
    return NetworkStatus::shared().isReachable();
}

void AppDelegate::setIsReachable(bool reachable)
{
    NetworkStatus::shared().setIsReachable(reachable);
}

// Builds the main interface from scratch on each call: one navigation stack per tab, then the
// menu, then the slide controller holding both. Earlier controllers are not reused.
void AppDelegate::appTabar()
{
    QList<platform::ViewController *> stacks;
    for (const Tab &tab : tabs())
        stacks << new NavigationController(createRoot(tab.rootClass));

    auto *tabBarController = new platform::TabBarController;
    m_rootViewController = tabBarController;
    tabBarController->setViewControllers(stacks);
    for (qsizetype i = 0; i < stacks.size(); ++i) {
        platform::TabBarItem &item = stacks[i]->tabBarItem();
        item.setTitle(tabs()[i].title);
        item.setImageName(tabs()[i].image);
        // The selected picture is looked up by the tab's title, so the first tab asks for "home"
        // normally and "首页" when selected. Changing a title therefore also changes which picture
        // is asked for.
        item.setSelectedImageName(tabs()[i].title);
    }
    tabBarController->setSelectedIndex(0);

    auto *menu = new NavigationController(new LeftSortViewController);
    m_leftSlideVC = new LeftSlideViewController(menu, tabBarController);
    // Needs m_rootViewController and its stacks in place, because it colours the bars it finds
    // there.
    setBarColor();
    m_window->setRootViewController(m_leftSlideVC);
    // Every city picker opens from here: have its tables indexed before the first one.
    CityIndex::prepareTables();
}

void AppDelegate::setBarColor()
{
    // Without a main interface there are no bars to colour, and the window palette is left alone
    // too.
    if (!m_rootViewController)
        return;
    platform::TabBar *bar = m_rootViewController->tabBar();
    bar->setSelectedTintColor(ui::colorWithHexString(Theme));
    bar->setBarColor(TabBarBackground);
    // Only the tab stacks are visited; the menu's navigation bar is not among them and keeps its
    // own colours.
    for (platform::ViewController *stack : m_rootViewController->viewControllers()) {
        if (auto *navigation = qobject_cast<NavigationController *>(stack))
            paintBar(navigation->navigationBar(), ui::colorWithHexString(Theme));
    }
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, WindowBackground);
    m_window->setPalette(palette);
}

void AppDelegate::openLfVC()
{
    // The launch page has no side menu, so the call does nothing until appTabar() has created one.
    if (m_leftSlideVC)
        m_leftSlideVC->openLeftView();
}

void AppDelegate::closeLfVc()
{
    if (m_leftSlideVC)
        m_leftSlideVC->closeLeftView();
}
