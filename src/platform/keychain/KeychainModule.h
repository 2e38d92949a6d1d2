#pragma once

#include "Keychain.h"

#include <QObject>

// The key store module: the system's keychain through QtKeychain.
class KeychainModule : public QObject, public platform::Keychain
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORPTRAVEL_KEYCHAIN_IID)
    Q_INTERFACES(platform::Keychain)

public:
    std::unique_ptr<platform::SecureStore> createStore(const QString &service) override;
};
