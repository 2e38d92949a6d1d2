#include "WebEngineModule.h"

#include "EnginePage.h"

platform::WebEnginePage *WebEngineModule::createPage(QWidget *parent)
{
    return new EnginePage(parent);
}
