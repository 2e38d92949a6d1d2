#include "support/Probe.h"

#include <gtest/gtest.h>

namespace {

// A session cookie a loopback page set in the real web engine went with the
// next page of its server; after the session end, the next user's page of
// that server carries none.
TEST(SessionEndEngineTest, theNextUsersPageCarriesNoCookieOfTheLast)
{
    const auto [code, log] = testing_support::runProbe(QStringLiteral(SESSION_END_PROBE_PATH), {});
    EXPECT_EQ(code, 0) << log.toStdString();
}

// A value a loopback page wrote to localStorage was read by the next page of
// its server; after the session end, the next user's page of that server
// reads nothing, whether the last user's view went before the session end or
// was still open over it. No page outlives the profile it was made on.
TEST(SessionEndEngineTest, theNextUsersPageReadsNothingTheLastStored)
{
    const QList<QStringList> modes{{"--storage"}, {"--storage", "--still-showing"}};
    for (const QStringList &mode : modes) {
        const auto [code, log] = testing_support::runProbe(QStringLiteral(SESSION_END_PROBE_PATH), mode);
        EXPECT_EQ(code, 0) << mode.join(' ').toStdString() << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains("still not deleted")) << mode.join(' ').toStdString() << "\n" << log.toStdString();
    }
}

// A session that showed no web page ends without starting the engine.
TEST(SessionEndEngineTest, aSessionWithoutWebPagesEndsWithoutTheEngine)
{
    const auto [code, log] = testing_support::runProbe(QStringLiteral(SESSION_END_PROBE_PATH), {"--no-page"});
    EXPECT_EQ(code, 0) << log.toStdString();
}

} // namespace
