#include "AppFixture.h"

#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "net/NetworkStatus.h"
#include "net/ReachableSingleton.h"
#include "net/Reply.h"
#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/Dialler.h"
#include "platform/LinkOpener.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Termination.h"
#include "ui/AppRoutes.h"
#include "ui/OrderSegmentIndex.h"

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

void AppFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::Settings::reset();
    platform::Settings::setDataDir(m_dir.path());
    platform::Screen::setSize(375, 667);
    platform::Animations::setEnabled(false);
    platform::Alert::dismissAll();
    platform::NotificationCenter::defaultCenter().reset();
    platform::Reachability::setFactory([](const QString &host) { return new ReachabilityDouble(host); });
    ReachableSingleton::resetShared();
    NetworkStatus::shared().reset();
    net::ReplyEvents::shared().reset();
    resetSeams();
}

// The routes between subsystems, and the seams the platform and net layers
// give tests (their handlers back to the real ones), in one place.
void AppFixture::resetSeams()
{
    ui::AppRoutes::reset();
    ui::setOrderSegmentIndex(0);
    HttpRequest::setReachableCheck({});
    HttpRequest::share()->setTime(0);
    platform::Termination::setHandler({});
    platform::LinkOpener::setHandler({});
    platform::Dialler::setHandler({});
}

void AppFixture::TearDown()
{
    platform::Alert::dismissAll();
    ReachableSingleton::resetShared();
    NetworkStatus::shared().reset();
    platform::NotificationCenter::defaultCenter().reset();
    platform::Reachability::setFactory({});
    m_service.reset();
    resetSeams();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FakeService &AppFixture::service()
{
    if (!m_service) {
        m_service = std::make_unique<FakeService>();
        platform::Settings::set("service", m_service->baseUrl());
    }
    return *m_service;
}

void AppFixture::signIn(const QString &userId, const QString &customerNumber)
{
    DataBase store;
    store.senderWithKeepCatalogue("UserID.sql", userId);
    store.senderWithKeepCatalogue("UserNumber.sql", customerNumber);
}
