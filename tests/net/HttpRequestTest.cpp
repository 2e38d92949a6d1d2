/*
 * Sends requests through HttpRequest and net::send to servers on this machine and checks how each
 * exchange ends: with a reply and a network status, with an error, or with none of these. A test
 * first queues what the server is to answer, then sends, then waits until the completion has run,
 * and last compares what was recorded. The time-out on HttpRequest::share(), the reachability flag
 * and the service setting are shared state, so a test sets them before it sends.
 */
#include "support/CoreFixture.h"
#include "support/Memory.h"
#include "support/RawHttpServer.h"
#include "support/Waits.h"

#include "net/CodeModel.h"
#include "net/HttpRequest.h"
#include "net/NetworkStatus.h"
#include "net/Reply.h"
#include "platform/Redirect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <limits>

#include "platform/Settings.h"

using testing_support::waitUntil;

namespace {

// Keeps the arguments of the latest completion and counts the calls, so that a second completion
// shows up in calls even though it overwrites the first one's values.
struct Outcome
{
    int calls = 0;
    std::optional<QJsonObject> dic;
    std::optional<QJsonObject> status;
    std::optional<RequestError> error;
};

// The returned function holds a reference to out, so out must outlive the exchange. That is why
// tests wait for the network to be idle before their Outcome leaves scope.
HttpRequest::Completion recordInto(Outcome &out)
{
    return
        [&out](std::optional<QJsonObject> dic, std::optional<QJsonObject> status, std::optional<RequestError> error) {
            ++out.calls;
            out.dic = std::move(dic);
            out.status = std::move(status);
            out.error = std::move(error);
        };
}

QString statusText(const std::optional<QJsonObject> &status)
{
    return status ? status->value("networkStatus").toString() : QStringLiteral("<none>");
}

class HttpRequestTest : public CoreFixture
{
protected:
    // Waits twice on purpose: first for the completion, then for an idle network, so that a second
    // completion would have been counted before calls is compared with 1. The default address is
    // worked out at each call, so it follows a service setting changed earlier in the test. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    Outcome send(const QJsonObject &envelope, const QString &url = endpointUrl(Endpoint::General))
    {
        Outcome out;
        HttpRequest::share()->sendRequestWithUrlNSString(url, envelope, nullptr, recordInto(out));
        EXPECT_TRUE(waitUntil([&] { return out.calls > 0; }));
        EXPECT_TRUE(testing_support::waitForIdleNetwork());
        EXPECT_EQ(out.calls, 1);
        return out;
    }

    // Sends "Login_Ops", whose reply never ends, and checks that it ends as
    // a transport failure with no more of its body ever held than the limit.
    void expectCutOffAtTheLimit()
    {
        // Only so that, were the reply never cut off, the test ends in a time-out instead of waiting for ever.
        HttpRequest::share()->setTime(10);
        // A peak left by earlier work would be counted against this exchange, so it is reset
        // before the baseline is read.
        ASSERT_TRUE(testing_support::resetPeakMemory());
        const testing_support::ResidentMemory before = testing_support::residentMemory();
        std::optional<net::Reply> received;
        net::Operation operation;
        operation.endpoint = Endpoint::General;
        operation.funName = "Login_Ops";
        net::send(operation, nullptr, [&](const net::Reply &reply) { received = reply; });
        // The 30 seconds leave room for the client to end the exchange itself: a time-out of 10
        // seconds allows 20 seconds for the whole exchange.
        ASSERT_TRUE(waitUntil([&] { return received.has_value(); }, 30000));
        const testing_support::ResidentMemory after = testing_support::residentMemory();
        HttpRequest::share()->setTime(0);
        EXPECT_EQ(received->outcome(), net::Reply::Outcome::TransportFailure);
        // A baseline of 0 would mean there was no usable reading, and the differences below would
        // say nothing.
        ASSERT_GT(before.now, 0);
        // The stream comes as fast as loopback carries it; what waits for the
        // client stays in the network, so only the body gathered up to the limit
        // is ever held.
        EXPECT_LT(after.peak - before.now, HttpRequest::kMaxReplyBytes + testing_support::kMemorySlack)
            << "before " << before.now << ", peak " << after.peak << ", limit " << HttpRequest::kMaxReplyBytes;
        EXPECT_LT(after.now - before.now, HttpRequest::kMaxReplyBytes + testing_support::kMemorySlack)
            << "before " << before.now << ", after " << after.now << ", limit " << HttpRequest::kMaxReplyBytes;
        RecordProperty("VmRSSBeforeKiB", int(before.now / 1024));
        RecordProperty("VmHWMKiB", int(after.peak / 1024));
        RecordProperty("VmRSSAfterKiB", int(after.now / 1024));
    }
};

TEST_F(HttpRequestTest, PostsTheEnvelopeAsJsonToTheEndpoint)
{
    auto &fake = service();
    fake.queue("App", "Get_User", FakeService::reply({{"Sys_User", QJsonArray()}}));
    CodeModel model("Get_User", {{"USER_ID", "U-7"}});
    model.Right_ID = "U-7";
    const Outcome out = send(model.toDictionary());

    ASSERT_EQ(fake.requests().size(), 1);
    const auto received = fake.requests().first();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.endpoint, "App");
    EXPECT_EQ(received.body.value("Right_ID").toString(), "U-7");
    EXPECT_EQ(received.body.value("FunName").toString(), "Get_User");
    EXPECT_EQ(received.params().value("USER_ID").toString(), "U-7");
    // The model's Version was not set, so the key must be absent from what the server receives,
    // not present and empty.
    EXPECT_FALSE(received.body.contains("Version"));
    EXPECT_TRUE(out.dic.has_value());
    EXPECT_EQ(statusText(out.status), "网络正常");
}

