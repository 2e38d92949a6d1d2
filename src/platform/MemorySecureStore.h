#pragma once

#include "SecureStore.h"

#include <QHash>

namespace platform {

// A secure store held in memory, for tests. Changes apply at once; the
// answers still come later, as the real store's do. When unavailable it
// behaves like a desktop without a reachable secret service.
class MemorySecureStore : public SecureStore
{
public:
    void write(const QString &key, const QString &secret, QObject *context, Done done) override;
    void read(const QString &key, QObject *context, Read done) override;
    void remove(const QString &key, QObject *context, Done done) override;

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }

    bool contains(const QString &key) const { return m_secrets.contains(key); }
    QString secret(const QString &key) const { return m_secrets.value(key); }

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
};

} // namespace platform
