/*
 * Builds and takes down the surroundings of a screen test. SetUp puts the secure store and the web
 * view factory in place before it creates the window, and TearDown destroys the window before it
 * removes them, so pages do not outlive what they use. The base fixture encloses both: it is set
 * up first and torn down last.
 */
#include "ScreenTest.h"

#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"
#include "platform/WebView.h"
#include "ui/AppRoutes.h"

#include <QJsonValue>

void ScreenTest::SetUp()
{
    AppFixture::SetUp();
    auto store = std::make_unique<platform::MemorySecureStore>();
    // Taken before the move, which leaves store null.
    secrets = store.get();
    platform::SecureStore::setShared(std::move(store));
    // bench/walk-memory --web-engine walks with the app's own web engine, to
    // measure what the engine costs; every other run takes the double.
    if (qEnvironmentVariableIsEmpty("CORPTRAVEL_TEST_WEB_ENGINE"))
        platform::WebView::setFactory([](QWidget *parent) { return new platform::WebView(parent); });
    window = std::make_unique<platform::Window>();
    window->makeKeyAndVisible();
}

void ScreenTest::TearDown()
{
    window.reset();
    // Makes topPage() and stackDepth() report no stack instead of reading the old controller.
    navigation = nullptr;
    platform::WebView::setFactory({});
    platform::SecureStore::setShared(nullptr);
    AppFixture::TearDown();
}

platform::ViewController *ScreenTest::topPage() const
{
    return navigation ? navigation->topViewController() : nullptr;
}

int ScreenTest::stackDepth() const
{
    return navigation ? int(navigation->viewControllers().size()) : 0;
}

QString ScreenTest::nextAlertTitle(int timeoutMs)
{
    // The outcome of the wait is not needed: after a timeout the alert is asked for again and
    // gives an empty title.
    testing_support::waitUntil([] { return testing_support::lastAlert() != nullptr; }, timeoutMs);
    return testing_support::lastAlert() ? testing_support::lastAlert()->title() : QString();
}

QString ScreenTest::nextAlertMessage(int timeoutMs)
{
    testing_support::waitUntil([] { return testing_support::lastAlert() != nullptr; }, timeoutMs);
    return testing_support::lastAlert() ? testing_support::lastAlert()->message() : QString();
}