TEST_F(HttpRequestTest, EndpointsFollowTheServiceSetting)
{
    // The setting ends in a slash, yet the addresses below have a single one before "App".
    platform::Settings::set("service", "https://svc.example/");
    EXPECT_EQ(endpointUrl(Endpoint::General), "https://svc.example/App/App.ashx");
    EXPECT_EQ(endpointUrl(Endpoint::Train), "https://svc.example/App/TrainApp.ashx");
    EXPECT_EQ(endpointUrl(Endpoint::Hotel), "https://svc.example/App/HotelApp.ashx");
    EXPECT_EQ(endpointUrl(Endpoint::International), "https://svc.example/App/InternationalApp.ashx");
}

// What reaches the caller for each kind of answer.
struct ShapeCase
{
    const char *name;
    QByteArray body;
    int httpStatus;
    bool expectReply;
    const char *expectStatus;
};

TEST_F(HttpRequestTest, ReplyShapes)
{
    // A body is a reply when it is a JSON object whose FAG is the text "0", "1" or "2". The number
    // 1 does not count, and a 500 status does not spoil a well-formed reply. A rejected body gives
    // the caller neither reply, status nor error, so all three arguments are empty.
    const ShapeCase cases[] = {
        {"success", R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})", 200, true, "网络正常"},
        {"failure passed on", R"({"FAG":"0","Error":"密码错误","RET":{}})", 200, true, "网络正常"},
        {"refused passed on", R"({"FAG":"2","Error":"服务商正在处理","RET":{}})", 200, true, "网络正常"},
        {"unknown FAG", R"({"FAG":"3","Error":"","RET":{}})", 200, false, "<none>"},
        {"numeric FAG", R"({"FAG":1,"Error":"","RET":{}})", 200, false, "<none>"},
        {"no FAG", R"({"Error":"","RET":{}})", 200, false, "<none>"},
        {"array", R"([{"FAG":"1"}])", 200, false, "<none>"},
        {"html page", "<html><body>Server Error</body></html>", 200, false, "<none>"},
        {"empty body", "", 200, false, "<none>"},
        {"500 with html", "<html>oops</html>", 500, false, "<none>"},
        {"500 with a reply", R"({"FAG":"0","Error":"内部错误","RET":{}})", 500, true, "网络正常"},
        // A redirect that leads nowhere is no reply, whatever its body, and is not followed.
        {"302 without a Location", R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})", 302, false, "<none>"},
        {"307 without a Location", R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})", 307, false, "<none>"},
    };
    auto &fake = service();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the requests of the case before, so that the count of "op" below is 1 for each
        // case.
        fake.clear();
        fake.queueRaw("App", "op", c.body, c.httpStatus);
        const Outcome out = send(CodeModel("op", {}).toDictionary());
        EXPECT_EQ(fake.count("op"), 1);
        EXPECT_EQ(out.dic.has_value(), c.expectReply);
        EXPECT_EQ(statusText(out.status), c.expectStatus);
        EXPECT_FALSE(out.error.has_value());
        if (c.expectReply) {
            EXPECT_EQ(out.dic->value("FAG").toString(),
                      QJsonDocument::fromJson(c.body).object().value("FAG").toString());
        }
    }
}

