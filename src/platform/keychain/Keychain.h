#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

namespace platform {

class SecureStore;

// What the key store module's one object gives: the system's keychain. The
// module is loaded when the first secret is stored or asked for, so that a
// start never loads the keychain library and what it brings before its
// first window.
class Keychain
{
public:
    virtual ~Keychain() = default;
    // The store of the secrets kept under the service's name.
    virtual std::unique_ptr<SecureStore> createStore(const QString &service) = 0;
};

} // namespace platform

#define CORPTRAVEL_KEYCHAIN_IID "corptravel.platform.Keychain/1"
Q_DECLARE_INTERFACE(platform::Keychain, CORPTRAVEL_KEYCHAIN_IID)
