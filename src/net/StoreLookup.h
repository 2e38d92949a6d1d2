#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace net {

// Asks the store which version of the app it publishes. Its answer is the
// store's, not a reply of the travel service, so it is read on its own; it
// travels on the application's one manager (platform::NetworkAccess).
class StoreLookup
{
public:
    // {"status": "1", "version": <published>} or, without a usable answer, {"status": "-1"}.
    using Done = std::function<void(const QVariantMap &answer)>;

    static constexpr int TimeoutMs = 10000;

    // The look-up address for a store identifier.
    static QString address(const QString &storeId);

    // Posts to the address; done runs once, through the event loop, after an
    // answer, a failure, a silence of timeoutMs or an exchange still going
    // after twice that, and not at all when context is gone.
    static void post(const QString &address, QObject *context, Done done, int timeoutMs = TimeoutMs);

    // The store's JSON as the answer handed to done.
    static QVariantMap answerOf(const std::optional<QByteArray> &data);
};

} // namespace net
