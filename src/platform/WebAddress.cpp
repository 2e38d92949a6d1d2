/*
 * Decides by scheme and host alone, without network access; the request check adds data: to the
 * address check.
 */
#include "WebAddress.h"

#include <QHostAddress>

namespace platform {

bool isSafeWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isSafeWebRequest(const QUrl &url, bool askedByTheApp)
{
    return isSafeWebAddress(url) || (askedByTheApp && url.scheme() == QLatin1String("data"));
}

} // namespace platform
