#pragma once

#include <QString>
#include <QUrl>

namespace ui {

// Whether a payment web page is heading for the payment's return address:
// the address begins with it, both compared fully encoded. An empty or
// missing return address matches nothing.
bool isCallbackAddress(const QUrl &url, const QString &backStr);

} // namespace ui
