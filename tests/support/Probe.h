#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testing_support {

// How a probe (a program of the tests that starts what a test cannot start
// in its own process, such as the web engine) ended: its exit code, -1 when
// it did not start, crashed or did not end in time, and what it logged.
struct ProbeRun
{
    int exitCode = -1;
    QString log;
};

// Runs the probe offscreen in the environment given (by default the test's
// own) and waits for its end.
ProbeRun runProbe(const QString &program, const QStringList &arguments,
                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

} // namespace testing_support
