#pragma once

#include "platform/SecureStore.h"

namespace platform {

// The Secret Service (or the platform's own keychain) through QtKeychain.
// Never falls back to a file: without a reachable store nothing is kept.
class KeychainSecureStore : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("corptravel"));

    void write(const QString &key, const QString &secret, QObject *context, Done done) override;
    void read(const QString &key, QObject *context, Read done) override;
    void remove(const QString &key, QObject *context, Done done) override;

private:
    QString m_service;
};

} // namespace platform
