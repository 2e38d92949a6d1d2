#pragma once

#include "ui/NoNavViewController.h"

#include <QString>
#include <QTimer>

#include <memory>

namespace platform {
class NavigationController;
class WebView;
}
namespace ui {
class LoadingScope;
}

// One of the service's web pages about a hotel: its map ("地图"), panorama
// ("全景图") or detail page ("详情"); map and panorama swap by a bar button.
class LocationController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit LocationController(QObject *parent = nullptr);
    ~LocationController() override;

    platform::WebView *webView = nullptr;
    QString X, Y, NAME, GUID;
    QString type; // "地图", "全景图" or "详情"

    // The hotel a page is about, as the hotel list gave it.
    struct Hotel
    {
        QString X, Y, NAME, GUID;
    };
    // Pushes the page of that type about the hotel.
    static void open(platform::NavigationController *navigation, const Hotel &hotel, const QString &type);

    void Map();
    void Panorama();

    // How long the loading overlay waits for a page that never ends loading.
    static inline int loadingLimitMs = 30000;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QUrl &address);
    void stopLoading();
    QTimer m_limit;
    std::unique_ptr<ui::LoadingScope> m_loading; // this page's overlay, while a page loads
};
