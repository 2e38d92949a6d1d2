/*
 * Checks the store look-up against a local fake service: the address it builds, the POST it sends
 * and the map it hands back. A published version gives status "1" with the version; every kind of
 * failure tried here gives status "-1" alone. The tests go through lookUp, which waits for the
 * callback, and differ in what the service serves: a plain answer, an endless one, a slow one or a
 * redirect.
 */
#include "support/CoreFixture.h"
#include "support/Memory.h"
#include "support/Waits.h"

#include "net/HttpRequest.h"
#include "net/StoreLookup.h"
#include "platform/BoundedBody.h"
#include "platform/Settings.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>

using testing_support::waitUntil;

namespace {

class StoreLookupTest : public CoreFixture
{
protected:
    // Checks first that post returned without calling back, then runs the wait for at most 15 s.
    // An empty result means no callback came, which differs from the "-1" map of a failed look-up.
    std::optional<QVariantMap> lookUp(const QString &address, int timeoutMs = net::StoreLookup::TimeoutMs)
    {
        std::optional<QVariantMap> got;
        net::StoreLookup::post(
            address, &context, [&](const QVariantMap &answer) { got = answer; }, timeoutMs);
        EXPECT_FALSE(got) << "answered inside the call";
        waitUntil([&] { return got.has_value(); }, 15000);
        return got;
    }

    QObject context;
};

TEST_F(StoreLookupTest, TheAddressCarriesTheStoreIdentifier)
{
    platform::Settings::set("storeLookup", "https://store.example/lookup");
    EXPECT_EQ(net::StoreLookup::address("1052113866"), "https://store.example/lookup?id=1052113866");
}

TEST_F(StoreLookupTest, PostsToTheStoreAndReadsThePublishedVersion)
{
    service().serveFile("/lookup", R"({"resultCount":1,"results":[{"version":"3.1.4"}]})", "application/json");

    EXPECT_EQ(lookUp(service().baseUrl() + "/lookup?id=7"), (QVariantMap{{"status", "1"}, {"version", "3.1.4"}}));
    ASSERT_EQ(service().fileRequests("/lookup"), 1);
    EXPECT_EQ(service().requests().last().method, "POST");
}

TEST_F(StoreLookupTest, AnAnswerThatNeverEndsIsCutOffAtTheLimitAsNoAnswer)
{
    // The served text opens the version string and never closes it, so no complete JSON can
    // arrive. Only the size limit on the body can end this before the time limits do.
    service().serveEndless("/lookup", R"({"resultCount":1,"results":[{"version":")", "application/json");
    const testing_support::MemoryWatch memory;
    ASSERT_TRUE(memory.started());

    EXPECT_EQ(lookUp(service().baseUrl() + "/lookup?id=7"), (QVariantMap{{"status", "-1"}}));
    // The rise in memory must stay within the body limit plus a fixed slack, so the endless body
    // cannot have been gathered beyond it.
    EXPECT_LT(memory.peakRise(), platform::BoundedBody::kMaxBytes + testing_support::kMemorySlack);
}

TEST_F(StoreLookupTest, AnAnswerThatDribblesEndsAtTwiceTheTimeOutAsNoAnswer)
{
    EXPECT_EQ(HttpRequest::exchangeLimitMs(net::StoreLookup::TimeoutMs), 20000);
    // A byte every 50 ms, for some 5 seconds.
    const QByteArray answer =
        R"({"resultCount":1,"results":[{"version":"3.1.4","notes":")" + QByteArray(50, 'x') + R"("}]})";
    service().serveDribble("/lookup", answer, "application/json", 50);
    QElapsedTimer clock;
    clock.start();

    // Bytes come 50 ms apart, so no gap reaches the 500 ms time-out. What ends the look-up is the
    // limit on the whole exchange, 2 x 500 = 1000 ms, well before the body would be complete.
    EXPECT_EQ(lookUp(service().baseUrl() + "/lookup?id=7", 500), (QVariantMap{{"status", "-1"}}));
    EXPECT_GE(clock.elapsed(), HttpRequest::exchangeLimitMs(500));
    // The extra 2000 ms allows for a slow machine and still stays below the time the full body
    // needs.
    EXPECT_LT(clock.elapsed(), HttpRequest::exchangeLimitMs(500) + 2000);
}

// 0.0.0.0 reaches this machine though it is no loopback address: a look-up
// sent on there in clear would be seen at the fake service.
TEST_F(StoreLookupTest, ARedirectIsFollowedOnlyWithinTheWebPageRule)
{
    const QString port = QString::number(service().port());
    service().serveFile("/lookup", R"({"resultCount":1,"results":[{"version":"3.1.4"}]})", "application/json");
    // Both redirects lead to the same port and path and differ only in the host, so the host alone
    // decides the outcome.
    service().serveRedirect("/moved", "http://127.0.0.1:" + port + "/lookup?id=7");
    service().serveRedirect("/elsewhere", "http://0.0.0.0:" + port + "/lookup?id=7");

    EXPECT_EQ(lookUp(service().baseUrl() + "/moved?id=7"), (QVariantMap{{"status", "1"}, {"version", "3.1.4"}}));
    EXPECT_EQ(service().fileRequests("/lookup"), 1);
    EXPECT_EQ(lookUp(service().baseUrl() + "/elsewhere?id=7"), (QVariantMap{{"status", "-1"}}));
    EXPECT_EQ(service().fileRequests("/elsewhere"), 1);
    // Still 1 after the second look-up: the redirect was received but its target was not asked.
    EXPECT_EQ(service().fileRequests("/lookup"), 1);
}

TEST_F(StoreLookupTest, WithoutAnAnswerTheStatusIsMinusOne)
{
    const QVariantMap unknown{{"status", "-1"}};
    // Two ways to get no answer: a path the service does not serve, and a port where no service of
    // this test listens.
    EXPECT_EQ(lookUp(service().baseUrl() + "/no-such-lookup"), unknown);
    EXPECT_EQ(lookUp("http://127.0.0.1:1/lookup"), unknown);
}

} // namespace
