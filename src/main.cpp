/*
 * Starts the application: the application object comes first because the settings, the probe and
 * the delegate all work with it, then the arguments are applied before the delegate brings up the
 * program. The event loop runs until the application quits.
 */
#include "app/AppDelegate.h"
#include "app/CorpTravelApplication.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QEvent>
#include <QLoggingCategory>

// The category's threshold is warning, so the info message below appears only when a logging rule
// enables it.
Q_LOGGING_CATEGORY(startup, "corptravel.startup", QtWarningMsg)

namespace {

// Reports when the first widget is painted: the launch page reaching the screen.
class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // As a filter on the application it sees the events of every object, so it removes itself
        // at the first paint and reports once.
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            qCInfo(startup, "launch page painted at %lld ms since the epoch", QDateTime::currentMSecsSinceEpoch());
        }
        // Returning false lets the event go on to its receiver; true would swallow it.
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    CorpTravelApplication app(argc, argv);
    QApplication::setApplicationName("corptravel");
    QApplication::setApplicationVersion(platform::Settings::appVersion());
    platform::Settings::applyArguments(QApplication::arguments());

    FirstPaintProbe probe;
    AppDelegate delegate;
    delegate.application(&app, QVariantMap());
    return app.exec();
}
