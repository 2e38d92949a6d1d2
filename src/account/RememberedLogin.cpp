/*
 * Keeps the remembered login in two places: number, name and the keepPsw mark in a file, the
 * password in the secure store. keep and forget change both; read returns the file's part at once,
 * while readPassword delivers the password through a callback. A password still found in the file
 * is moved over during read.
 */
#include "RememberedLogin.h"

#include "platform/Documents.h"
#include "platform/SecureStore.h"

using platform::Documents;
using platform::SecureStore;

const QString RememberedLogin::FileName = QStringLiteral("UserData.sql");
const QString RememberedLogin::SecretKey = QStringLiteral("remembered-login-password");

namespace {

void storePassword(const QString &password)
{
    SecureStore::shared().write(RememberedLogin::SecretKey, password, nullptr, [](bool ok) {
        // A password of an earlier login must not outlive a failed write.
        if (!ok)
            SecureStore::shared().remove(RememberedLogin::SecretKey, nullptr, {});
    });
}

} // namespace

std::optional<QVariantMap> RememberedLogin::read(QString *legacyPassword)
{
    std::optional<QVariantMap> stock = Documents::readDictionary(FileName);
    // The usual case: without a "PW" entry there is nothing to move and the file is not rewritten.
    if (!stock || !stock->contains(QStringLiteral("PW")))
        return stock;
    // take also removes the entry, so neither the rewritten file nor the returned dictionary
    // contains the password.
    const QString password = stock->take(QStringLiteral("PW")).toString();
    if (legacyPassword)
        *legacyPassword = password;
    Documents::writePropertyList(FileName, *stock);
    storePassword(password);
    return stock;
}

void RememberedLogin::keep(const QString &code, const QString &name, const QString &password)
{
    Documents::writePropertyList(FileName,
                                 QVariantMap{
                                     {QStringLiteral("CODE"), code},
                                     {QStringLiteral("NAME"), name},
                                     {QStringLiteral("keepPsw"), true},
                                 });
    storePassword(password);
}

void RememberedLogin::forget()
{
    if (Documents::exists(FileName))
        Documents::remove(FileName);
    // Outside the file check, so a password left without its file is removed as well.
    SecureStore::shared().remove(SecretKey, nullptr, {});
}

void RememberedLogin::readPassword(QObject *context, std::function<void(std::optional<QString>)> done)
{
    SecureStore::shared().read(SecretKey, context, std::move(done));
}
