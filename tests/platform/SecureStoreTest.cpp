/*
 * Checks a secure store that wraps another one and keeps secrets in memory when the inner store
 * cannot be reached. The helpers turn its callback interface into plain return values by waiting
 * until the answer arrives. Each store test first builds the pair with the inner store reachable
 * or not, then compares what the inner store holds with what the wrapper keeps. A separate test
 * loads the keychain plugin from the program folder.
 */
#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "platform/MemoryFallbackSecureStore.h"
#include "platform/MemorySecureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QPluginLoader>

namespace {

using platform::MemoryFallbackSecureStore;
using platform::MemorySecureStore;
using testing_support::waitUntil;

class MemoryFallbackSecureStoreTest : public CoreFixture
{
protected:
    // Has to run before the other helpers, which use the store without checking it.
    void makeStore(bool systemStoreReachable)
    {
        auto inner = std::make_unique<MemorySecureStore>();
        inner->setAvailable(systemStoreReachable);
        // The raw pointer is taken before ownership moves into the wrapper, so tests can still
        // look inside the inner store.
        system = inner.get();
        store = std::make_unique<MemoryFallbackSecureStore>(std::move(inner));
    }

    bool write(const QString &key, const QString &secret)
    {
        // Stays empty until the callback runs, which tells "no answer yet" from an answer of
        // false. If the wait fails, the test is marked failed and false is returned.
        std::optional<bool> ok;
        store->write(key, secret, nullptr, [&](bool done) { ok = done; });
        EXPECT_TRUE(waitUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }

    std::optional<QString> read(const QString &key)
    {
        // An empty optional is a valid answer for a missing key, so a separate flag records that
        // the callback ran.
        bool answered = false;
        std::optional<QString> secret;
        store->read(key, nullptr, [&](std::optional<QString> s) {
            secret = std::move(s);
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return secret;
    }

    bool remove(const QString &key)
    {
        std::optional<bool> ok;
        store->remove(key, nullptr, [&](bool done) { ok = done; });
        EXPECT_TRUE(waitUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }

    // Owned by the wrapper and valid only as long as it lives.
    MemorySecureStore *system = nullptr;
    std::unique_ptr<MemoryFallbackSecureStore> store;
};

TEST_F(MemoryFallbackSecureStoreTest, AReachableStoreKeepsTheSecretAndMemoryNothing)
{
    makeStore(true);
    EXPECT_TRUE(write("pw", "demo123"));
    EXPECT_EQ(system->secret("pw"), "demo123");
    EXPECT_FALSE(store->keepsInMemory("pw"));
    EXPECT_EQ(read("pw"), QString("demo123"));
    EXPECT_TRUE(remove("pw"));
    EXPECT_FALSE(system->contains("pw"));
    EXPECT_EQ(read("pw"), std::nullopt);
}

TEST_F(MemoryFallbackSecureStoreTest, WithoutAStoreTheSecretLastsForTheRunAndIsSaidOnce)
{
    QStringList messages;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through this static pointer.
    static QStringList *sink = nullptr;
    sink = &messages;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });

    makeStore(false);
    EXPECT_TRUE(write("pw", "demo123"));
    EXPECT_TRUE(write("pw", "demo456"));
    // The former handler is put back before the checks, so that nothing logged later goes to the
    // local list.
    qInstallMessageHandler(previous);

    EXPECT_FALSE(system->contains("pw"));
    EXPECT_TRUE(store->keepsInMemory("pw"));
    EXPECT_EQ(read("pw"), QString("demo456"));
    // Two writes fell back to memory, yet at most one message may appear. Both secrets begin with
    // "demo", so the search below would find either of them.
    EXPECT_LE(messages.size(), 1);
    for (const QString &message : messages)
        EXPECT_FALSE(message.contains("demo")) << message.toStdString();

    EXPECT_TRUE(remove("pw"));
    EXPECT_EQ(read("pw"), std::nullopt);
}

TEST_F(MemoryFallbackSecureStoreTest, TheSecretIsKeptEvenWhenTheCallerIsGone)
{
    makeStore(false);
    auto *caller = new QObject;
    bool called = false;
    store->write("pw", "demo123", caller, [&](bool) { called = true; });
    // The caller goes before the answer is waited for. The write must still finish, but its
    // callback must not run.
    delete caller;
    EXPECT_TRUE(waitUntil([&] { return store->keepsInMemory("pw"); }));
    // Runs what is still queued, so a late callback would show up before the check.
    testing_support::runQueued();
    EXPECT_FALSE(called);
}

// The system's keychain is a module the app loads when the first secret is
// stored or asked for: it lies beside the programs and loads there.
TEST(KeychainModuleTest, LiesBesideTheProgramsAndLoads)
{
    // The name has no suffix because QPluginLoader tries the platform's own library endings.
    QPluginLoader module(QDir(QCoreApplication::applicationDirPath()).filePath("corptravel-keychain"));
    // The metadata can be read without loading the library; instance() below is what loads it.
    EXPECT_EQ(module.metaData().value("IID").toString(), "corptravel.platform.Keychain/1");
    EXPECT_NE(module.instance(), nullptr) << module.errorString().toStdString();
}

} // namespace
