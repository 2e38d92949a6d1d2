#pragma once

#include <QString>

namespace net {

// The one reading of the "service" setting: the service's base address
// without a trailing slash, followed by path (which starts with "/").
QString serviceAddress(const QString &path = {});

} // namespace net
