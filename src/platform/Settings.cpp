/*
 * Keeps named settings in one table filled from the build's constants, and lets command-line
 * options change them at start-up. applyArguments() walks the arguments once, sends each
 * recognised option to the table, the data folder or the screen size, and returns the rest. The
 * data folder is held outside the table, and setting it also redirects Documents and Preferences.
 */
#include "Settings.h"

#include "Documents.h"
#include "Preferences.h"
#include "Screen.h"

#include <build_settings.h>

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>

namespace platform {
namespace {

QHash<QString, QString> buildValues()
{
    using namespace build_settings;
    return {
        {"service", service},
        {"probeHost", probeHost},
        {"storeId", storeId},
        {"storeId2", storeId2},
        {"storeLookup", storeLookup},
        {"storePage", storePage},
        {"crashReporterId", crashReporterId},
        {"specialCustomers", specialCustomers},
        {"titleGroup1", titleGroup1},
        {"titleGroup2", titleGroup2},
        {"titleGroup3", titleGroup3},
        {"appName", QString::fromUtf8(appName)},
        {"tipsFolder", tipsFolder},
        {"fixedPlace", QString::fromUtf8(fixedPlace)},
    };
}

QString g_dataDir;

} // namespace

QHash<QString, QString> &Settings::values()
{
    // Filled on first use; later changes last until reset() or the end of the process.
    static QHash<QString, QString> v = buildValues();
    return v;
}

QString Settings::value(const QString &name)
{
    return values().value(name);
}

void Settings::set(const QString &name, const QString &value)
{
    values().insert(name, value);
}

QString Settings::appVersion()
{
    return QString::fromLatin1(build_settings::appVersion);
}

QString Settings::dataDir()
{
    if (g_dataDir.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return g_dataDir;
}

void Settings::setDataDir(const QString &dir)
{
    // Made absolute so that a later change of the working directory does not move the folder.
    g_dataDir = QDir(dir).absolutePath();
    Documents::setRoot(QDir(g_dataDir).filePath("Documents"));
    Preferences::setFile(QDir(g_dataDir).filePath("preferences.ini"));
}

void Settings::reset()
{
    // Restores the table only; the data folder and the screen size stay as they were set.
    values() = buildValues();
}

QStringList Settings::applyArguments(const QStringList &arguments)
{
    QStringList rest;
    bool probeHostGiven = false;
    bool serviceGiven = false;
    auto warn = [](const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // An option that needs a value but comes last is not consumed and ends up in the returned
        // list.
        const bool hasNext = i + 1 < arguments.size();
        if (arg == "--set" && hasNext) {
            const QString pair = arguments.at(++i);
            // Split at the first equals sign, so the value may contain more of them: a=b=c would
            // set a to b=c. A missing sign gives -1 and an empty name gives 0, and both are
            // refused.
            const qsizetype eq = pair.indexOf('=');
            if (eq <= 0 || !values().contains(pair.left(eq)))
                warn(QStringLiteral("--set: unknown setting in \"%1\"").arg(pair));
            else
                set(pair.left(eq), pair.mid(eq + 1));
            probeHostGiven = probeHostGiven || pair.startsWith(QLatin1String("probeHost="));
        } else if (arg == "--service" && hasNext) {
            set("service", arguments.at(++i));
            serviceGiven = true;
        } else if (arg == "--data-dir" && hasNext) {
            setDataDir(arguments.at(++i));
        } else if (arg == "--screen" && hasNext) {
            // 414x736 gives two positive numbers and is applied; 414 alone or 0x736 only prints
            // the warning.
            const QStringList wh = arguments.at(++i).split('x');
            if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
                Screen::setSize(wh[0].toInt(), wh[1].toInt());
            else
                warn("--screen takes WIDTHxHEIGHT");
        } else {
            rest << arg;
        }
    }
    // A service named on the command line is the host whose reach matters,
    // unless a probe host is named as well.
    if (serviceGiven && !probeHostGiven) {
        // Done after the loop so that the order of the options does not matter. Without a port in
        // the URL, http gives 80 and any other scheme 443, so an https service on host h yields
        // h:443. A service given through --set leaves the probe host alone.
        const QUrl service(value("service"));
        const int port = service.port(service.scheme() == QLatin1String("http") ? 80 : 443);
        set("probeHost", QStringLiteral("%1:%2").arg(service.host()).arg(port));
    }
    return rest;
}

} // namespace platform
