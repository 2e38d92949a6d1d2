#include "SecureStore.h"

#include "KeychainSecureStore.h"
#include "MemoryFallbackSecureStore.h"

namespace platform {

namespace {
std::unique_ptr<SecureStore> &current()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}
} // namespace

SecureStore &SecureStore::shared()
{
    if (!current())
        current() = std::make_unique<MemoryFallbackSecureStore>(std::make_unique<KeychainSecureStore>());
    return *current();
}

void SecureStore::setShared(std::unique_ptr<SecureStore> store)
{
    current() = std::move(store);
}

} // namespace platform
