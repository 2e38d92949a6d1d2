/*
 * Passes a valid address to the handler set by setHandler(), or to the desktop when there is none.
 */
#include "LinkOpener.h"

#include <QDesktopServices>

namespace platform {

namespace {

LinkOpener::Handler &handler()
{
    static LinkOpener::Handler h;
    return h;
}

} // namespace

bool LinkOpener::open(const QUrl &address)
{
    if (address.isEmpty() || !address.isValid())
        return false;
    if (handler())
        handler()(address);
    else
        QDesktopServices::openUrl(address);
    // True means the address was handed over, not that anything opened it.
    return true;
}

void LinkOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace platform
