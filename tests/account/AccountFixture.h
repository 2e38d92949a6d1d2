#pragma once

#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include "platform/Alert.h"
#include "platform/MemorySecureStore.h"
#include "platform/NavigationController.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The app fixture with a key window, the secure store in memory and web
// views that only record what they are asked to show.
class AccountTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        auto store = std::make_unique<platform::MemorySecureStore>();
        secrets = store.get();
        platform::SecureStore::setShared(std::move(store));
        platform::WebView::setFactory([](QWidget *parent) { return new platform::WebView(parent); });
        window = std::make_unique<platform::Window>();
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        window.reset();
        platform::WebView::setFactory({});
        platform::SecureStore::setShared(nullptr);
        AppFixture::TearDown();
    }

    // Shows the page as the root of a new navigation stack and returns it.
    template <class Page>
    Page *showInNavigation(Page *page)
    {
        navigation = new platform::NavigationController(page);
        window->setRootViewController(navigation);
        page->view();
        return page;
    }

    template <class Page>
    Page *pushOnNavigation(Page *page)
    {
        navigation->pushViewController(page, false);
        return page;
    }

    platform::ViewController *topPage() const { return navigation ? navigation->topViewController() : nullptr; }

    // The one-button alerts come a turn of the event loop later.
    static QString nextAlertTitle()
    {
        testing_support::waitUntil([] { return testing_support::lastAlert() != nullptr; }, 2000);
        return testing_support::lastAlert() ? testing_support::lastAlert()->title() : QString();
    }

    static QJsonObject ret(const QJsonObject &ret, const QString &fag = "1", const QString &error = "")
    {
        return FakeService::reply(ret, fag, error);
    }

    platform::MemorySecureStore *secrets = nullptr;
    std::unique_ptr<platform::Window> window;
    platform::NavigationController *navigation = nullptr;
};
