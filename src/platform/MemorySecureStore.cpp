/*
 * Keeps secrets in a hash that changes during the call, while results are posted through the main
 * queue. Being unavailable leaves the hash as it was and makes writes and removals report failure.
 */
#include "MemorySecureStore.h"

#include "MainQueue.h"

namespace platform {

namespace {
void answer(QObject *context, std::function<void()> fn)
{
    MainQueue::async(context, std::move(fn));
}
} // namespace

void MemorySecureStore::write(const QString &key, const QString &secret, QObject *context, Done done)
{
    if (m_available)
        m_secrets.insert(key, secret);
    // ok is fixed at the call, so a later setAvailable doesn't alter an answer under way.
    if (done)
        answer(context, [done, ok = m_available] { done(ok); });
}

void MemorySecureStore::read(const QString &key, QObject *context, Read done)
{
    if (!done)
        return;
    // Stays empty both for an unknown key and for an unavailable store.
    std::optional<QString> secret;
    if (m_available && m_secrets.contains(key))
        secret = m_secrets.value(key);
    answer(context, [done, secret] { done(secret); });
}

void MemorySecureStore::remove(const QString &key, QObject *context, Done done)
{
    if (m_available)
        m_secrets.remove(key);
    if (done)
        answer(context, [done, ok = m_available] { done(ok); });
}

} // namespace platform
