#include "welcomePageView.h"

#include "IntTicketCityModel.h"
#include "account/LogViewController.h"
#include "net/CodeModel.h"
#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "net/ReachableSingleton.h"
#include "platform/Alert.h"
#include "platform/Documents.h"
#include "platform/ImageView.h"
#include "platform/MainQueue.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVersionNumber>

namespace {

constexpr int LookupTimeoutMs = 10000;
int g_launchWaitMs = 1000;
std::function<void(const QUrl &)> g_storePageOpener;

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

// The list under "RET", when the reply has one.
std::optional<QJsonArray> replyList(const QJsonObject &reply, const QString &key)
{
    const QJsonValue list = reply.value(QLatin1String("RET")).toObject().value(key);
    if (!list.isArray())
        return std::nullopt;
    return list.toArray();
}

// Sends one city request; onReply runs only when a reply arrived.
void requestTable(QObject *context, Endpoint endpoint, const QJsonObject &envelope,
                  std::function<void(const QJsonObject &)> onReply)
{
    HttpRequest::share()->sendRequestWithUrlNSString(
        endpointUrl(endpoint), envelope, context,
        [onReply = std::move(onReply)](std::optional<QJsonObject> dic, std::optional<QJsonObject>,
                                       std::optional<RequestError>) {
            if (dic)
                onReply(*dic);
        });
}

void storeList(const QString &file, const QJsonArray &list)
{
    DataBase().senderWithKeepCatalogue(file, plistValue(list));
}

} // namespace

welcomePageView::welcomePageView(QObject *parent)
    : platform::ViewController(parent)
{
}

void welcomePageView::setStorePageOpener(std::function<void(const QUrl &)> opener)
{
    g_storePageOpener = std::move(opener);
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
    m_background->setImageNamed(QStringLiteral("LaunchImage"));
    layout(platform::Screen::width(), platform::Screen::height());

    // The pause runs on a timer: the page shows and the event loop keeps turning.
    platform::MainQueue::after(g_launchWaitMs, this, [this] { afterLaunchWait(); });
}

void welcomePageView::viewWillAppear(bool animated)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void welcomePageView::layout(int width, int height)
{
    m_background->setGeometry(0, 0, width, height);
}

void welcomePageView::afterLaunchWait()
{
    Postpath(lookupAddress(platform::Settings::value(QStringLiteral("storeId"))));
    keepCityData();
}

QString welcomePageView::lookupAddress(const QString &storeId)
{
    return platform::Settings::value(QStringLiteral("storeLookup")) + QStringLiteral("?id=") + storeId;
}

void welcomePageView::Postpath(const QString &path)
{
    if (!m_lookup)
        m_lookup = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(path)};
    request.setTransferTimeout(LookupTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_lookup->post(request, QByteArray());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        const QByteArray data = answered ? reply->readAll() : QByteArray();
        receiveData(lookupAnswer(data.isEmpty() ? std::nullopt : std::optional(data)));
    });
}

QVariantMap welcomePageView::lookupAnswer(const std::optional<QByteArray> &data)
{
    const QVariantMap unknown{{QStringLiteral("status"), QStringLiteral("-1")}};
    if (!data)
        return unknown;
    const QJsonObject answer = QJsonDocument::fromJson(*data).object();
    if (net::integerOf(answer.value(QLatin1String("resultCount"))) < 1)
        return unknown;
    const QJsonObject first = answer.value(QLatin1String("results")).toArray().at(0).toObject();
    return {{QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("version"), net::textOf(first.value(QLatin1String("version")))}};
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
                                  const QUrl page(platform::Settings::value(QStringLiteral("storePage")));
                                  if (g_storePageOpener)
                                      g_storePageOpener(page);
                                  else
                                      QDesktopServices::openUrl(page);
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
    const QJsonObject envelope = CodeModel(QStringLiteral("Get_City"), {{QStringLiteral("DATA"), QStringLiteral("1")}})
                                     .toDictionary();
    requestTable(this, Endpoint::General, envelope, [this](const QJsonObject &reply) {
        const auto list = replyList(reply, QStringLiteral("Sys_CityList"));
        if (!list)
            return;
        CityArrayData = plistValue(*list).toList();
        keepCity();
    });
}

void welcomePageView::keepCity()
{
    platform::Documents::writePropertyList(QStringLiteral("CityData.sql"), CityArrayData);
}

void welcomePageView::hotelCity_Name()
{
    requestTable(this, Endpoint::Hotel, CodeModel::signedIn(QStringLiteral("Hotel_City")).toDictionary(),
                 [](const QJsonObject &reply) {
                     if (const auto list = replyList(reply, QStringLiteral("SYS_HOTEL_GEOLIST")))
                         storeList(QStringLiteral("HotelCity_Name.plist"), *list);
                 });
}

void welcomePageView::trainCityrequest()
{
    // The train service takes empty texts for both, not a dictionary.
    const QJsonObject envelope{{QStringLiteral("Right_ID"), QString()},
                               {QStringLiteral("FunName"), QStringLiteral("Tarin_City")},
                               {QStringLiteral("Params"), QString()}};
    requestTable(this, Endpoint::Train, envelope, [](const QJsonObject &reply) {
        if (const auto list = replyList(reply, QStringLiteral("Sys_Tarin_City")))
            storeList(QStringLiteral("TrainCity_Data.sql"), *list);
    });
}

void welcomePageView::internationalRquest()
{
    requestInternationalTable(QStringLiteral("International_City"), QStringLiteral("internationalCity.plist"));
}

void welcomePageView::HotCityInternationalRquest()
{
    requestInternationalTable(QStringLiteral("InternationalTicket_GJ_Base_City"), QStringLiteral("HotInternational.plist"));
}

void welcomePageView::domesticRquest()
{
    requestInternationalTable(QStringLiteral("InternationalTicket_GN_Base_City"), QStringLiteral("Hotdomestic.plist"));
}

void welcomePageView::requestInternationalTable(const QString &funName, const QString &file)
{
    requestTable(this, Endpoint::International, CodeModel::signedIn(funName).toDictionary(),
                 [file](const QJsonObject &reply) {
                     const auto list = replyList(reply, QStringLiteral("Sys_City"));
                     if (!list)
                         return;
                     QJsonArray cities;
                     for (const IntTicketCityModel &city : net::recordsFrom<IntTicketCityModel>(*list))
                         cities.append(net::dictionaryFrom(city));
                     storeList(file, cities);
                 });
}

void welcomePageView::changed(const platform::Notification &)
{
    if (!ReachableSingleton::sharedInstance()->isConnected()) {
        isNetWorkStatus = false;
        return;
    }
    if (isNetWorkStatus)
        return;
    Postpath(lookupAddress(platform::Settings::value(QStringLiteral("storeId2"))));
    keepCityData();
    isNetWorkStatus = true;
}
