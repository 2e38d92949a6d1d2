#pragma once

#include "WebEngine.h"

#include <QObject>

#include <memory>

class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;

// The web engine module: pages over Qt WebEngine for the app's web views.
class WebEngineModule : public QObject, public platform::WebEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORPTRAVEL_WEBENGINE_IID)
    Q_INTERFACES(platform::WebEngine)

public:
    WebEngineModule();
    platform::WebEnginePage *createPage(QWidget *parent) override;
    void holdRequestsTo(RequestRule rule) override;
    void forgetSessionData() override;

private:
    QWebEngineUrlRequestInterceptor *m_requests = nullptr;
    // The session's profile, made by its first page; each page holds the
    // profile it was made on, so one still open at a session end keeps it
    // until the page goes.
    std::shared_ptr<QWebEngineProfile> m_profile;
};
