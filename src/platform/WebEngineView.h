#pragma once

#include "WebView.h"

class QWebEngineView;

namespace platform {

// The web view of the app, over Qt WebEngine. A page that fails to load
// leaves the view empty instead of showing the engine's error page.
class WebEngineView : public WebView
{
    Q_OBJECT

public:
    explicit WebEngineView(QWidget *parent = nullptr);

protected:
    void startLoad(const QUrl &url) override;
    void startHtml(const QString &html, const QUrl &baseURL) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadFinished(bool ok);

    QWebEngineView *m_view;
};

} // namespace platform
