/*
 * Gives every caller a QtKeychain store of its own for the service.
 */
#include "KeychainModule.h"

#include "KeychainSecureStore.h"

std::unique_ptr<platform::SecureStore> KeychainModule::createStore(const QString &service)
{
    return std::make_unique<platform::KeychainSecureStore>(service);
}
