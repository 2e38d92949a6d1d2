#pragma once

#include <QString>

#include <functional>

// Catches what would end the app. A fatal signal writes the crash log and
// ends the process, for its state can no longer be trusted. An exception
// that reaches the event loop is logged and answered with an alert:
// "退出" ends the app, "继续" runs the continue action.
class CrashCatcher
{
public:
    struct Configuration
    {
        QString alertTitle;
        QString alertMessage;
        std::function<void()> onContinue;
    };

    static constexpr const char *LogName = "CrashLog.txt";

    // Prepares the log path and texts, then takes over the fatal signals.
    static void install(Configuration configuration);
    static void setReporterId(const QString &id);

    // Runs deliver; an exception escaping it is logged and alerted. The
    // event loop's notify goes through here.
    static bool guard(const std::function<bool()> &deliver);
    static void exceptionCaught(const QString &what);

private:
    static void installSignalHandlers();
    static void appendToLog(const QString &entry);
};
