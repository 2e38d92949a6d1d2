#pragma once

#include <QUrl>

namespace platform {

// Whether the app may open an address as a web page, or send to it: an
// https address, or plain http to this machine (its traffic never leaves
// it). Every other kind (files, scripts, data, resources, plain http
// elsewhere, an address that does not parse) is not.
bool isSafeWebAddress(const QUrl &url);

} // namespace platform
