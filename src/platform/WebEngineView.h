#pragma once

#include "WebView.h"

#include <QPointer>

class QWebEngineView;
class QWebEnginePage;

namespace platform {

// The web view of the app, over Qt WebEngine. A page that fails to load, or
// whose process ends, leaves the view empty instead of showing the engine's
// error page. A navigation the delegate refused is not reported as a failure.
class WebEngineView : public WebView
{
    Q_OBJECT

public:
    explicit WebEngineView(QWidget *parent = nullptr);

    // Call once before the application object exists. Under root (containers, CI) the engine
    // refuses to start with its sandbox and ends the whole process, so there it starts without.
    static void prepareEngine();

protected:
    void startLoad(const QUrl &url) override;
    void startHtml(const QString &html, const QUrl &baseURL) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadFinished(bool ok);
    void renderProcessEnded();

    QWebEngineView *m_view;
    QPointer<QWebEnginePage> m_page;
};

} // namespace platform
