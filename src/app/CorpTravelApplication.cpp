/*
 * Runs each event delivery inside CrashCatcher::guard(), which reports the event as unhandled when
 * its handler throws.
 */
#include "CorpTravelApplication.h"

#include "CrashCatcher.h"

CorpTravelApplication::CorpTravelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool CorpTravelApplication::notify(QObject *receiver, QEvent *event)
{
    return CrashCatcher::guard([&] { return QApplication::notify(receiver, event); });
}
