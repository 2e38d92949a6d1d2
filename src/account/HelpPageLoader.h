#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

namespace platform {
class Exchange;
class WebView;
}

// Addresses of the service's help pages, and the fetch of a page's text
// that some help pages show instead of loading the address themselves.
class HelpPageLoader : public QObject
{
    Q_OBJECT
public:
    // The service's base address followed by the path.
    static QUrl address(const QString &path);
    // A page of the travel-tips folder (a setting).
    static QUrl tipsAddress(const QString &fileName);

    // How long a page's download may last, its redirects' hops together:
    // one request's time-out. Tests set it shorter and put it back.
    static constexpr int DefaultTimeLimitMs = 30000;
    static void setTimeLimitMs(int ms);

    explicit HelpPageLoader(platform::WebView *webView, QObject *parent = nullptr);

    // Empties the view at once, then downloads the page as UTF-8 text and
    // shows it with its own address as base. A newer call wins over one
    // still on its way; a failed download, one past the time limit, or one
    // redirected outside the web-page rule, shows an empty page.
    void showText(const QUrl &url);

private:
    QPointer<platform::WebView> m_webView;
    // The application's one manager, whose cookies a sign-out empties.
    QNetworkAccessManager *m_manager;
    QPointer<platform::Exchange> m_pending;
};
