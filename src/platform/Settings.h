#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The settings of the build, each overridable at start-up
// (--set NAME=VALUE, --service URL, --data-dir DIR, --screen WxH).
class Settings
{
public:
    static QString value(const QString &name);
    static void set(const QString &name, const QString &value);

    // Applies the recognised options and returns the arguments it did not use.
    static QStringList applyArguments(const QStringList &arguments);

    // The folder that holds Documents/ and the preferences.
    static QString dataDir();
    static void setDataDir(const QString &dir);

    static QString appVersion();

    // Back to the values of the build; for tests.
    static void reset();

private:
    static QHash<QString, QString> &values();
};

} // namespace platform
