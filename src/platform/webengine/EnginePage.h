#pragma once

#include "WebEngine.h"

#include <QWebEngineView>

#include <memory>

class QWebEngineProfile;

// A web page over QWebEngineView that puts every navigation to its
// acceptNavigation hook and reports loads and an ended page process.
class EnginePage : public QWebEngineView, public platform::WebEnginePage
{
    Q_OBJECT

public:
    EnginePage(std::shared_ptr<QWebEngineProfile> profile, QWidget *parent);
    ~EnginePage() override;

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override;
    void setHtml(const QString &html, const QUrl &baseURL) override;
    QUrl url() const override { return QWebEngineView::url(); }

private:
    // Let go after the page is deleted: the engine wants a profile's pages
    // gone before it.
    std::shared_ptr<QWebEngineProfile> m_profile;
    QWebEnginePage *m_page = nullptr;
};
