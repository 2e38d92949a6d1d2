#include "SecureStore.h"

#include "MainQueue.h"
#include "MemoryFallbackSecureStore.h"
#include "keychain/Keychain.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace platform {

namespace {

std::unique_ptr<SecureStore> &current()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}

// Where the key store module cannot be loaded, a store that refuses every
// secret, as a desktop without a secret store does.
class NoSecureStore : public SecureStore
{
public:
    void write(const QString &, const QString &, QObject *context, Done done) override { refuse(context, done); }
    void read(const QString &, QObject *context, Read done) override
    {
        if (done)
            MainQueue::async(context, [done] { done(std::nullopt); });
    }
    void remove(const QString &, QObject *context, Done done) override { refuse(context, done); }

private:
    static void refuse(QObject *context, const Done &done)
    {
        if (done)
            MainQueue::async(context, [done] { done(false); });
    }
};

std::unique_ptr<SecureStore> systemKeychain()
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corptravel-keychain"));
    // Kept loaded: the store made by it lives as long as the process.
    auto *loader = new QPluginLoader(path, QCoreApplication::instance());
    if (auto *keychain = qobject_cast<Keychain *>(loader->instance()))
        return keychain->createStore(QStringLiteral("corptravel"));
    qWarning("secure store: the keychain module is not loaded: %s", qPrintable(loader->errorString()));
    return std::make_unique<NoSecureStore>();
}

} // namespace

SecureStore &SecureStore::shared()
{
    if (!current())
        current() = std::make_unique<MemoryFallbackSecureStore>(systemKeychain());
    return *current();
}

void SecureStore::setShared(std::unique_ptr<SecureStore> store)
{
    current() = std::move(store);
}

} // namespace platform
