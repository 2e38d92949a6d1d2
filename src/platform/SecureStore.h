#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace platform {

// The desktop's store of secrets: small texts kept under a key, outside
// every file of the app. Answers come later on the main thread and are
// dropped when their context object is gone (a null context never is).
class SecureStore
{
public:
    using Done = std::function<void(bool ok)>;
    // No secret: none stored under the key, or no store to ask.
    using Read = std::function<void(std::optional<QString> secret)>;

    virtual ~SecureStore() = default;

    // The store in use: the system's keychain (held in memory for the run where there is none)
    // unless one was put in place.
    static SecureStore &shared();
    // Takes the store; null goes back to the system's keychain.
    static void setShared(std::unique_ptr<SecureStore> store);

    virtual void write(const QString &key, const QString &secret, QObject *context, Done done) = 0;
    virtual void read(const QString &key, QObject *context, Read done) = 0;
    // Removing what is not there succeeds.
    virtual void remove(const QString &key, QObject *context, Done done) = 0;
};

} // namespace platform
