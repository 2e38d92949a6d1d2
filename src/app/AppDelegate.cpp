#include "AppDelegate.h"

#include "net/NetworkStatus.h"
#include "platform/NavigationController.h"
#include "platform/Settings.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
AppDelegate *g_shared = nullptr;

// Until the launch page lands: a plain first screen with the app's name.
class FirstScreen : public platform::ViewController
{
protected:
    void viewDidLoad() override
    {
        setTitle(platform::Settings::value("appName"));
        auto *layout = new QVBoxLayout(view());
        auto *label = new QLabel(platform::Settings::value("appName"), view());
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
};
} // namespace

AppDelegate *AppDelegate::shared()
{
    return g_shared;
}

AppDelegate::AppDelegate()
{
    g_shared = this;
}

AppDelegate::~AppDelegate()
{
    if (g_shared == this)
        g_shared = nullptr;
}

void AppDelegate::didFinishLaunching()
{
    m_window = std::make_unique<platform::Window>();
    m_window->setRootViewController(new platform::NavigationController(new FirstScreen));
    NetworkStatus::shared().setIsReachable(true);
    m_window->makeKeyAndVisible();

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            didBecomeActive();
    });
    didBecomeActive();
}

void AppDelegate::didBecomeActive()
{
    NetworkStatus::shared().becomeActive();
}
