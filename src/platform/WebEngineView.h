#pragma once

#include "WebView.h"

namespace platform {

class WebEnginePage;

// The web view of the app, over the web engine module, which the first
// WebEngineView loads (with the engine) and which stays loaded after, though
// the code it read for its pages is let go once the last view has gone; the
// pages are drawn without GL, and without the engine's sandbox (as root)
// no engine process outlives the last web page. A page
// that fails to load, or whose process ends, leaves the view empty instead of
// showing the engine's error page. A navigation the delegate refused is not
// reported as a failure. Without the module every load fails.
class WebEngineView : public WebView
{
    Q_OBJECT

public:
    explicit WebEngineView(QWidget *parent = nullptr);
    ~WebEngineView() override;

    // Forgets what the web pages left (cookies, storage, cache, visited
    // links), if the engine has been loaded; it loads nothing.
    static void forgetSessionData();

protected:
    void startLoad(const QUrl &url) override;
    void startHtml(const QString &html, const QUrl &baseURL) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadFinished(bool ok);
    void renderProcessEnded();

    WebEnginePage *m_page = nullptr;
    // The engine ends a refused navigation with a failed load; that is the
    // delegate's own choice, not a failure to report.
    bool m_refusedLast = false;
};

} // namespace platform
