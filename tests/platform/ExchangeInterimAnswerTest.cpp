#include "ExchangeFixture.h"

#include "support/RawHttpServer.h"
#include "support/Waits.h"

#include "platform/Exchange.h"

#include <QObject>

#include <optional>

using platform::Exchange;
using testing_support::waitUntil;

namespace {

using Ending = Exchange::Ending;

TEST_F(ExchangeTest, AnInterimAnswerEndsItAndTheNextRequestGetsItsOwnAnswer)
{
    // What a server sends to a POST of "x=1" before its answer "first", on a
    // connection kept alive. Qt reads past a 100 to the answer; after any other
    // the answer comes late, once the connection's next request does, or at
    // once. Either way the request after it, on the same manager, is answered
    // "second", and by then the connections that held the rest are gone.
    const struct
    {
        const char *label;
        QByteArray interim;
        bool answerAtOnce;
        Ending ending;
        int connections;
    } cases[] = {
        {"100", RawHttpServer::interim(100, "Continue"), true, Ending::Answered, 1},
        {"102", RawHttpServer::interim(102, "Processing"), false, Ending::Malformed, 2},
        {"103", RawHttpServer::interim(103, "Early Hints", "Link: </a.css>; rel=preload"), false, Ending::Malformed, 2},
        {"103 and the answer at once", RawHttpServer::interim(103, "Early Hints"), true, Ending::Malformed, 2},
    };
    for (const auto &interim : cases) {
        SCOPED_TRACE(interim.label);
        RawHttpServer server;
        const QByteArray first = RawHttpServer::ok("first", "text/plain");
        server.queue(interim.answerAtOnce ? RawHttpServer::Answer{interim.interim + first, {}}
                                          : RawHttpServer::Answer{interim.interim, first});
        server.queue({RawHttpServer::ok("second", "text/plain"), {}});

        const auto outcome = run({QNetworkRequest(QUrl(server.baseUrl() + "/first")), "POST", QByteArray("x=1")});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->ending, interim.ending);
        if (interim.ending == Ending::Answered) {
            EXPECT_TRUE(outcome->succeeded());
            EXPECT_EQ(outcome->httpStatus, 200);
            EXPECT_EQ(outcome->body, "first");
        } else {
            EXPECT_EQ(outcome->error, QNetworkReply::ProtocolFailure);
            EXPECT_EQ(outcome->httpStatus, 0);
            EXPECT_TRUE(outcome->body.isEmpty());
        }

        const auto next = run({.request = QNetworkRequest(QUrl(server.baseUrl() + "/second"))});
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->succeeded());
        EXPECT_EQ(next->body, "second");
        ASSERT_EQ(server.requests().size(), 2);
        EXPECT_EQ(server.requests().first().body, "x=1");
        EXPECT_EQ(server.requests().last().path, "/second");
        EXPECT_EQ(server.connections(), interim.connections);
    }
}

TEST_F(ExchangeTest, AnExchangeUnderWayWhenAnInterimAnswerDropsTheConnectionsEndsAsALostOne)
{
    RawHttpServer server;
    // "/slow" is never answered; "/interim" gets a 103, its answer held back.
    server.queue({});
    server.queue({RawHttpServer::interim(103, "Early Hints"), RawHttpServer::ok("interim", "text/plain")});
    std::optional<Exchange::Outcome> slow;
    const QObject receiver;
    Exchange *underWay =
        Exchange::start(&m_manager, {QNetworkRequest(QUrl(server.baseUrl() + "/slow")), "POST", QByteArray("x=1")}, {});
    QObject::connect(underWay, &Exchange::ended, &receiver, [&](const Exchange::Outcome &end) { slow = end; });
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));

    const auto interim = run({.request = QNetworkRequest(QUrl(server.baseUrl() + "/interim"))});
    ASSERT_TRUE(interim);
    EXPECT_EQ(interim->ending, Ending::Malformed);
    // With no limit of its own, it would wait for ever on a connection gone.
    ASSERT_TRUE(waitUntil([&] { return slow.has_value(); }));
    EXPECT_EQ(slow->ending, Ending::Failed);
    EXPECT_EQ(slow->error, QNetworkReply::RemoteHostClosedError);
    EXPECT_FALSE(slow->answered());
    EXPECT_EQ(server.requests().size(), 2);
}

} // namespace
