#pragma once

#include "platform/ViewController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace platform {
class ImageView;
struct Notification;
}

// The first screen: the launch picture, the store's version check, then
// the login page while the six city tables download into Documents.
class welcomePageView : public platform::ViewController
{
    Q_OBJECT
public:
    explicit welcomePageView(QObject *parent = nullptr);

    // The domestic cities of the last "Get_City" reply.
    QVariantList CityArrayData;
    bool isNetWorkStatus = false;

    void Postpath(const QString &path);
    void receiveData(const QVariantMap &dic);
    // True when the download was offered, false when the page went on.
    bool compareVersion(const QString &version);
    void LogVC();

    void keepCityData();
    void keepCity();
    void hotelCity_Name();
    void trainCityrequest();
    void internationalRquest();
    void HotCityInternationalRquest();
    void domesticRquest();

    void changed(const platform::Notification &note);

    // Numeric: digit runs compare as numbers, trailing zero parts don't count.
    // Negative, zero or positive as mine is older, the same or newer.
    static int compareVersions(const QString &mine, const QString &published);
    // The pause before the look-up; tests shorten it.
    static void setLaunchWait(int ms);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void afterLaunchWait();
    void goOn();
    void offerDownload();
    void layout(int width, int height);

    platform::ImageView *m_background = nullptr;
};