TEST_F(HttpRequestTest, ASignInAnsweredEarlyHintsFirstIsNoReplyAndTheNextSendGetsItsOwn)
{
    // Behind a server that sends 103 Early Hints, the sign-in's good answer
    // comes after it, late; it is neither taken nor left for the next send.
    RawHttpServer server;
    // Both messages answer the same request: the interim 103 first, then the real 200. The second
    // queue call holds the answer to the next request.
    server.queue({RawHttpServer::interim(103, "Early Hints", "Link: </a.css>; rel=preload"),
                  RawHttpServer::ok(R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})")});
    server.queue({RawHttpServer::ok(R"({"FAG":"1","Error":"","RET":{"DATA":"users"}})")});
    platform::Settings::set("service", server.baseUrl());
    const auto sent = [](const QString &funName) {
        std::optional<net::Reply> received;
        net::send(Endpoint::General, funName, {}, nullptr, [&](const net::Reply &reply) { received = reply; });
        EXPECT_TRUE(waitUntil([&] { return received.has_value(); }));
        // If the wait failed, received is still empty; a default Reply is returned then, since
        // reading an empty optional would be undefined behaviour.
        return received.value_or(net::Reply());
    };

    EXPECT_EQ(sent("Login_Ops").outcome(), net::Reply::Outcome::Unreadable);
    const net::Reply next = sent("Get_User");
    EXPECT_EQ(next.outcome(), net::Reply::Outcome::Answered);
    // "users" belongs to the second answer. Had the late sign-in answer been left on a reused
    // connection, this would read "1" instead.
    EXPECT_EQ(next.retData(), "users");
    // Exactly two requests also shows that the unreadable sign-in was not sent a second time.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().first().body).object().value("FunName"), "Login_Ops");
}

TEST_F(HttpRequestTest, NetworkMarkedDownCompletesBeforeSendReturnsAndSendsNothing)
{
    auto &fake = service();
    NetworkStatus::shared().setIsReachable(false);
    Outcome out;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General), CodeModel("op", {}).toDictionary(),
                                                     nullptr, recordInto(out));
    // Nothing has waited or run the event loop since the send, so a count of 1 means the
    // completion ran inside the call. The same check after the network is idle shows that it did
    // not run again later.
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.dic.has_value());
    EXPECT_EQ(statusText(out.status), "网络异常");
    EXPECT_FALSE(out.error.has_value());
    EXPECT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_TRUE(fake.requests().isEmpty());
    EXPECT_EQ(out.calls, 1);
}

TEST_F(HttpRequestTest, ConnectionRefusedGivesOnlyTheError)
{
    // Port 0 lets the system pick a free port. Once the listener is closed, nothing accepts
    // connections there, so the attempt is refused at once instead of timing out.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    platform::Settings::set("service", QStringLiteral("http://127.0.0.1:%1").arg(port));

    const Outcome out = send(CodeModel("op", {}).toDictionary());
    EXPECT_FALSE(out.dic.has_value());
    EXPECT_FALSE(out.status.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->kind, RequestError::Kind::Transport);
    EXPECT_EQ(out.error->code, QNetworkReply::ConnectionRefusedError);
}

