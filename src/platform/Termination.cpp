/*
 * Passes a request to end the app to the handler if one is set, else to the Qt event loop.
 */
#include "Termination.h"

#include <QCoreApplication>

namespace platform {

namespace {
Termination::Handler g_handler;
}

void Termination::quit(int exitCode)
{
    if (g_handler)
        g_handler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void Termination::setHandler(Handler handler)
{
    g_handler = std::move(handler);
}

} // namespace platform
