#pragma once

#include "LeftSlideViewController.h"
#include "platform/TabBarController.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>

class QGuiApplication;

namespace app {
class CityTables;
}

namespace platform {
class Window;
struct LocalNotification;
}

// The application's delegate: launch, becoming active, local notifications
// while running, and the main interface built after login.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static AppDelegate *shared();
    // Fills the jumps between subsystems (ui::AppRoutes); the routes are
    // kept apart from the delegate's life cycle, in AppDelegateRoutes.cpp.
    static void installRoutes();
    // The pages the order and approval lists open.
    static void fillOrderRoutes();

    AppDelegate();
    ~AppDelegate() override;

    // Launch: the crash catcher, a clean badge and notification list, the
    // launch page as the window's root, the reachable flag, the window shown.
    bool application(QGuiApplication *application, const QVariantMap &launchOptions);
    // What the first pages draw with set up in idle time once the window
    // has drawn its first frame (launch does it; once per process).
    void warmUpFonts();
    // A local notification delivered while the app runs.
    void application(QGuiApplication *application, const platform::LocalNotification &notification);
    void applicationDidBecomeActive(QGuiApplication *application);

    bool isReachable() const;
    void setIsReachable(bool reachable);

    // The main interface: four tabs inside the side-menu container.
    void appTabar();
    void setBarColor();
    void openLfVC();
    void closeLfVc();

    platform::Window *window() const { return m_window.get(); }
    platform::TabBarController *rootViewController() const { return m_rootViewController; }
    LeftSlideViewController *LeftSlideVC() const { return m_leftSlideVC; }

private:
    void installCrashCatcher();
    // The routes that lead back into this delegate (side menu, main interface).
    void fillRoutes();
    void watchApplicationState();
    void showLaunchPage();
    void resetBadgeAndRenumber();

    std::unique_ptr<platform::Window> m_window;
    // Asked for by the launch page, kept whichever page shows when they come.
    app::CityTables *m_cityTables;
    QPointer<platform::TabBarController> m_rootViewController;
    QPointer<LeftSlideViewController> m_leftSlideVC;
    bool m_active = false;
};
