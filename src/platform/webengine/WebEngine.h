#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace platform {

// One page of the web engine as its module makes it: the widget that shows
// it, what it is asked to load, and what it reports. The engine is loaded
// with the module, when the first web page opens, so that a start without
// web pages never pays for it.
class WebEnginePage
{
public:
    virtual ~WebEnginePage() = default;

    // The widget of the page, owned by the parent the page was made for;
    // deleting it deletes the page.
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void setHtml(const QString &html, const QUrl &baseURL) = 0;
    virtual QUrl url() const = 0;

    // Asked before every navigation, told whether the app asked for it (a
    // load, a text shown) rather than the page; no answer means yes.
    std::function<bool(const QUrl &url, bool askedByTheApp)> acceptNavigation;
    std::function<void(bool ok)> loaded;
    // The page's process ended other than normally.
    std::function<void()> processEnded;
};

// What the module's one object gives.
class WebEngine
{
public:
    // Whether a page may make a request, told whether the app asked for it.
    using RequestRule = bool (*)(const QUrl &url, bool askedByTheApp);

    virtual ~WebEngine() = default;
    virtual WebEnginePage *createPage(QWidget *parent) = 0;
    // Holds every request of every page to the rule: each document, what it
    // embeds, what its scripts fetch, where a redirect leads; one outside it
    // is refused. Given before the first page is made.
    virtual void holdRequestsTo(RequestRule rule) = 0;
    // Forgets what the pages of a session left in the engine: its cookies
    // (a payment page's session among them), what they stored, the HTTP
    // cache and the links visited. Pages made after it start with none.
    virtual void forgetSessionData() = 0;
};

} // namespace platform

#define CORPTRAVEL_WEBENGINE_IID "corptravel.platform.WebEngine/3"
Q_DECLARE_INTERFACE(platform::WebEngine, CORPTRAVEL_WEBENGINE_IID)
