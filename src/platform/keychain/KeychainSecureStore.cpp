/*
 * Keeps secrets through QtKeychain jobs. Each method makes a job for the service and passes it to
 * run(), which sets it up, starts it and gives the finished job to the method's lambda. The lambda
 * turns the job's error into the caller's answer, so results come through the callbacks and not as
 * return values.
 */
#include "KeychainSecureStore.h"

#include <QLoggingCategory>
#include <QPointer>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

// What went wrong with one job; whoever holds the store says what it means for the user.
Q_LOGGING_CATEGORY(keychainLog, "corptravel.securestore", QtWarningMsg)

// Runs the job and hands it to `finished` while the context lives.
void run(QKeychain::Job *job, const QString &key, QObject *context, std::function<void(QKeychain::Job *)> finished)
{
    // The job deletes itself after it has finished, so nothing here may keep the pointer past the
    // callback.
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // a secret never lands in a plain settings file
    job->setKey(key);
    QPointer<QObject> guard(context);
    // A null guard alone can't tell a destroyed context from one never given. With this flag, a
    // call made without a context still gets its answer.
    const bool guarded = context != nullptr;
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [guard, guarded, finished = std::move(finished)](QKeychain::Job *done) {
                         if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
                             qCDebug(keychainLog, "secure store: %s", qPrintable(done->errorString()));
                         // Only the answer is dropped here: the job has already run, so a write
                         // may have taken effect unheard.
                         if (guarded && guard.isNull())
                             return;
                         finished(done);
                     });
    job->start();
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service)
    : m_service(std::move(service))
{
}

void KeychainSecureStore::write(const QString &key, const QString &secret, QObject *context, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    run(job, key, context, [done = std::move(done)](QKeychain::Job *finished) {
        if (done)
            done(finished->error() == QKeychain::NoError);
    });
}

void KeychainSecureStore::read(const QString &key, QObject *context, Read done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    run(job, key, context, [done = std::move(done)](QKeychain::Job *finished) {
        if (!done)
            return;
        // A missing entry and a failed job both read as nullopt; the caller can't tell them apart.
        if (finished->error() != QKeychain::NoError)
            done(std::nullopt);
        else
            done(static_cast<QKeychain::ReadPasswordJob *>(finished)->textData());
    });
}

void KeychainSecureStore::remove(const QString &key, QObject *context, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    run(job, key, context, [done = std::move(done)](QKeychain::Job *finished) {
        // A key that isn't there counts as removed, so removing the same key twice answers true
        // both times.
        if (done)
            done(finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound);
    });
}

} // namespace platform
