#pragma once

#include "SecureStore.h"

#include <QHash>

namespace platform {

// The system's secret store with a fallback for desktops that have none (no
// Secret Service on the session bus): a secret that store refuses is kept in
// this process's memory, so it lasts for the run and lands in no file. Says
// so once in the log.
class MemoryFallbackSecureStore : public SecureStore
{
public:
    explicit MemoryFallbackSecureStore(std::unique_ptr<SecureStore> store);
    ~MemoryFallbackSecureStore() override;

    void write(const QString &key, const QString &secret, QObject *context, Done done) override;
    void read(const QString &key, QObject *context, Read done) override;
    void remove(const QString &key, QObject *context, Done done) override;

    // Whether a secret is kept in memory only.
    bool keepsInMemory(const QString &key) const { return m_kept->contains(key); }

private:
    std::unique_ptr<SecureStore> m_store;
    // Shared with the answers still under way, which may outlive the store.
    std::shared_ptr<QHash<QString, QString>> m_kept;
};

} // namespace platform
