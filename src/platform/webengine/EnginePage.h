#pragma once

#include "WebEngine.h"

#include <QWebEngineView>

// A web page over QWebEngineView that puts every navigation to its
// acceptNavigation hook and reports loads and an ended page process.
class EnginePage : public QWebEngineView, public platform::WebEnginePage
{
    Q_OBJECT

public:
    explicit EnginePage(QWidget *parent);

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override;
    void setHtml(const QString &html, const QUrl &baseURL) override;
    QUrl url() const override { return QWebEngineView::url(); }
};
