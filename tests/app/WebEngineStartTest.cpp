#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A help page must never end the app: the engine starts in any account, root included, with
// nothing set for it beforehand.
TEST(WebEngineStartTest, APageOpensWhateverTheAccount)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QTWEBENGINE_DISABLE_SANDBOX");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProgram(QStringLiteral(WEBENGINE_PROBE_PATH));
    probe.start();
    ASSERT_TRUE(probe.waitForStarted(10000));
    ASSERT_TRUE(probe.waitForFinished(90000));
    const QString log = QString::fromUtf8(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << log.toStdString();

    // Said once, and only where it is so.
    const int mentions = int(log.count(QStringLiteral("without the engine's sandbox")));
    EXPECT_EQ(mentions, ::geteuid() == 0 ? 1 : 0) << log.toStdString();
}

} // namespace
