/*
 * Runs exchanges against a fake local service and checks how they end, what they return and what
 * the service was asked. The tests script the service's answers for a path, run the exchange
 * through the fixture and then read the service's record, where a request that should not have
 * been sent shows up. Tests that need the exchange itself, to give it up or destroy its context,
 * start it by hand and watch its ended signal. Limits on silence, whole time and body size are
 * tried with slow or endless answers.
 */
#include "ExchangeFixture.h"

#include "support/RawHttpServer.h"
#include "support/Waits.h"

#include "platform/Exchange.h"
#include "platform/Redirect.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using platform::Exchange;
using testing_support::waitUntil;

namespace {

using Ending = Exchange::Ending;

TEST_F(ExchangeTest, ARedirectIsFollowedOnlyWhereTheWebPageRuleAllows)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("answer.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("moved") == 5);
    file.close();
    // Where "/moved" sends a POST, of "x=1" or of no body, with "{port}" for
    // the fake service's port and "{file}" for the answer in a file on this
    // machine; how the exchange ends, how many times "/moved" is asked, and
    // with which method "/answer" is asked when it is. 0.0.0.0 reaches this
    // machine though it is no loopback address: a request sent on there in
    // clear would be seen.
    const struct
    {
        int httpStatus;
        const char *target;
        bool withBody;
        Ending ending;
        QNetworkReply::NetworkError error;
        int movedRequests;
        // Left empty where the exchange must not get as far as "/answer"; the loop reads it only
        // for answered cases.
        QByteArray method;
    } cases[] = {
        {302, "http://127.0.0.1:{port}/answer", true, Ending::Answered, QNetworkReply::NoError, 1, "GET"},
        {303, "http://127.0.0.1:{port}/answer", true, Ending::Answered, QNetworkReply::NoError, 1, "GET"},
        {307, "http://localhost:{port}/answer", false, Ending::Answered, QNetworkReply::NoError, 1, "POST"},
        {308, "http://localhost:{port}/answer", false, Ending::Answered, QNetworkReply::NoError, 1, "POST"},
        {307, "http://localhost:{port}/answer", true, Ending::Malformed, QNetworkReply::ProtocolFailure, 1, {}},
        {302, "http://0.0.0.0:{port}/answer", true, Ending::Refused, QNetworkReply::InsecureRedirectError, 1, {}},
        {308, "http://0.0.0.0:{port}/answer", false, Ending::Refused, QNetworkReply::InsecureRedirectError, 1, {}},
        {308, "http://0.0.0.0:{port}/answer", true, Ending::Malformed, QNetworkReply::ProtocolFailure, 1, {}},
        {302, "{file}", true, Ending::Refused, QNetworkReply::InsecureRedirectError, 1, {}},
        {302,
         "http://127.0.0.1:{port}/moved",
         true,
         Ending::TooManyRedirects,
         QNetworkReply::TooManyRedirectsError,
         platform::Redirect::kMaxHops + 1,
         {}},
    };
    for (const auto &redirect : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2%3")
                         .arg(redirect.httpStatus)
                         .arg(redirect.target, redirect.withBody ? "" : " without a body")
                         .toStdString());
        QString target = QString::fromLatin1(redirect.target);
        target.replace("{port}", QString::number(service().port()));
        target.replace("{file}", QUrl::fromLocalFile(file.fileName()).toString());
        service().clear();
        service().serveFile("/answer", "moved", "text/plain");
        service().serveRedirect("/moved", target, redirect.httpStatus);

        // A POST without a body is passed as nullopt, which is what lets the 307 and 308 to
        // localhost be followed, while "x=1" stops the same 307.
        const std::optional<QByteArray> body = redirect.withBody ? std::optional(QByteArray("x=1")) : std::nullopt;
        const auto outcome = run({QNetworkRequest(url("/moved")), "POST", body});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->ending, redirect.ending);
        EXPECT_EQ(outcome->error, redirect.error);
        // For the redirect to itself this is kMaxHops + 1: the first request and one for each hop
        // allowed, the redirect after that being the one not followed.
        EXPECT_EQ(service().fileRequests("/moved"), redirect.movedRequests);
        if (redirect.ending != Ending::Answered) {
            EXPECT_EQ(service().fileRequests("/answer"), 0);
            EXPECT_TRUE(outcome->body.isEmpty());
            continue;
        }
        EXPECT_TRUE(outcome->succeeded());
        EXPECT_EQ(outcome->httpStatus, 200);
        EXPECT_EQ(outcome->body, "moved");
        EXPECT_EQ(outcome->url, QUrl(target));
        ASSERT_EQ(service().fileRequests("/answer"), 1);
        EXPECT_EQ(service().requests().last().method, redirect.method);
        // The body is gone after a 302 or 303 turned the POST into a GET, and there was none to
        // send where a 307 or 308 kept the POST.
        EXPECT_TRUE(service().requests().last().raw.isEmpty());
    }
}

