/*
 * Wraps another secure store and covers its refusals from memory. A write goes to both at once:
 * the memory copy is dropped when the store confirms and stays when it refuses. Reads look in
 * memory first, so a secret held there wins over the store's.
 */
#include "MemoryFallbackSecureStore.h"

#include "MainQueue.h"

#include <QPointer>

namespace platform {

namespace {

void warnOnce()
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    qWarning("secure store: no secret store can be reached; a remembered "
             "password is kept for this run only");
}

} // namespace

MemoryFallbackSecureStore::MemoryFallbackSecureStore(std::unique_ptr<SecureStore> store)
    : m_store(std::move(store))
    , m_kept(std::make_shared<QHash<QString, QString>>())
{
}

MemoryFallbackSecureStore::~MemoryFallbackSecureStore() = default;

void MemoryFallbackSecureStore::write(const QString &key, const QString &secret, QObject *context, Done done)
{
    // Held at once, so a read that comes before the store's answer already finds it; given up
    // once the store has it. The fallback must not depend on the caller's context being there.
    m_kept->insert(key, secret);
    // Weak, so an answer that comes after this object is gone finds no memory and passes on the
    // store's own result.
    const std::weak_ptr<QHash<QString, QString>> kept = m_kept;
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    m_store->write(key, secret, nullptr, [kept, key, secret, guard, guarded, done = std::move(done)](bool ok) {
        if (auto memory = kept.lock()) {
            // Write "a", then "b" under one key: the answer to "a" finds "b" here and leaves it
            // for its own answer.
            const bool stillThis = memory->value(key) == secret && memory->contains(key);
            if (ok && stillThis)
                memory->remove(key);
            if (!ok) {
                warnOnce();
                ok = true;
            }
        }
        if (done && !(guarded && guard.isNull()))
            done(ok);
    });
}

void MemoryFallbackSecureStore::read(const QString &key, QObject *context, Read done)
{
    const auto kept = m_kept->constFind(key);
    if (kept != m_kept->constEnd()) {
        // The secret is copied now, as the entry may be gone by the time the queued call runs.
        if (done)
            MainQueue::async(context, [done, secret = *kept] { done(secret); });
        return;
    }
    m_store->read(key, context, std::move(done));
}

void MemoryFallbackSecureStore::remove(const QString &key, QObject *context, Done done)
{
    const bool wasKept = m_kept->remove(key) > 0;
    // Dropping a secret held in memory counts as success even when the store refuses.
    m_store->remove(key, context, [wasKept, done = std::move(done)](bool ok) {
        if (done)
            done(ok || wasKept);
    });
}

} // namespace platform
