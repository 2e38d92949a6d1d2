/*
 * Runs a helper program in its own process, waits for it and reports its exit code with its
 * standard error.
 */
#include "Probe.h"

#include <QProcess>

namespace testing_support {

ProbeRun runProbe(const QString &program, const QStringList &arguments, QProcessEnvironment environment)
{
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProgram(program);
    probe.setArguments(arguments);
    probe.start();
    // A probe still running after the 90 seconds is killed when QProcess is destroyed.
    if (!probe.waitForStarted(10000) || !probe.waitForFinished(90000))
        return {-1, QStringLiteral("the probe did not run to its end")};
    const QString log = QString::fromUtf8(probe.readAllStandardError());
    // exitCode() means nothing after a crash.
    return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1, log};
}

} // namespace testing_support
