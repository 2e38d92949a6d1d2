#pragma once

#include "AppFixture.h"
#include "TestHelpers.h"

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

// The one base of screen tests: the app fixture (private Documents and
// preferences, 375 × 667, no animations, the fake service on demand) with a
// key window, a navigation stack, the secure store in memory, web views that
// only record what they are asked to show, and every route between
// subsystems empty.
class ScreenTest : public AppFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the page as the root of a new navigation stack and loads its view.
    template <class Page>
    Page *show(Page *page)
    {
        navigation = new platform::NavigationController(page);
        window->setRootViewController(navigation);
        page->view();
        QCoreApplication::processEvents();
        return page;
    }

    // Pushes the page on the current stack, without animation.
    template <class Page>
    Page *push(Page *page)
    {
        navigation->pushViewController(page, false);
        QCoreApplication::processEvents();
        return page;
    }

    platform::ViewController *topPage() const;
    template <class Page>
    Page *topPageAs() const
    {
        return qobject_cast<Page *>(topPage());
    }
    int stackDepth() const;
    // Waits until the top page is of this kind; null when it never is.
    template <class Page>
    Page *waitForTop(int timeoutMs = 5000)
    {
        testing_support::waitUntil([this] { return topPageAs<Page>() != nullptr; }, timeoutMs);
        return topPageAs<Page>();
    }

    // The alert that is showing (waiting a little for one to come); empty without one.
    static QString nextAlertTitle(int timeoutMs = 2000);
    static QString nextAlertMessage(int timeoutMs = 2000);
    // "title|message" of the alert showing now, without waiting.
    static QString alertText() { return testing_support::lastAlertText(); }

    // Waits for `count` more replies of the operation after running action.
    static bool waitForReplies(const QString &funName, const std::function<void()> &action = {}, int count = 1)
    {
        return testing_support::waitForReplies(funName, action, count);
    }

    // A reply of the service: {"FAG": fag, "Error": error, "RET": ret}; "RET" is
    // an object unless given otherwise (ret({}) sends an empty object).
    template <class Ret = QJsonObject>
    static QJsonObject ret(const Ret &ret, const QString &fag = "1", const QString &error = "")
    {
        return {{"FAG", fag}, {"Error", error}, {"RET", QJsonValue(ret)}};
    }

    platform::MemorySecureStore *secrets = nullptr;
    std::unique_ptr<platform::Window> window;
    platform::NavigationController *navigation = nullptr;
};
