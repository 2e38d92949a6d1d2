#include "WebEngineView.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>

#include <unistd.h>

namespace platform {

namespace {

// Puts every navigation past the web view's delegate.
class AskingPage : public QWebEnginePage
{
public:
    AskingPage(WebView *owner, QObject *parent)
        : QWebEnginePage(parent)
        , m_owner(owner)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const bool accepted = !m_owner || m_owner->navigationRequested(url);
        refusedLast = !accepted;
        return accepted;
    }

public:
    // The engine ends a refused navigation with a failed load; that is the
    // delegate's own choice, not a failure to report.
    bool refusedLast = false;

private:
    QPointer<WebView> m_owner;
};

} // namespace

WebEngineView::WebEngineView(QWidget *parent)
    : WebView(parent)
    , m_view(new QWebEngineView(this))
{
    auto *page = new AskingPage(this, m_view);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view->setPage(page);
    m_page = page;
    connect(m_view, &QWebEngineView::loadFinished, this, &WebEngineView::loadFinished);
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    renderProcessEnded();
            });
}

void WebEngineView::prepareEngine()
{
    if (::geteuid() != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qInfo("web engine: running as root, so the web pages run without the engine's sandbox");
}

void WebEngineView::renderProcessEnded()
{
    // What the engine would draw for a dead page is not the app's: leave the view empty.
    m_view->hide();
    reportFailure(m_view->url(), QStringLiteral("the page's process ended"));
}

void WebEngineView::startLoad(const QUrl &url)
{
    m_view->show();
    m_view->load(url);
}

void WebEngineView::startHtml(const QString &html, const QUrl &baseURL)
{
    m_view->show();
    m_view->setHtml(html, baseURL);
}

void WebEngineView::resizeEvent(QResizeEvent *event)
{
    WebView::resizeEvent(event);
    m_view->setGeometry(rect());
}

void WebEngineView::loadFinished(bool ok)
{
    const QUrl address = m_view->url();
    auto *page = static_cast<AskingPage *>(m_page.data());
    if (!ok && page && page->refusedLast) {
        page->refusedLast = false;
        return;
    }
    if (ok)
        reportFinished(address);
    else
        reportFailure(address, QStringLiteral("the page did not load"));
}

} // namespace platform
