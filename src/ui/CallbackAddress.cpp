/*
 * Compares encoded prefixes, and refuses an empty one because every address would start with it.
 */
#include "CallbackAddress.h"

namespace ui {

bool isCallbackAddress(const QUrl &url, const QString &backStr)
{
    if (backStr.isEmpty())
        return false;
    const QString callback = QUrl(backStr, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    return !callback.isEmpty() && url.toString(QUrl::FullyEncoded).startsWith(callback);
}

} // namespace ui