TEST_F(HttpRequestTest, DroppedConnectionGivesOnlyTheError)
{
    service().queueDrop("App", "op");
    const Outcome out = send(CodeModel("op", {}).toDictionary());
    EXPECT_FALSE(out.dic.has_value());
    EXPECT_FALSE(out.status.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_FALSE(out.error->isTimeout());
}

TEST_F(HttpRequestTest, DroppedConnectionIsNotSentAgain)
{
    // Whatever a second copy of the request would get, the caller must see the lost one only.
    service().queueDrop("App", "Add_Order_Data");
    service().queue("App", "Add_Order_Data", FakeService::reply({{"DATA", "second order"}}));
    const Outcome out = send(CodeModel("Add_Order_Data", {{"ORDER", "1"}}).toDictionary());
    EXPECT_FALSE(out.dic.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->kind, RequestError::Kind::Transport);
    EXPECT_EQ(service().count("Add_Order_Data"), 1);
}

TEST_F(HttpRequestTest, DroppedConnectionReachesTheCallerAsATransportFailure)
{
    service().queueDrop("App", "op");
    // This good reply is there to be caught: a request sent again would receive it and end as
    // Answered instead of as a transport failure.
    service().queue("App", "op", FakeService::reply());
    std::optional<net::Reply> received;
    net::Operation operation;
    operation.endpoint = Endpoint::General;
    operation.funName = "op";
    net::send(operation, nullptr, [&](const net::Reply &reply) { received = reply; });
    ASSERT_TRUE(waitUntil([&] { return received.has_value(); }));
    EXPECT_EQ(received->outcome(), net::Reply::Outcome::TransportFailure);
    EXPECT_EQ(service().count("op"), 1);
}

TEST_F(HttpRequestTest, TimeOutIsToldApartFromOtherFailures)
{
    // The answer is held back for 2000 ms while the client waits only 200 ms, so the time-out
    // comes first.
    service().queue("App", "op", FakeService::reply(), 2000);
    HttpRequest::share()->setTime(0.2);
    const Outcome out = send(CodeModel("op", {}).toDictionary());
    EXPECT_FALSE(out.dic.has_value());
    EXPECT_FALSE(out.status.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_TRUE(out.error->isTimeout());
    EXPECT_EQ(out.error->code, QNetworkReply::TimeoutError);
}

// A whole reply whose "DATA" holds `size` letters.
QByteArray replyOfSize(int size)
{
    // The fixed text around the letters is 40 bytes long, so a size of 100 gives a reply of 140
    // bytes; at 50 ms a byte it takes about 7000 ms to arrive.
    return R"({"FAG":"1","Error":"","RET":{"DATA":")" + QByteArray(size, 'x') + R"("}})";
}

TEST_F(HttpRequestTest, AReplyThatDribblesEndsAsATransportFailureAtTwiceTheTimeOut)
{
    // A byte every 50 ms, never a silence near the time-out, for some 7 seconds.
    service().queueDribble("App", "op", replyOfSize(100), 50);
    // With 1000 ms allowed for silence and a byte every 50 ms, the silence time-out has no reason
    // to fire. Only the limit on the whole exchange, 2000 ms, can end it.
    HttpRequest::share()->setTime(1);
    const int limitMs = HttpRequest::exchangeLimitMs(HttpRequest::share()->timeoutMs());
    EXPECT_EQ(limitMs, 2000);
    QElapsedTimer clock;
    clock.start();
    Outcome out;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General), CodeModel("op", {}).toDictionary(),
                                                     nullptr, recordInto(out));
    ASSERT_TRUE(waitUntil([&] { return out.calls > 0; }, 10000));
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(out.dic.has_value());
    EXPECT_FALSE(out.status.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->kind, RequestError::Kind::Transport);
    // The lower bound shows that the exchange was not given up early. The upper bound of 4000 ms
    // is well below the 7000 ms the whole reply needs, so the reply must have been cut off.
    EXPECT_GE(elapsed, limitMs);
    EXPECT_LT(elapsed, limitMs + 2000);
    EXPECT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(out.calls, 1);
}

TEST_F(HttpRequestTest, AReplyThatGoesSilentAfterItsHeadStillTimesOut)
{
    // The head comes at once, the first byte of the body only after 3 seconds.
    service().queueDribble("App", "op", replyOfSize(10), 3000);
    // The head alone must not switch the time-out off: 300 ms are allowed, and the gap before the
    // first byte of the body is 3000 ms.
    HttpRequest::share()->setTime(0.3);
    const Outcome out = send(CodeModel("op", {}).toDictionary());
    EXPECT_FALSE(out.dic.has_value());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_TRUE(out.error->isTimeout());
}

