/*
 * Stores application preferences in an INI file that is opened on first access. Reads and writes
 * all pass through settings(), which creates the folder and the QSettings object when there is
 * none. Changing the file discards that object, so the next access opens the new path.
 */
#include "Preferences.h"

#include "OwnerOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {
// Empty until setFile gives a path; file() then falls back to the application data folder.
QString g_file;
}

Preferences &Preferences::standard()
{
    static Preferences prefs;
    return prefs;
}

void Preferences::setFile(const QString &path)
{
    g_file = path;
    standard().m_settings.reset(); // reopened on next use
}

QString Preferences::file()
{
    if (g_file.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("preferences.ini");
    return g_file;
}

// Fetch the reference anew for each access, since setFile destroys the object behind it.
QSettings &Preferences::settings() const
{
    if (!m_settings) {
        makeOwnerOnlyFolder(QFileInfo(file()).absolutePath());
        m_settings = std::make_unique<QSettings>(file(), QSettings::IniFormat);
    }
    return *m_settings;
}

void Preferences::setObject(const QString &key, const QVariant &value)
{
    // Storing an invalid or null value removes the key, so contains() is false afterwards.
    if (!value.isValid() || value.isNull()) {
        removeObject(key);
        return;
    }
    settings().setValue(key, value);
}

void Preferences::removeObject(const QString &key)
{
    // QSettings removes the keys beneath this one too: removing "a" also drops "a/b".
    settings().remove(key);
}

QVariant Preferences::objectForKey(const QString &key) const
{
    return settings().value(key);
}

QString Preferences::stringForKey(const QString &key) const
{
    return settings().value(key).toString();
}

bool Preferences::boolForKey(const QString &key) const
{
    // A text of "2" counts as true; "yes" is no number, converts to 0 and counts as false.
    const QVariant v = settings().value(key);
    // INI files hand back "true"/"false" texts; numbers count as in the phone's defaults
    if (v.typeId() == QMetaType::QString)
        return v.toString() == "true" || v.toString().toLongLong() != 0;
    return v.toBool();
}

qint64 Preferences::integerForKey(const QString &key) const
{
    return settings().value(key).toLongLong();
}

QVariantList Preferences::arrayForKey(const QString &key) const
{
    const QVariant v = settings().value(key);
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList)
        return v.toList();
    return {};
}

bool Preferences::contains(const QString &key) const
{
    return settings().contains(key);
}

void Preferences::synchronize()
{
    settings().sync();
    // Comes after sync(), which writes pending changes out and may create the file.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void Preferences::clear()
{
    settings().clear();
}

} // namespace platform
