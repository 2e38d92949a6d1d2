/*
 * Keeps named files in one folder: a name becomes a path under the root, and reads and writes go
 * through that path. The write functions end in save, which fills a temporary file and puts it in
 * place on commit. Readers load the bytes, then decode or parse them, and give nullopt both for a
 * file that does not open and for content of the wrong kind. Saves and removals raise a count per
 * path in one locked table, which version joins with the file's size and time.
 */
#include "Documents.h"

#include "OwnerOnlyFolder.h"
#include "PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <mutex>

namespace platform {
namespace {

// Empty means the default place under the app data folder. No lock guards it; readArrayAt and
// eachItemAt take a whole path and never touch it.
QString g_root;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool ensureRoot()
{
    return makeOwnerOnlyFolder(Documents::root());
}

// How many times each file was written or removed here.
struct Changes
{
    std::mutex lock;
    QHash<QString, quint64> counts;

    void count(const QString &path)
    {
        std::lock_guard hold(lock);
        ++counts[path];
    }
    quint64 of(const QString &path)
    {
        std::lock_guard hold(lock);
        // value() gives 0 for a path not counted yet, without adding an entry.
        return counts.value(path);
    }
};

Changes &changes()
{
    static Changes c;
    return c;
}

std::optional<QByteArray> readAllAt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> readAll(const QString &name)
{
    return readAllAt(Documents::path(name));
}

std::optional<QVariant> propertyListOf(const std::optional<QByteArray> &bytes, QMetaType::Type kind)
{
    if (!bytes)
        return std::nullopt;
    auto value = PropertyList::fromXml(*bytes);
    if (!value || value->typeId() != kind)
        return std::nullopt;
    return value;
}

// The file's property list when it holds one of the given kind.
std::optional<QVariant> readPropertyList(const QString &name, QMetaType::Type kind)
{
    return propertyListOf(readAll(name), kind);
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

namespace {

// Replaces the file with what fill writes, or leaves it be when fill fails.
bool save(const QString &name, const std::function<bool(QIODevice &)> &fill)
{
    // Checked at each save, since setRoot may have moved the folder since the last one.
    if (!ensureRoot())
        return false;
    QSaveFile file(Documents::path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set between open and fill, while the temporary file is still empty.
    file.setPermissions(kOwnerOnly);
    if (!fill(file)) {
        file.cancelWriting();
        return false;
    }
    const bool written = file.commit();
    // Counted after the commit: counted before, a version taken in between could pair the new
    // count with the old content. A failed commit counts too, which costs a reader at most a
    // needless read.
    changes().count(Documents::path(name));
    return written;
}

} // namespace

bool Documents::writeBytes(const QString &name, const QByteArray &bytes)
{
    // A short write, or -1 on error, differs from the size and cancels the save.
    return save(name, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

bool Documents::writeList(const QString &name, const std::function<bool(PropertyList::ListWriter &)> &fill)
{
    return save(name, [&fill](QIODevice &file) {
        PropertyList::ListWriter list(&file);
        return fill(list) && list.finish();
    });
}

bool Documents::writeText(const QString &name, const QString &text)
{
    return writeBytes(name, text.toUtf8());
}

bool Documents::writePropertyList(const QString &name, const QVariant &content)
{
    // Converted before save is reached, so content that cannot be held touches neither the file
    // nor its count.
    const auto xml = PropertyList::toXml(content);
    return xml && writeBytes(name, *xml);
}

std::optional<QString> Documents::readText(const QString &name)
{
    const auto bytes = readAll(name);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() is lazy: the conversion to QString runs it, so hasError() means something only
    // afterwards.
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QVariantList> Documents::readArray(const QString &name)
{
    return readArrayAt(path(name));
}

std::optional<QVariantMap> Documents::readDictionary(const QString &name)
{
    const auto value = readPropertyList(name, QMetaType::QVariantMap);
    return value ? std::optional(value->toMap()) : std::nullopt;
}

bool Documents::remove(const QString &name)
{
    const bool removed = QFile::remove(path(name));
    changes().count(path(name));
    return removed;
}

Documents::Version Documents::version(const QString &name)
{
    const QString where = path(name);
    const QFileInfo file(where);
    if (!file.exists())
        return {where, QStringLiteral("%1 none").arg(changes().of(where))};
    // Written twice here, 120 bytes, time 5000: "2 120 5000". A third write of equal size within
    // the same millisecond still gives "3 120 5000".
    return {where,
            QStringLiteral("%1 %2 %3")
                .arg(changes().of(where))
                .arg(file.size())
                .arg(file.lastModified().toMSecsSinceEpoch())};
}

std::optional<QVariantList> Documents::readArrayAt(const QString &path)
{
    const auto value = propertyListOf(readAllAt(path), QMetaType::QVariantList);
    return value ? std::optional(value->toList()) : std::nullopt;
}

bool Documents::eachItemAt(const QString &path, const std::function<void(const QVariant &)> &take)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && PropertyList::eachItem(&file, take);
}

} // namespace platform
