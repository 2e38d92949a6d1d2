#include "Documents.h"

#include "OwnerOnlyFolder.h"
#include "PropertyList.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace platform {
namespace {

QString g_root;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool ensureRoot()
{
    return makeOwnerOnlyFolder(Documents::root());
}

std::optional<QByteArray> readAll(const QString &name)
{
    QFile file(Documents::path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The file's property list when it holds one of the given kind.
std::optional<QVariant> readPropertyList(const QString &name, QMetaType::Type kind)
{
    const auto bytes = readAll(name);
    if (!bytes)
        return std::nullopt;
    auto value = PropertyList::fromXml(*bytes);
    if (!value || value->typeId() != kind)
        return std::nullopt;
    return value;
}

} // namespace

QString Documents::root()
{
    if (g_root.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("Documents");
    return g_root;
}

void Documents::setRoot(const QString &dir)
{
    g_root = dir;
}

QString Documents::path(const QString &name)
{
    return root() + QLatin1Char('/') + name;
}

bool Documents::exists(const QString &name)
{
    return QFile::exists(path(name));
}

bool Documents::writeBytes(const QString &name, const QByteArray &bytes)
{
    if (!ensureRoot())
        return false;
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool Documents::writeText(const QString &name, const QString &text)
{
    return writeBytes(name, text.toUtf8());
}

bool Documents::writePropertyList(const QString &name, const QVariant &content)
{
    const auto xml = PropertyList::toXml(content);
    return xml && writeBytes(name, *xml);
}

std::optional<QString> Documents::readText(const QString &name)
{
    const auto bytes = readAll(name);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QVariantList> Documents::readArray(const QString &name)
{
    const auto value = readPropertyList(name, QMetaType::QVariantList);
    return value ? std::optional(value->toList()) : std::nullopt;
}

std::optional<QVariantMap> Documents::readDictionary(const QString &name)
{
    const auto value = readPropertyList(name, QMetaType::QVariantMap);
    return value ? std::optional(value->toMap()) : std::nullopt;
}

bool Documents::remove(const QString &name)
{
    return QFile::remove(path(name));
}

} // namespace platform