TEST_F(HttpRequestTest, ASlowReplyThatEndsWithinTheLimitIsReadWhole)
{
    // 43 bytes 40 ms apart: longer than the time-out, well short of twice it.
    const QByteArray body = R"({"FAG":"1","Error":"","RET":{"DATA":"slow"}})";
    service().queueDribble("App", "op", body, 40);
    // Gives 1500 ms for a silence and 3000 ms for the whole exchange; the body takes somewhat more
    // than 1700 ms, between the two.
    HttpRequest::share()->setTime(1.5);
    QElapsedTimer clock;
    clock.start();
    const Outcome out = send(CodeModel("op", {}).toDictionary());
    // Makes sure the exchange really outlasted the time-out; a faster one would prove nothing
    // about the limit.
    EXPECT_GT(clock.elapsed(), 1500);
    ASSERT_TRUE(out.dic.has_value()) << (out.error ? out.error->message.toStdString() : std::string());
    EXPECT_EQ(out.dic->value("RET").toObject().value("DATA").toString(), "slow");
    EXPECT_EQ(statusText(out.status), "网络正常");
}

TEST_F(HttpRequestTest, TimeOutChoice)
{
    // A time above zero is taken as seconds and wins over the default, so 0.5 gives 500 ms. Zero
    // or a negative time means that none was chosen, and the caller's default applies: 0 with a
    // default of 60 gives 60000 ms.
    const struct
    {
        double time;
        int defaultSeconds;
        int expectMs;
    } cases[] = {{0, 30, 30000}, {-5, 30, 30000}, {15, 30, 15000}, {0.5, 30, 500}, {0, 60, 60000}, {15, 60, 15000}};
    // A client of its own keeps these time-outs away from the shared one.
    HttpRequest client;
    for (const auto &c : cases) {
        client.setTime(c.time);
        EXPECT_EQ(client.timeoutMs(c.defaultSeconds), c.expectMs) << c.time;
    }
    // The list requests set 15 seconds and put 0 back when their reply arrives.
    client.setTime(15);
    client.setTime(0);
    EXPECT_EQ(client.timeoutMs(), 30000);
}

TEST_F(HttpRequestTest, TheWholeExchangeLastsAtMostTwiceTheTimeOut)
{
    EXPECT_EQ(HttpRequest::exchangeLimitMs(30000), 60000);
    EXPECT_EQ(HttpRequest::exchangeLimitMs(15000), 30000);
    EXPECT_EQ(HttpRequest::exchangeLimitMs(10000), 20000);
    // Twice the largest int would overflow, so the result stops at that largest value.
    EXPECT_EQ(HttpRequest::exchangeLimitMs(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(HttpRequestTest, TwoSendsInFlightEachCompleteOnce)
{
    auto &fake = service();
    // The request sent first is answered 300 ms later than the other, so the replies arrive in the
    // opposite order. Comparing DATA then shows that each completion got the reply to its own
    // request, not merely the next one to come in.
    fake.queue("App", "slow", FakeService::reply({{"DATA", "slow"}}), 300);
    fake.queue("App", "fast", FakeService::reply({{"DATA", "fast"}}));
    Outcome slow, fast;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General),
                                                     CodeModel("slow", {}).toDictionary(), nullptr, recordInto(slow));
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General),
                                                     CodeModel("fast", {}).toDictionary(), nullptr, recordInto(fast));
    ASSERT_TRUE(waitUntil([&] { return slow.calls > 0 && fast.calls > 0; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(slow.calls, 1);
    EXPECT_EQ(fast.calls, 1);
    EXPECT_EQ(slow.dic->value("RET").toObject().value("DATA").toString(), "slow");
    EXPECT_EQ(fast.dic->value("RET").toObject().value("DATA").toString(), "fast");
}

TEST_F(HttpRequestTest, CompletionOfADestroyedScreenIsNeverCalled)
{
    auto &fake = service();
    fake.queue("App", "op", FakeService::reply(), 200);
    Outcome out;
    // The object passed along with the send ties the completion to its lifetime, standing in for a
    // screen that is closed while its request is under way.
    auto *screen = new QObject;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General), CodeModel("op", {}).toDictionary(),
                                                     screen, recordInto(out));
    // Deleting the screen only after the server has seen the request, and within the 200 ms before
    // it answers, makes sure a live exchange is hit and not one that had yet to start.
    ASSERT_TRUE(waitUntil([&] { return fake.requests().size() == 1; }));
    delete screen;
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(out.calls, 0);
}

