/*
 * Declares typed access to stored preferences. The string, bool and integer setters wrap their
 * value in a QVariant and go through setObject, so these writes share one path.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace platform {

// The user's preferences: typed values by key, kept in an INI file under the
// app's data folder.
class Preferences
{
public:
    static Preferences &standard();
    static void setFile(const QString &path);
    static QString file();

    void setObject(const QString &key, const QVariant &value);
    void setString(const QString &key, const QString &value) { setObject(key, value); }
    void setBool(const QString &key, bool value) { setObject(key, value); }
    void setInteger(const QString &key, qint64 value) { setObject(key, value); }
    void removeObject(const QString &key);

    QVariant objectForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    QVariantList arrayForKey(const QString &key) const;
    bool contains(const QString &key) const;

    void synchronize();
    void clear();

private:
    Preferences() = default;
    QSettings &settings() const;

    // Mutable lets const members such as settings() assign the pointer. QSettings is only
    // forward-declared here, so code that destroys a Preferences needs its full header.
    mutable std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
