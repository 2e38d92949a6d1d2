#include "WebEngineModule.h"

#include "EnginePage.h"

#include <QQuickWindow>

WebEngineModule::WebEngineModule()
{
    // The app's pages (help, agreements, payment) are plain documents: drawn
    // without GL they look the same, and the process keeps about 90 MB less
    // than with a GL driver loaded for them (Mesa's software one where there
    // is no GPU). Set before the engine makes its first view.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

platform::WebEnginePage *WebEngineModule::createPage(QWidget *parent)
{
    return new EnginePage(parent);
}