TEST_F(HttpRequestTest, AnAbortedExchangeEndsWithoutAWarning)
{
    // A Qt message handler is a plain function pointer, so the lambda below cannot capture seen;
    // this static pointer is how it reaches the list.
    static QStringList *messages = nullptr;
    QStringList seen;
    messages = &seen;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { messages->append(text); });

    // Given up on by its time-out, then by its screen going.
    service().queue("App", "late", FakeService::reply(), 2000);
    HttpRequest::share()->setTime(0.2);
    const Outcome timedOut = send(CodeModel("late", {}).toDictionary());
    HttpRequest::share()->setTime(0);
    service().queue("App", "op", FakeService::reply(), 300);
    Outcome gone;
    auto *screen = new QObject;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General), CodeModel("op", {}).toDictionary(),
                                                     screen, recordInto(gone));
    const bool asked = waitUntil([&] { return service().requests().size() == 2; });
    delete screen;
    const bool idle = testing_support::waitForIdleNetwork();
    // The former handler goes back before the first ASSERT, which may leave the test early.
    // Otherwise later messages would be appended to a list that no longer exists.
    qInstallMessageHandler(previous);

    ASSERT_TRUE(asked);
    ASSERT_TRUE(idle);
    ASSERT_TRUE(timedOut.error.has_value());
    EXPECT_TRUE(timedOut.error->isTimeout());
    EXPECT_EQ(gone.calls, 0);
    for (const QString &message : seen)
        EXPECT_FALSE(message.contains("device not open")) << message.toStdString();
}

