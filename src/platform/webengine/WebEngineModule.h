#pragma once

#include "WebEngine.h"

#include <QObject>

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
};
