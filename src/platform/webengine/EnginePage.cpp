#include "EnginePage.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Puts every navigation past its view's hook.
class AskingPage : public QWebEnginePage
{
public:
    AskingPage(QWebEngineProfile *profile, EnginePage *view)
        : QWebEnginePage(profile, view)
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

EnginePage::EnginePage(std::shared_ptr<QWebEngineProfile> profile, QWidget *parent)
    : QWebEngineView(parent)
    , m_profile(std::move(profile))
{
    auto *page = new AskingPage(m_profile.get(), this);
    m_page = page;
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

EnginePage::~EnginePage()
{
    // Before the profile, which this page may be the last to hold; as a child
    // it would go only after the profile.
    delete m_page;
}

void EnginePage::load(const QUrl &url)
{
    QWebEngineView::load(url);
}

void EnginePage::setHtml(const QString &html, const QUrl &baseURL)
{
    QWebEngineView::setHtml(html, baseURL);
}