TEST_F(HttpRequestTest, CompletionRunsOnTheMainThread)
{
    service().queue("App", "op", FakeService::reply());
    bool onMain = false;
    int calls = 0;
    HttpRequest::share()->sendRequestWithUrlNSString(
        endpointUrl(Endpoint::General), CodeModel("op", {}).toDictionary(), nullptr, [&](auto, auto, auto) {
            ++calls;
            // The application object lives in the thread that created it, so its thread serves as
            // the main thread here.
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
    EXPECT_TRUE(onMain);
}

TEST_F(HttpRequestTest, PlainHttpIsRefusedForHostsOtherThanThisMachine)
{
    platform::Settings::set("service", "http://travel.example.com");
    const Outcome out = send(CodeModel("op", {}).toDictionary());
    ASSERT_TRUE(out.error.has_value());
    // The kind matters: a failed connection or host look-up would be Transport, whereas Insecure
    // says the address itself was turned down.
    EXPECT_EQ(out.error->kind, RequestError::Kind::Insecure);
    EXPECT_FALSE(out.dic.has_value());
}

// How a redirected send ends: with the reply at "/answer", as a transport
// failure, or as an answer that is no reply.
enum class RedirectEnd { Answered, Failed, NoReply };

// Where a send to "/moved" is redirected, with "{port}" for the fake
// service's port and "{file}" for a reply in a file on this machine; how
// many times "/moved" is asked before the send ends, how it ends, and with
// which method "/answer" is asked when it answers (never with the envelope).
struct RedirectCase
{
    const char *label;
    int httpStatus;
    const char *target;
    int movedRequests;
    RedirectEnd end;
    const char *method;
};

// GoogleTest finds this function through the namespace of RedirectCase and uses it to print the
// parameter in its messages; without it the raw bytes of the struct would be shown.
void PrintTo(const RedirectCase &redirect, std::ostream *out)
{
    *out << redirect.httpStatus << " to " << redirect.target;
}

class RedirectedSends : public HttpRequestTest, public testing::WithParamInterface<RedirectCase>
{};

TEST_P(RedirectedSends, GoOnlyWhereTheWebPageRuleAllows)
{
    const RedirectCase &redirect = GetParam();
    const QByteArray answer = R"({"FAG":"1","Error":"","RET":{"DATA":"moved"}})";
    QTemporaryDir folder;
    // The file really exists and holds a good reply, so when the redirect to it fails, the reason
    // is the rule and not a missing file.
    QFile file(folder.filePath("answer.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(answer) == answer.size());
    file.close();
    QString target = QString::fromLatin1(redirect.target);
    // The port and the folder are known only once the test runs, while the table of cases is built
    // before that, so the targets carry placeholders that are filled in here.
    target.replace("{port}", QString::number(service().port()));
    target.replace("{file}", QUrl::fromLocalFile(file.fileName()).toString());
    service().serveFile("/answer", answer, "application/json");
    service().serveRedirect("/moved", target, redirect.httpStatus);
    const QJsonObject envelope = CodeModel("op", {{"USER_ID", "U-7"}}).toDictionary();

    const Outcome out = send(envelope, service().baseUrl() + "/moved");
    // In the loop "/moved" is asked once by the send itself and once for each hop followed, hence
    // kMaxHops + 1. In the other cases it is asked once.
    EXPECT_EQ(service().fileRequests("/moved"), redirect.movedRequests);
    if (redirect.end != RedirectEnd::Answered) {
        EXPECT_FALSE(out.dic.has_value());
        EXPECT_FALSE(out.status.has_value());
        // Failed must carry an error, and NoReply must carry none, like a body that could not be
        // read.
        ASSERT_EQ(out.error.has_value(), redirect.end == RedirectEnd::Failed);
        if (out.error) {
            EXPECT_EQ(out.error->kind, RequestError::Kind::Transport);
        }
        // Looking at the caller's result alone would miss a hop that was sent and then thrown
        // away; the server's count shows that it was not sent.
        EXPECT_EQ(service().fileRequests("/answer"), 0);
        return;
    }
    ASSERT_TRUE(out.dic.has_value()) << (out.error ? out.error->message.toStdString() : std::string());
    EXPECT_EQ(out.dic->value("RET").toObject().value("DATA").toString(), "moved");
    EXPECT_EQ(statusText(out.status), "网络正常");
    ASSERT_EQ(service().fileRequests("/answer"), 1);
    const FakeService::Received asked = service().requests().last();
    EXPECT_EQ(asked.method, redirect.method);
    // The hop that is followed is a GET without a body, so the envelope with its USER_ID does not
    // travel to the new address.
    EXPECT_TRUE(asked.raw.isEmpty());
}

// 0.0.0.0 reaches this machine though it is no loopback address: a request
// sent on there in clear would be seen at the fake service. A 307 or 308
// would send the envelope again: wherever it leads, it is not followed.
INSTANTIATE_TEST_SUITE_P(
    Targets, RedirectedSends,
    testing::Values(
        RedirectCase{"ToPlainHttpElsewhere", 302, "http://0.0.0.0:{port}/answer", 1, RedirectEnd::Failed, ""},
        RedirectCase{"AgainToPlainHttpElsewhere", 307, "http://0.0.0.0:{port}/answer", 1, RedirectEnd::NoReply, ""},
        RedirectCase{"ToAFile", 302, "{file}", 1, RedirectEnd::Failed, ""},
        RedirectCase{"InALoop", 302, "http://127.0.0.1:{port}/moved", platform::Redirect::kMaxHops + 1,
                     RedirectEnd::Failed, ""},
        RedirectCase{"ToLoopback", 302, "http://127.0.0.1:{port}/answer", 1, RedirectEnd::Answered, "GET"},
        RedirectCase{"SeeOtherToLoopback", 303, "http://127.0.0.1:{port}/answer", 1, RedirectEnd::Answered, "GET"},
        RedirectCase{"AgainToLoopback", 307, "http://localhost:{port}/answer", 1, RedirectEnd::NoReply, ""},
        RedirectCase{"AgainToItself", 308, "http://127.0.0.1:{port}/moved", 1, RedirectEnd::NoReply, ""}),
    [](const testing::TestParamInfo<RedirectCase> &info) { return std::string(info.param.label); });

TEST_F(HttpRequestTest, AnOrderAnsweredWithARedirectThatKeepsTheRequestIsSentOnceAndIsNoReply)
{
    // Every operation goes to its endpoint's one address with its name in
    // the body: sent again, a cancel or a sign-in would be made twice.
    const struct
    {
        Endpoint endpoint;
        const char *path;
        const char *funName;
        int httpStatus;
        const char *location;
    } cases[] = {
        {Endpoint::Hotel, "/App/HotelApp.ashx", "Delete_Order_Info", 307, "?n=1"},
        {Endpoint::General, "/App/App.ashx", "Login_Ops", 307, "?again=1"},
        {Endpoint::General, "/App/App.ashx", "Login_Ops", 308, "/App/App.ashx"},
    };
    for (const auto &order : cases) {
        SCOPED_TRACE(QStringLiteral("%1 answered %2").arg(order.funName).arg(order.httpStatus).toStdString());
        service().clear();
        // A location such as "?n=1" is relative to the address asked, so it leads back to the same
        // endpoint with a query added. Following it would reach the same server and show up as a
        // second request.
        service().serveRedirect(order.path, QString::fromLatin1(order.location), order.httpStatus);
        std::optional<net::Reply> received;
        net::send(order.endpoint, order.funName, {{"ORDER_ID", "H-1"}}, nullptr,
                  [&](const net::Reply &reply) { received = reply; });
        ASSERT_TRUE(waitUntil([&] { return received.has_value(); }));
        ASSERT_TRUE(testing_support::waitForIdleNetwork());
        EXPECT_EQ(received->outcome(), net::Reply::Outcome::Unreadable);
        // Counts requests to any path, so a copy sent elsewhere would be noticed too; the next
        // check ties the single one to the endpoint.
        ASSERT_EQ(service().requests().size(), 1);
        EXPECT_EQ(service().fileRequests(order.path), 1);
        EXPECT_EQ(QJsonDocument::fromJson(service().requests().first().raw).object().value("FunName"), order.funName);
    }
}

TEST_F(HttpRequestTest, AReplyThatNeverEndsIsCutOffAtTheLimitAsATransportFailure)
{
    service().queueEndless("App", "Login_Ops");
    expectCutOffAtTheLimit();
}

// A redirect's hop is an exchange of its own, with a bounded body of its own.
TEST_F(HttpRequestTest, AReplyThatNeverEndsAfterARedirectIsCutOffAtTheLimitToo)
{
    // The text opens the DATA string and does not close it, so the body never becomes complete
    // JSON, however much of it arrives.
    service().serveEndless("/endless", R"({"FAG":"1","Error":"","RET":{"DATA":")", "application/json");
    service().serveRedirect("/App/App.ashx", service().baseUrl() + "/endless");
    expectCutOffAtTheLimit();
    // Shows that the redirect was followed, so the memory measured was that of the second
    // exchange, and that the endless address was not asked again after the cut.
    EXPECT_EQ(service().fileRequests("/endless"), 1);
}

TEST_F(HttpRequestTest, AReplyUpToTheLimitIsReadWholeAndOneAnnouncedPastItIsNot)
{
    const QByteArray head = R"({"FAG":"1","Error":"","RET":{"DATA":")";
    const QByteArray tail = R"("}})";
    // Fills the space between head and tail so that the body is exactly size bytes long. The two
    // take up 40 bytes, so a size of 1000 would hold 960 letters.
    const auto body = [&](qint64 size) { return head + QByteArray(size - head.size() - tail.size(), 'x') + tail; };

    // The limit itself is still allowed: a body of exactly kMaxReplyBytes is read whole, and the
    // one below, a single byte longer, fails as a transport error without a reply.
    service().queueRaw("App", "whole", body(HttpRequest::kMaxReplyBytes));
    const Outcome whole = send(CodeModel("whole", {}).toDictionary());
    ASSERT_TRUE(whole.dic.has_value());
    EXPECT_EQ(whole.dic->value("RET").toObject().value("DATA").toString().size(),
              HttpRequest::kMaxReplyBytes - head.size() - tail.size());

    service().queueRaw("App", "past", body(HttpRequest::kMaxReplyBytes + 1));
    const Outcome past = send(CodeModel("past", {}).toDictionary());
    EXPECT_FALSE(past.dic.has_value());
    ASSERT_TRUE(past.error.has_value());
    EXPECT_EQ(past.error->kind, RequestError::Kind::Transport);
}

} // namespace
