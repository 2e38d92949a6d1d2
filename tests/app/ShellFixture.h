#pragma once

#include "support/ScreenTest.h"

#include "app/AppDelegate.h"
#include "app/CrashCatcher.h"
#include "app/welcomePageView.h"
#include "platform/Alert.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/Location.h"
#include "platform/NavigationController.h"
#include "platform/Settings.h"
#include "platform/Termination.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QUrl>
#include <memory>

// The app shell as the process entry starts it, in its own window, with
// every outside effect (store page, desktop notifications, quitting,
// locating) recorded instead.
class ShellFixture : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        welcomePageView::setLaunchWait(0);
        platform::LinkOpener::setHandler([this](const QUrl &url) { openedPages << url; });
        platform::Termination::setHandler([this](int) { ++quits; });
        platform::Location::setLocationServicesEnabled(true);
        platform::Location::setSourceFactory([](QObject *) { return nullptr; });
        notifications().reset();
        notifications().setDesktopPresenter([](const platform::LocalNotification &) {});
    }

    void TearDown() override
    {
        delegate.reset();
        notifications().reset();
        platform::Location::setSourceFactory({});
        platform::Location::setGeocoder({});
        platform::LinkOpener::setHandler({});
        welcomePageView::setLaunchWait(1000);
        ScreenTest::TearDown();
    }

    static platform::LocalNotifications &notifications() { return platform::LocalNotifications::shared(); }

    // The store look-up served by the fake service with this published version.
    void publishVersion(const QString &version)
    {
        const QByteArray answer = QByteArrayLiteral(R"({"resultCount":1,"results":[{"version":")") + version.toUtf8()
            + QByteArrayLiteral(R"("}]})");
        service().serveFile("/lookup", answer, "application/json");
        platform::Settings::set("storeLookup", service().baseUrl() + "/lookup");
    }

    // The app brings its own key window in place of the test's.
    AppDelegate &launch()
    {
        window.reset();
        delegate = std::make_unique<AppDelegate>();
        delegate->application(qGuiApp, QVariantMap());
        return *delegate;
    }

    platform::NavigationController *launchStack() const
    {
        return qobject_cast<platform::NavigationController *>(delegate->window()->rootViewController());
    }

    std::unique_ptr<AppDelegate> delegate;
    QList<QUrl> openedPages;
    int quits = 0;
};
