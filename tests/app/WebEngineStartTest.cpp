#include "support/Probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The probe's exit code and what it logged.
std::pair<int, QString> runProbe(const QStringList &arguments = {}, bool sandbox = true)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QTWEBENGINE_DISABLE_SANDBOX");
    if (!sandbox)
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const auto run = testing_support::runProbe(QStringLiteral(WEBENGINE_PROBE_PATH), arguments, environment);
    return {run.exitCode, run.log};
}

// A help page must never end the app: the engine starts in any account, root included, with
// nothing set for it beforehand.
TEST(WebEngineStartTest, APageOpensWhateverTheAccount)
{
    const auto [code, log] = runProbe();
    EXPECT_EQ(code, 0) << log.toStdString();

    // Said once, and only where it is so.
    const int mentions = int(log.count(QStringLiteral("without the engine's sandbox")));
    EXPECT_EQ(mentions, ::geteuid() == 0 ? 1 : 0) << log.toStdString();
}

TEST(WebEngineStartTest, APageWhoseProcessEndsIsLeftEmpty)
{
    const auto [code, log] = runProbe({QStringLiteral("--page-process-ends")});
    EXPECT_EQ(code, 0) << log.toStdString();
}

// Without the sandbox (as root, where the app turns it off) the engine keeps
// no process once its last page has closed.
TEST(WebEngineStartTest, NoProcessOutlivesTheLastPageWithoutTheSandbox)
{
    const auto [code, log] = runProbe({QStringLiteral("--page-closes")}, false);
    EXPECT_EQ(code, 0) << log.toStdString();
}

// The engine cannot unload, but once its last page has closed the code it read
// for its pages does not stay resident.
TEST(WebEngineStartTest, TheEnginesCodeIsLetGoAfterTheLastPage)
{
    const auto [code, log] = runProbe({QStringLiteral("--engine-released")}, false);
    EXPECT_EQ(code, 0) << log.toStdString();
}

} // namespace
