#include "EnginePage.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// Puts every navigation past its view's hook.
class AskingPage : public QWebEnginePage
{
public:
    AskingPage(EnginePage *view)
        : QWebEnginePage(view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool) override
    {
        // Typed is the embedder's own load: no page can start one.
        return !m_view->acceptNavigation || m_view->acceptNavigation(url, type == NavigationTypeTyped);
    }

private:
    EnginePage *m_view;
};

} // namespace

EnginePage::EnginePage(QWidget *parent)
    : QWebEngineView(parent)
{
    auto *page = new AskingPage(this);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    setPage(page);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (loaded)
            loaded(ok);
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus && processEnded)
                    processEnded();
            });
}

void EnginePage::load(const QUrl &url)
{
    QWebEngineView::load(url);
}

void EnginePage::setHtml(const QString &html, const QUrl &baseURL)
{
    QWebEngineView::setHtml(html, baseURL);
}
