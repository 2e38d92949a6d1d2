/*
 * Puts process-wide state into a known condition before a test and undoes it afterwards. SetUp
 * empties the settings and points them at the fixture's temporary directory before anything else
 * is reset, so service() and signIn() belong after it. The fake service starts only when first
 * asked for, and TearDown destroys it while the fixture still exists.
 */
#include "CoreFixture.h"

#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "net/NetworkStatus.h"
#include "net/ReachableSingleton.h"
#include "net/Reply.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Termination.h"

#include <QCoreApplication>

namespace {
// A monitor that reports only what the test tells it.
class ReachabilityDouble final : public platform::Reachability
{
public:
    explicit ReachabilityDouble(const QString &host)
        : Reachability(host)
    {
    }
};
} // namespace

void CoreFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::Settings::reset();
    platform::Settings::setDataDir(m_dir.path());
    platform::Screen::setSize(375, 667);
    platform::NotificationCenter::defaultCenter().reset();
    platform::Reachability::setFactory([](const QString &host) { return new ReachabilityDouble(host); });
    ReachableSingleton::resetShared();
    NetworkStatus::shared().reset();
    net::ReplyEvents::shared().reset();
    resetSeams();
}

// The seams the platform core and net give tests, back to the real handlers.
void CoreFixture::resetSeams()
{
    HttpRequest::setReachableCheck({});
    HttpRequest::share()->setTime(0);
    platform::Termination::setHandler({});
}

void CoreFixture::TearDown()
{
    ReachableSingleton::resetShared();
    NetworkStatus::shared().reset();
    platform::NotificationCenter::defaultCenter().reset();
    platform::Reachability::setFactory({});
    m_service.reset();
    resetSeams();
    // Without a running event loop, objects passed to deleteLater() would outlive the test, so
    // their deletion is forced here, after the service is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FakeService &CoreFixture::service()
{
    // Only the first call writes the setting; a test that changes "service" later keeps its own
    // value.
    if (!m_service) {
        m_service = std::make_unique<FakeService>();
        platform::Settings::set("service", m_service->baseUrl());
    }
    return *m_service;
}

void CoreFixture::signIn(const QString &userId, const QString &customerNumber)
{
    DataBase store;
    store.senderWithKeepCatalogue("UserID.sql", userId);
    store.senderWithKeepCatalogue("UserNumber.sql", customerNumber);
}
