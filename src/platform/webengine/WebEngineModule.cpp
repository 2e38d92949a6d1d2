#include "WebEngineModule.h"

#include "EnginePage.h"

#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Every request of the profile's pages passes here, sub-resources included,
// which a check of navigations alone never sees: an image, a script's fetch,
// a frame. The hop after a sub-resource's redirect passes too, but this
// engine has sent it by then (WebEngineView keeps plain http on the machine).
class RuledRequests : public QWebEngineUrlRequestInterceptor
{
public:
    RuledRequests(platform::WebEngine::RequestRule rule, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_rule(rule)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // Typed is the embedder's own load: no page can start one.
        const bool askedByTheApp = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
            && info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped;
        if (!m_rule(info.requestUrl(), askedByTheApp))
            info.block(true);
    }

private:
    platform::WebEngine::RequestRule m_rule;
};

} // namespace

WebEngineModule::WebEngineModule()
{
    // The app's pages (help, agreements, payment) are plain documents: drawn
    // without GL they look the same, and the process keeps about 90 MB less
    // than with a GL driver loaded for them (Mesa's software one where there
    // is no GPU). Set before the engine makes its first view.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

platform::WebEnginePage *WebEngineModule::createPage(QWidget *parent)
{
    if (!m_profile) {
        // Off the record: what the pages store (cookies, local and session
        // storage, IndexedDB, the HTTP cache, visited links) is held in
        // memory only, and goes with the profile.
        m_profile = std::make_shared<QWebEngineProfile>();
        m_profile->setUrlRequestInterceptor(m_requests);
    }
    return new EnginePage(m_profile, parent);
}

void WebEngineModule::holdRequestsTo(RequestRule rule)
{
    // One for every profile, and kept: a page still open after its
    // session's end goes on asking it.
    m_requests = new RuledRequests(rule, this);
    if (m_profile)
        m_profile->setUrlRequestInterceptor(m_requests);
}

void WebEngineModule::forgetSessionData()
{
    // The next session's first page makes a profile of its own; this one goes
    // with the last page on it.
    m_profile.reset();
}
