#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;

// The remembered login: customer number and user name in "UserData.sql",
// the password in the secure store, both written together and removed
// together. The password never goes into the file.
class RememberedLogin
{
public:
    static const QString FileName;
    // The key of the password in the secure store.
    static const QString SecretKey;

    // The file's dictionary, or none. A "PW" left there by an earlier
    // release comes back in `legacyPassword`, moves into the secure store
    // and leaves the file.
    static std::optional<QVariantMap> read(QString *legacyPassword = nullptr);

    // Writes the file and the password. Without a reachable secure store
    // only the customer number and user name are kept.
    static void keep(const QString &code, const QString &name, const QString &password);
    // Removes the file and the password.
    static void forget();

    // The remembered password, later on the main thread; none when there is
    // none or the store cannot be reached. Dropped when context is gone.
    static void readPassword(QObject *context, std::function<void(std::optional<QString>)> done);
};
