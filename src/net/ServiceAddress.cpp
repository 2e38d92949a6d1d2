/*
 * Joins the configured base address and a path.
 */
#include "ServiceAddress.h"

#include "platform/Settings.h"

namespace net {

QString serviceAddress(const QString &path)
{
    QString base = platform::Settings::value(QStringLiteral("service"));
    // A base "x//" with "/a" gives "x/a".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

} // namespace net
