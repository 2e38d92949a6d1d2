#include "app/AppDelegate.h"
#include "platform/Settings.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("corptravel");
    QApplication::setApplicationVersion(platform::Settings::appVersion());
    platform::Settings::applyArguments(QApplication::arguments());

    AppDelegate delegate;
    delegate.didFinishLaunching();
    return app.exec();
}
