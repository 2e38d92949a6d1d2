#include "welcomePageView.h"

#include "AppOperations.h"
#include "AppReaders.h"
#include "IntTicketCityModel.h"
#include "account/LogViewController.h"
#include "net/DataBase.h"
#include "net/ReachableSingleton.h"
#include "net/StoreLookup.h"
#include "pickers/CityIndex.h"
#include "platform/Alert.h"
#include "platform/Documents.h"
#include "platform/ImageView.h"
#include "platform/LinkOpener.h"
#include "platform/MainQueue.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

#include <QVersionNumber>

namespace {

int g_launchWaitMs = 1000;

// A property list holds no null: the service's nulls become empty texts,
// so one null does not cost the whole table.
QVariant plistValue(const QJsonValue &value)
{
    if (value.isNull())
        return QString();
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue &item : value.toArray())
            list << plistValue(item);
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), plistValue(it.value()));
        return map;
    }
    return value.toVariant();
}

// The list under key in the reply's payload, when it came with one.
void storeList(const QString &file, const QJsonArray &list)
{
    DataBase().senderWithKeepCatalogue(file, plistValue(list));
    CityIndex::prepareTables(); // a new table is indexed before a picker needs it
}

// An international table keeps ten keys of each city.
net::ReplyHandler internationalTable(const QString &file)
{
    return [file](const net::Reply &reply) {
        const auto table = app::readInternationalCities(reply);
        if (!table.succeeded())
            return;
        QJsonArray cities;
        for (const IntTicketCityModel &city : net::recordsFrom<IntTicketCityModel>(table.data))
            cities.append(net::dictionaryFrom(city));
        storeList(file, cities);
    };
}

} // namespace

welcomePageView::welcomePageView(QObject *parent)
    : platform::ViewController(parent)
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
    keepCityData();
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
    keepCityData();
    hotelCity_Name();
    trainCityrequest();
    internationalRquest();
    HotCityInternationalRquest();
    domesticRquest();
}

void welcomePageView::LogVC()
{
    platform::NavigationController *navigation = navigationController();
    // A repeated look-up (after a reconnection) finds the login page already shown.
    if (!navigation || navigation->topViewController() != this)
        return;
    navigation->pushViewController(new LogViewController, true);
}

void welcomePageView::keepCityData()
{
    app::domesticCities(this, [this](const net::Reply &reply) {
        const auto table = app::readDomesticCities(reply);
        if (!table.succeeded())
            return;
        CityArrayData = plistValue(table.data).toList();
        keepCity();
    });
}

void welcomePageView::keepCity()
{
    platform::Documents::writePropertyList(QStringLiteral("CityData.sql"), CityArrayData);
    CityIndex::prepareTables();
}

void welcomePageView::hotelCity_Name()
{
    app::hotelCities(this, [](const net::Reply &reply) {
        if (const auto table = app::readHotelCities(reply); table.succeeded())
            storeList(QStringLiteral("HotelCity_Name.plist"), table.data);
    });
}

void welcomePageView::trainCityrequest()
{
    app::trainStations(this, [](const net::Reply &reply) {
        if (const auto table = app::readTrainStations(reply); table.succeeded())
            storeList(QStringLiteral("TrainCity_Data.sql"), table.data);
    });
}

void welcomePageView::internationalRquest()
{
    app::internationalCities(this, internationalTable(QStringLiteral("internationalCity.plist")));
}

void welcomePageView::HotCityInternationalRquest()
{
    app::hotInternationalCities(this, internationalTable(QStringLiteral("HotInternational.plist")));
}

void welcomePageView::domesticRquest()
{
    app::hotDomesticCities(this, internationalTable(QStringLiteral("Hotdomestic.plist")));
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
    keepCityData();
    isNetWorkStatus = true;
}
