#include "welcomePageView.h"

#include "CityTables.h"
#include "account/LogViewController.h"
#include "net/DataBase.h"
#include "net/ReachableSingleton.h"
#include "net/StoreLookup.h"
#include "platform/Alert.h"
#include "platform/ImageView.h"
#include "platform/LinkOpener.h"
#include "platform/MainQueue.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QUrl>
#include <QVersionNumber>

namespace {

int g_launchWaitMs = 1000;

} // namespace

welcomePageView::welcomePageView(app::CityTables &tables, QObject *parent)
    : platform::ViewController(parent)
    , m_tables(&tables)
{
}

void welcomePageView::setLaunchWait(int ms)
{
    g_launchWaitMs = ms;
}

void welcomePageView::viewDidLoad()
{
    isNetWorkStatus = true;
    platform::NotificationCenter::defaultCenter().addObserver(
        this, ReachableSingleton::ChangedNotification, [this](const platform::Notification &note) { changed(note); });

    m_background = new platform::ImageView(view());
    // Sized first, so that the launch image is scaled once, to the page, if at all.
    layout(platform::Screen::width(), platform::Screen::height());
    // The page never shows the bar: hidden before the window first shows, it is
    // neither laid out nor styled for the first frame.
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);

    // The pause runs on a timer: the page shows and the event loop keeps turning.
    platform::MainQueue::after(g_launchWaitMs, this, [this] { afterLaunchWait(); });
}

void welcomePageView::viewWillAppear(bool animated)
{
    // Drawn as the page comes on screen, before its first frame: the window
    // appears without waiting for a page-sized picture to be rendered.
    if (m_background->imageName().isEmpty())
        m_background->setImageNamed(QStringLiteral("LaunchImage"));
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void welcomePageView::layout(int width, int height)
{
    m_background->setGeometry(0, 0, width, height);
}

void welcomePageView::afterLaunchWait()
{
    Postpath(net::StoreLookup::address(platform::Settings::value(QStringLiteral("storeId"))));
    m_tables->keepCityData();
}

void welcomePageView::Postpath(const QString &path)
{
    net::StoreLookup::post(path, this, [this](const QVariantMap &answer) { receiveData(answer); });
}

void welcomePageView::receiveData(const QVariantMap &dic)
{
    DataBase().senderWithKeepCatalogue(QStringLiteral("AppStoreEdition.plist"), dic);
    compareVersion(dic.value(QStringLiteral("version")).toString());
}

int welcomePageView::compareVersions(const QString &mine, const QString &published)
{
    qsizetype mineSuffix = 0;
    qsizetype publishedSuffix = 0;
    const QVersionNumber a = QVersionNumber::fromString(mine, &mineSuffix).normalized();
    const QVersionNumber b = QVersionNumber::fromString(published, &publishedSuffix).normalized();
    if (const int byNumbers = QVersionNumber::compare(a, b))
        return byNumbers;
    return mine.mid(mineSuffix).compare(published.mid(publishedSuffix));
}

bool welcomePageView::compareVersion(const QString &version)
{
    if (version.isEmpty() || compareVersions(platform::Settings::appVersion(), version) >= 0) {
        goOn();
        return false;
    }
    platform::MainQueue::async(this, [this] { offerDownload(); });
    return true;
}

void welcomePageView::offerDownload()
{
    QPointer<welcomePageView> self(this);
    platform::Alert::show(QStringLiteral("软件有新版本，是否下载"), QString(),
                          {QStringLiteral("取消"), QStringLiteral("确定")}, [self](int index) {
                              if (!self)
                                  return;
                              if (index == 1) {
                                  platform::LinkOpener::open(
                                      QUrl(platform::Settings::value(QStringLiteral("storePage"))));
                                  return;
                              }
                              self->goOn();
                          });
}

void welcomePageView::goOn()
{
    LogVC();
    // The domestic cities are asked for once, with the look-up (a
    // reconnection's too). A look-up repeated after a reconnection goes on
    // again: no table still on its way is asked for twice.
    using Repeat = app::CityTables::Repeat;
    const Repeat repeat = m_wentOn ? Repeat::UnlessUnderWay : Repeat::Always;
    m_wentOn = true;
    m_tables->hotelCity_Name(repeat);
    m_tables->trainCityrequest(repeat);
    m_tables->internationalRquest(repeat);
    m_tables->HotCityInternationalRquest(repeat);
    m_tables->domesticRquest(repeat);
}

void welcomePageView::LogVC()
{
    platform::NavigationController *navigation = navigationController();
    // A repeated look-up (after a reconnection) finds the login page already shown.
    if (!navigation || navigation->topViewController() != this)
        return;
    navigation->pushViewController(new LogViewController, true);
}

void welcomePageView::changed(const platform::Notification &)
{
    if (!ReachableSingleton::sharedInstance()->isConnected()) {
        isNetWorkStatus = false;
        return;
    }
    if (isNetWorkStatus)
        return;
    Postpath(net::StoreLookup::address(platform::Settings::value(QStringLiteral("storeId2"))));
    m_tables->keepCityData(app::CityTables::Repeat::UnlessUnderWay);
    isNetWorkStatus = true;
}