TEST_F(ExchangeTest, ARedirectWhoseLocationNamesNoAddressEndsAtOnceWithNothingSentAgain)
{
    // Qt takes a missing or empty Location for the request's own address.
    const std::optional<QString> locations[] = {std::nullopt, "", " ", "http://exa mple.com/", "http://[::1"};
    for (const int httpStatus : {301, 302, 303, 307, 308}) {
        for (const auto &location : locations) {
            SCOPED_TRACE(QStringLiteral("%1 to '%2'").arg(httpStatus).arg(location.value_or("(none)")).toStdString());
            service().clear();
            service().serveRedirect("/moved", location, httpStatus);

            const auto outcome = run({QNetworkRequest(url("/moved")), "POST", QByteArray("x=1")});
            ASSERT_TRUE(outcome);
            EXPECT_EQ(outcome->ending, Ending::Malformed);
            EXPECT_EQ(outcome->error, QNetworkReply::ProtocolFailure);
            EXPECT_FALSE(outcome->answered());
            EXPECT_TRUE(outcome->body.isEmpty());
            // The one request is the first POST to "/moved"; a Location read as the request's own
            // address would have raised the count.
            EXPECT_EQ(service().requests().size(), 1);
        }
    }
}

TEST_F(ExchangeTest, ARedirectThatKeepsTheRequestEndsItOnceTheBodyIsSent)
{
    // Where "/moved" sends a POST of "x=1", the Location as sent ("{base}"
    // for the fake service's address), and how many requests the exchange
    // makes: a 307 or 308 would send the body again, to itself, another query
    // or wherever else it leads, so none is followed; a GET after a 302
    // carries no body, and may go round as any GET may.
    const struct
    {
        int httpStatus;
        const char *location;
        Ending ending;
        QNetworkReply::NetworkError error;
        int requests;
    } cases[] = {
        {307, "{base}/moved", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {308, "{base}/moved#again", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {308, "/moved", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {307, "?n=1", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {307, "?again=1", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {307, "not a url", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {307, "{base}/on", Ending::Malformed, QNetworkReply::ProtocolFailure, 1},
        {302, "{base}/moved", Ending::TooManyRedirects, QNetworkReply::TooManyRedirectsError,
         platform::Redirect::kMaxHops + 1},
    };
    for (const auto &redirect : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(redirect.httpStatus).arg(redirect.location).toStdString());
        service().clear();
        service().serveRedirect("/moved", QString::fromLatin1(redirect.location).replace("{base}", service().baseUrl()),
                                redirect.httpStatus);
        // Where the others lead, so that a request sent there is seen: "/on"
        // sends it back where it came from, as a loop of two would.
        service().serveRedirect("/on", url("/moved").toString(), 307);
        // The relative Location "not a url", resolved against "/moved", names this path, spaces
        // and all.
        service().serveFile("/not a url", "followed", "text/plain");

        const auto outcome = run({QNetworkRequest(url("/moved")), "POST", QByteArray("x=1")});
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->ending, redirect.ending);
        EXPECT_EQ(outcome->error, redirect.error);
        EXPECT_FALSE(outcome->answered());
        EXPECT_EQ(service().requests().size(), redirect.requests);
        // The two counts being equal shows that no request went to another path: for the 307 to
        // "{base}/on", one request in all and one to "/moved".
        EXPECT_EQ(service().fileRequests("/moved"), redirect.requests);
        EXPECT_EQ(service().requests().first().raw, "x=1");
    }
}

TEST_F(ExchangeTest, AFirstAddressOutsideTheWebPageRuleIsNeverAsked)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("answer.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("local") == 5);
    file.close();
    service().serveFile("/answer", "answer", "text/plain");
    // 0.0.0.0 reaches the fake service in clear: a request sent there would be seen.
    const QString port = QString::number(service().port());
    const QUrl addresses[] = {QUrl("http://0.0.0.0:" + port + "/answer"), QUrl::fromLocalFile(file.fileName()),
                              QUrl("data:text/plain,answer"), QUrl("javascript:alert(1)"), QUrl()};
    for (const QUrl &address : addresses) {
        SCOPED_TRACE(address.toString().toStdString());
        std::optional<Exchange::Outcome> outcome;
        const QObject receiver;
        // Started by hand instead of through run(), so that the outcome can be looked at before
        // the event loop has turned.
        Exchange *exchange = Exchange::start(&m_manager, {QNetworkRequest(address), "POST", QByteArray("x=1")}, {});
        QObject::connect(exchange, &Exchange::ended, &receiver, [&](const Exchange::Outcome &end) { outcome = end; });
        // Never inside the caller's own call, so it can still connect.
        EXPECT_FALSE(outcome);
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->ending, Ending::Refused);
        // Refused is also how a redirect outside the rule ends; there the error is
        // InsecureRedirectError, here ProtocolUnknownError, so the two can be told apart.
        EXPECT_EQ(outcome->error, QNetworkReply::ProtocolUnknownError);
        EXPECT_TRUE(outcome->body.isEmpty());
    }
    EXPECT_EQ(service().fileRequests("/answer"), 0);

    // Given up before the event loop comes round, it never ends.
    int ends = 0;
    const QObject receiver;
    // This address was refused above, so an ended signal is due once the event loop turns, and
    // giveUp() has to prevent it.
    const QPointer<Exchange> givenUp = Exchange::start(&m_manager, {.request = QNetworkRequest(addresses[0])}, {});
    QObject::connect(givenUp, &Exchange::ended, &receiver, [&] { ++ends; });
    givenUp->giveUp();
    // The QPointer turns null when the exchange is deleted, so this waits for it to go; the queued
    // work is then run to let a late signal show.
    EXPECT_TRUE(waitUntil([&] { return !givenUp; }));
    testing_support::runQueued();
    EXPECT_EQ(ends, 0);
}

TEST_F(ExchangeTest, AnAnswerCarriesItsStatusAndAFailureWithoutOneIsFailed)
{
    service().serveFile("/page", "<p>page</p>", "text/html");
    const auto found = get("/page");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->succeeded());
    EXPECT_EQ(found->httpStatus, 200);
    EXPECT_EQ(found->body, "<p>page</p>");

    const auto missing = get("/no-such-page");
    ASSERT_TRUE(missing);
    // A 404 is an answer, status and all, so answered() holds while succeeded() does not.
    EXPECT_TRUE(missing->answered());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_EQ(missing->httpStatus, 404);
    EXPECT_EQ(missing->error, QNetworkReply::ContentNotFoundError);

    QTcpServer closed;
    // Port 0 has the system pick a free port; once the server is closed nobody listens on it, and
    // a connection there is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/page").arg(closed.serverPort()));
    closed.close();
    const auto refused = run({.request = QNetworkRequest(nobody)});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ending, Ending::Failed);
    EXPECT_EQ(refused->error, QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(refused->httpStatus, 0);
}

TEST_F(ExchangeTest, ASilenceAsLongAsItsLimitEndsItSilent)
{
    // The head comes at once, the first byte of the body only after 3 seconds.
    service().serveDribble("/late", "late", "text/plain", 3000);
    QElapsedTimer clock;
    clock.start();
    // Only the silence limit is given; 300 ms without data pass long before the body's first byte
    // at 3000.
    const auto outcome = get("/late", {.silenceMs = 300});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->ending, Ending::Silent);
    EXPECT_EQ(outcome->error, QNetworkReply::TimeoutError);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(ExchangeTest, AReplyThatDribblesEndsWithinTwiceTheSilenceLimitWhateverItsHops)
{
    service().serveRedirect("/moved", url("/dribble").toString());
    // A body that comes a byte every 50 ms, never silent for long: 100 bytes
    // take 5 seconds; 30 take 1.5, past a silence limit of 1.2 but short of
    // twice it.
    const struct
    {
        const char *path;
        int bytes;
        int silenceMs;
        Ending ending;
    } cases[] = {
        {"/dribble", 100, 500, Ending::Overran},
        {"/moved", 100, 500, Ending::Overran},
        {"/dribble", 30, 1200, Ending::Answered},
    };
    for (const auto &dribble : cases) {
        SCOPED_TRACE(QStringLiteral("%1 bytes from %2").arg(dribble.bytes).arg(dribble.path).toStdString());
        service().serveDribble("/dribble", QByteArray(dribble.bytes, 'x'), "text/plain", 50);
        // Gives a whole limit of 1000 ms for a silence of 500, and 2400 for 1200.
        const Exchange::Limits limits = Exchange::Limits::silenceAndTwice(dribble.silenceMs);
        ASSERT_EQ(limits.wholeMs, 2 * dribble.silenceMs);
        QElapsedTimer clock;
        clock.start();

        // The wait of 10 seconds outlasts the 5 that a body of 100 bytes takes, so an exchange
        // that ran on past its limit would come back with the wrong ending instead of none.
        const auto outcome = get(dribble.path, limits, 10000);
        const qint64 elapsed = clock.elapsed();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->ending, dribble.ending);
        // The 2000 ms are slack for a slow machine. For a limit of 1000 the bound is 3000, still
        // short of the 5000 the whole body needs.
        EXPECT_LT(elapsed, limits.wholeMs + 2000);
        if (dribble.ending == Ending::Answered) {
            EXPECT_EQ(outcome->body, QByteArray(dribble.bytes, 'x'));
            continue;
        }
        EXPECT_EQ(outcome->error, QNetworkReply::OperationCanceledError);
        // The lower bound shows that the whole limit ended it and nothing sooner: bytes 50 ms
        // apart never reach a silence of 500.
        EXPECT_GE(elapsed, limits.wholeMs);
    }
}

TEST_F(ExchangeTest, ABodyIsTakenUpToItsBoundOnEveryHop)
{
    service().serveFile("/whole", QByteArray(1000, 'x'), "text/plain");
    service().serveFile("/past", QByteArray(1001, 'x'), "text/plain");
    // This answer has no end, so the exchange can finish only by stopping while bytes still come
    // in.
    service().serveEndless("/endless", "x", "text/plain");
    service().serveRedirect("/moved", url("/endless").toString());
    // The bound is inclusive: 1000 bytes pass and 1001 do not.
    const Exchange::Limits limits{.maxBytes = 1000};

    const auto whole = get("/whole", limits);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->succeeded());
    EXPECT_EQ(whole->body.size(), 1000);
    for (const char *path : {"/past", "/endless", "/moved"}) {
        SCOPED_TRACE(path);
        const auto past = get(path, limits);
        ASSERT_TRUE(past);
        EXPECT_EQ(past->ending, Ending::TooLarge);
        EXPECT_EQ(past->error, QNetworkReply::UnknownContentError);
        // Nothing of an oversized body is handed over, not even the 1000 bytes within the bound.
        EXPECT_TRUE(past->body.isEmpty());
    }
}

