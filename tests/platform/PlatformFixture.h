/*
 * Shared scaffolding for tests that drive controllers and windows. The fixture's setup turns
 * animations off, fixes the screen size and shows a fresh key window, so that a test can check
 * results straight after a call. Controllers made through it append each lifecycle hook to the
 * fixture's log, which lets a test compare the order of hooks across several controllers as one
 * list. Teardown clears alerts, destroys the window and then drains queued work.
 */
#pragma once

#include "support/TestHelpers.h"

#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/Screen.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace platform::testing {

// Logs its lifecycle as "name:hook" lines into a shared list.
class RecordingController : public ViewController
{
public:
    RecordingController(const QString &name, QStringList *log)
        : m_name(name)
        , m_log(log)
    {
        setObjectName(name);
    }

    ~RecordingController() override
    {
        // Called from the destructor body, while the name and the other members can still be read.
        if (onDestroyed)
            onDestroyed(this);
    }

    bool shouldAllowSwipeBack() const override { return allowSwipeBack; }

    int loadCount = 0;
    bool allowSwipeBack = true;
    std::function<void(RecordingController *)> onDestroyed;

protected:
    void viewDidLoad() override
    {
        ++loadCount;
        record("didLoad");
    }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

private:
    void record(const char *hook)
    {
        // The list is borrowed, and a null one switches logging off.
        if (m_log)
            m_log->append(m_name + QLatin1Char(':') + QLatin1String(hook));
    }

    QString m_name;
    QStringList *m_log;
};

// Runs what was queued, then what was scheduled for deletion meanwhile.
inline void runDeferred()
{
    // Two rounds, because handling events or deleting objects in the first can queue more of
    // either. processEvents() leaves deferred deletions alone outside an event loop, so they are
    // sent by hand.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Instant animations, a default-sized key window, and no alerts left over.
class PlatformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Animations::setEnabled(false);
        Screen::setSize(Screen::DefaultWidth, Screen::DefaultHeight);
        window = std::make_unique<Window>();
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        Alert::setObserver({});
        Alert::dismissAll();
        window.reset();
        runDeferred();
    }

    RecordingController *controller(const QString &name) { return new RecordingController(name, &log); }

    // Declared before the window, so it is destroyed after it.
    QStringList log;
    std::unique_ptr<Window> window;
};

} // namespace platform::testing
