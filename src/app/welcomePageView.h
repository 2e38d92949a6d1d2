#pragma once

#include "platform/ViewController.h"

#include <QVariantMap>

namespace app {
class CityTables;
}

namespace platform {
class ImageView;
struct Notification;
}

// The first screen: the launch picture, the store's version check, then
// the login page while the six city tables download into Documents. The
// tables are the application's: their requests outlive the page.
class welcomePageView : public platform::ViewController
{
    Q_OBJECT
public:
    explicit welcomePageView(app::CityTables &tables, QObject *parent = nullptr);

    bool isNetWorkStatus = false;

    void Postpath(const QString &path);
    void receiveData(const QVariantMap &dic);
    // True when the download was offered, false when the page went on.
    bool compareVersion(const QString &version);
    void LogVC();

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
    app::CityTables *m_tables; // the application's, outliving the page
    bool m_wentOn = false;
};