TEST_F(ExchangeTest, AnExchangeGivenUpOrWhoseContextIsGoneNeverEnds)
{
    // Four bytes 200 ms apart leave the answer unfinished for around 800 ms, room to drop both
    // exchanges while they run.
    service().serveDribble("/slow", "slow", "text/plain", 200);
    int ends = 0;
    const QObject receiver;
    // The exchange may be deleted while the test still holds it; a QPointer then reads as null
    // where a plain pointer would dangle.
    const auto start = [&](QObject *context) {
        Exchange *exchange = Exchange::start(&m_manager, {.request = QNetworkRequest(url("/slow"))}, {}, context);
        QObject::connect(exchange, &Exchange::ended, &receiver, [&] { ++ends; });
        return QPointer<Exchange>(exchange);
    };
    auto context = std::make_unique<QObject>();
    const QPointer<Exchange> orphaned = start(context.get());
    const QPointer<Exchange> givenUp = start(nullptr);
    // Both requests must have reached the service, or the test would cover only exchanges that had
    // not yet sent anything.
    ASSERT_TRUE(waitUntil([&] { return service().fileRequests("/slow") == 2; }));

    context.reset();
    givenUp->giveUp();
    // Nothing is left that could end them later.
    EXPECT_TRUE(waitUntil([&] { return !orphaned && !givenUp; }));
    // QNetworkAccessManager is the parent of the replies it makes, so an empty list means that
    // neither request is still running.
    EXPECT_TRUE(m_manager.findChildren<QNetworkReply *>().isEmpty());
    EXPECT_EQ(ends, 0);
}

} // namespace
