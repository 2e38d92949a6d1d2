/*
 * Sends operations through net::send to the fake service of CoreFixture and checks both
 * directions: the envelope the service recorded and the net::Reply given to the handler. A test
 * first queues an answer under an endpoint and function name, then sends, because the service
 * answers from what was queued. sendAndWait covers the plain exchange; tests about delivery order,
 * a lost context or chained requests call net::send themselves. The two table tests build replies
 * straight from dictionaries, so they check the reading rules without an exchange.
 */
#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "net/HttpRequest.h"
#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>

#include <memory>

using testing_support::waitForReplies;

namespace {

// Both fields are strings, whatever JSON type arrives: the first test feeds CY_CODE the number 1
// and reads back "1".
struct CityModel
{
    NET_RECORD(CityModel)
    NET_FIELD(QString, CY_NAME);
    NET_FIELD(QString, CY_CODE);
};

class ReplyTest : public CoreFixture
{
protected:
    // The handler copies the reply into a local captured by reference, so the wait has to happen
    // in here, before the local goes. The result stays empty if the handler has not run; the
    // expectation does not stop the test, so callers that read the reply assert on it first.
    std::optional<net::Reply> sendAndWait(const net::Operation &op)
    {
        std::optional<net::Reply> got;
        EXPECT_TRUE(
            waitForReplies(op.funName, [&] { net::send(op, &context, [&](const net::Reply &r) { got = r; }); }));
        return got;
    }

    // Receiver handed to net::send. A handler runs only while its receiver lives, so this one
    // lasts as long as the fixture.
    QObject context;
};

} // namespace

TEST_F(ReplyTest, SendsTheEnvelopeWithVersionToTheEndpointAndReadsTheReply)
{
    signIn("U-7");
    // The list holds three elements, but the string "junk" is no record and is passed over, which
    // leaves two cities. DATA is a number here and retData() gives it as the text "42".
    service().queue("App", "Get_Air_DB",
                    FakeService::reply({{"Sys_City",
                                         QJsonArray{QJsonObject{{"CY_NAME", "北京"}, {"CY_CODE", 1}}, "junk",
                                                    QJsonObject{{"CY_NAME", "上海"}}}},
                                        {"DATA", 42}}));
    net::Operation op;
    op.funName = "Get_Air_DB";
    op.params = {{"A", "B"}};
    op.version = "2.0.0";
    const auto reply = sendAndWait(op);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isAnswered());
    EXPECT_TRUE(reply->succeeded());
    EXPECT_EQ(reply->retData(), QStringLiteral("42"));
    const QList<CityModel> cities = reply->list<CityModel>("Sys_City");
    ASSERT_EQ(cities.size(), 2);
    EXPECT_EQ(cities[0].CY_CODE, QStringLiteral("1"));
    EXPECT_EQ(cities[1].CY_NAME, QStringLiteral("上海"));

    // The body is read from the service's side, so it shows what was really sent. Right_ID comes
    // from the session opened by signIn, not from the operation.
    const QJsonObject sent = service().requests().last().body;
    EXPECT_EQ(sent.value("FunName").toString(), QStringLiteral("Get_Air_DB"));
    EXPECT_EQ(sent.value("Right_ID").toString(), QStringLiteral("U-7"));
    EXPECT_EQ(sent.value("Version").toString(), QStringLiteral("2.0.0"));
    EXPECT_EQ(sent.value("Params").toObject().value("A").toString(), QStringLiteral("B"));
}

TEST_F(ReplyTest, LoginEnvelopeCarriesNoRightId)
{
    signIn("U-7");
    service().queue("App", "Login_Ops", FakeService::reply());
    net::Operation op;
    op.funName = "Login_Ops";
    // A session exists, so only this flag can keep Right_ID out. The check is for the key itself:
    // an empty Right_ID would fail too.
    op.signedIn = false;
    sendAndWait(op);
    EXPECT_FALSE(service().requests().last().body.contains("Right_ID"));
}

TEST_F(ReplyTest, ARightIdOfItsOwnReplacesTheSession)
{
    signIn("U-7");
    service().queue("App", "Get_Right_Code", FakeService::reply());
    net::Operation op;
    op.funName = "Get_Right_Code";
    op.signedIn = false;
    // With signedIn off the session's "U-7" is not used, yet an identifier set on the operation
    // still goes out as Right_ID.
    op.rightId = "13800138000";
    sendAndWait(op);
    EXPECT_EQ(service().requests().last().body.value("Right_ID").toString(), QStringLiteral("13800138000"));
}

TEST_F(ReplyTest, AnEnvelopeAsIsGoesOutUnchanged)
{
    // Right_ID is empty and Params is a string instead of an object, unlike the envelope built in
    // the first test. Comparing the whole body shows that no key was added, filled in or
    // converted.
    const QJsonObject envelope{{"Right_ID", ""}, {"FunName", "Tarin_City"}, {"Params", ""}};
    service().queue("TrainApp", "Tarin_City", FakeService::reply());
    net::Operation op;
    op.endpoint = Endpoint::Train;
    op.funName = "Tarin_City";
    op.envelopeAsIs = envelope;
    sendAndWait(op);
    EXPECT_EQ(service().requests().last().body, envelope);
}

TEST_F(ReplyTest, CommonReadingOfFailures)
{
    // Success takes both the flag "1" and an empty error: "1" with an error text fails. A failure
    // shows the reply's own error, and the caller's fallback only when that is empty, as in the
    // "0" row.
    const struct
    {
        QJsonObject reply;
        bool succeeded;
        const char *message;
    } cases[] = {
        {FakeService::reply({}, "1", ""), true, ""},
        {FakeService::reply({}, "1", "出错了"), false, "出错了"},
        {FakeService::reply({}, "0", ""), false, "兜底"},
        {FakeService::reply({}, "2", "处理中"), false, "处理中"},
    };
    for (const auto &c : cases) {
        const net::Reply r = net::Reply::answered(c.reply);
        EXPECT_EQ(r.succeeded(), c.succeeded);
        EXPECT_EQ(r.failureMessage("兜底"), QString::fromUtf8(c.message));
    }
    // An unreachable network has a text of its own, which the optional second argument replaces; a
    // time-out uses the ordinary fallback. For an answered reply the second argument plays no
    // part, and a success yields an empty message.
    EXPECT_EQ(net::Reply::failed(net::Reply::Outcome::NetworkDown).failureMessage("兜底"), QStringLiteral("网络异常"));
    EXPECT_EQ(net::Reply::failed(net::Reply::Outcome::Timeout).failureMessage("兜底"), QStringLiteral("兜底"));
    EXPECT_EQ(net::Reply::failed(net::Reply::Outcome::NetworkDown).failureMessage("兜底", "断网"),
              QStringLiteral("断网"));
    EXPECT_EQ(net::Reply::answered(FakeService::reply({}, "0", "出错了")).failureMessage("兜底", "断网"),
              QStringLiteral("出错了"));
    EXPECT_EQ(net::Reply::answered(FakeService::reply()).failureMessage("兜底", "断网"), QString());
}

TEST_F(ReplyTest, NetworkDownIsDeliveredThroughTheEventLoopAndSendsNothing)
{
    HttpRequest::setReachableCheck([] { return false; });
    service();
    bool called = false;
    net::Reply got;
    net::Operation op;
    op.funName = "Get_User";
    net::send(op, &context, [&](const net::Reply &r) {
        called = true;
        got = r;
    });
    // The handler must not run inside send, even though the outcome is already known. Callers can
    // therefore finish their own steps after send before any reply reaches them.
    EXPECT_FALSE(called);
    ASSERT_TRUE(testing_support::waitForReplyCount("Get_User", 1));
    EXPECT_TRUE(called);
    EXPECT_TRUE(got.isNetworkDown());
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST_F(ReplyTest, UnreadableAndHeldReplies)
{
    service().queueRaw("App", "Get_User", "not json");
    net::Operation op;
    op.funName = "Get_User";
    auto reply = sendAndWait(op);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome(), net::Reply::Outcome::Unreadable);

    // The answer is held for 3000 ms while the operation allows 0.2 s, so the time-out comes
    // first.
    service().queue("App", "Get_User", FakeService::reply(), 3000);
    op.timeoutSeconds = 0.2;
    reply = sendAndWait(op);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome(), net::Reply::Outcome::Timeout);
}

TEST_F(ReplyTest, NothingIsCalledWhenTheContextIsGone)
{
    // The two delays set the order: the first answer is due after 50 ms, the second after 400 ms.
    // Once the second has arrived, the first has had its chance to call the handler.
    service().queue("App", "Get_User", FakeService::reply(), 50);
    service().queue("App", "Get_City", FakeService::reply(), 400);
    auto owner = std::make_unique<QObject>();
    bool called = false;
    net::Operation op;
    op.funName = "Get_User";
    net::send(op, owner.get(), [&](const net::Reply &) { called = true; });
    // Waiting for the request to arrive makes sure the exchange is under way when its receiver is
    // destroyed, not merely waiting to be sent.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !service().requests().isEmpty(); }));
    owner.reset();
    // A later reply on a live page comes through; the first never does.
    net::Operation later;
    later.funName = "Get_City";
    EXPECT_TRUE(waitForReplies("Get_City", [&] { net::send(later, &context, [](const net::Reply &) {}); }));
    EXPECT_FALSE(called);
}

TEST_F(ReplyTest, AnIdleNetworkHasRunTheExchangesItsHandlersStart)
{
    service().queue("App", "Get_User", FakeService::reply());
    service().queue("App", "Get_Order", FakeService::reply());
    bool chainEnded = false;
    // A queued call starts the chain, as a reply's handler starts the next step.
    QMetaObject::invokeMethod(
        &context,
        [&] {
            net::send(Endpoint::General, "Get_User", {}, &context, [&](const net::Reply &) {
                net::send(Endpoint::General, "Get_Order", {}, &context, [&](const net::Reply &) { chainEnded = true; });
            });
        },
        Qt::QueuedConnection);
    // The queued call has not run yet, so nothing has been sent when the wait begins. The wait
    // must let that call start and then also cover Get_Order, which is sent only from inside the
    // handler of Get_User.
    EXPECT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(service().count("Get_Order"), 1);
    EXPECT_TRUE(chainEnded);
}

TEST_F(ReplyTest, ReadingsOfFagErrorAndPayload)
{
    // The flag may be a number or a text with blanks around it, so " 1 " reads as 1; "1.5", "abc"
    // and null read as 0. A null error counts as empty, but the number 3 does not. Empty objects,
    // arrays and texts are no payload, whereas 0 and false are.
    const struct
    {
        QJsonValue fag;
        QJsonValue error;
        QJsonValue ret;
        int fagNumber;
        bool errorIsEmpty;
        bool hasPayload;
    } cases[] = {
        {"1", "", QJsonObject{{"A", 1}}, 1, true, true},
        {1, QJsonValue(), QJsonArray{1}, 1, true, true},
        {" 1 ", "出错了", "x", 1, false, true},
        {"1.5", "", 0, 0, true, true},
        {"2", "", QJsonObject(), 2, true, false},
        {"abc", "", QJsonArray(), 0, true, false},
        {QJsonValue(), "", "", 0, true, false},
        {"0", 3, QJsonValue(), 0, false, false},
        {"-1", "", false, -1, true, true},
    };
    for (const auto &c : cases) {
        QJsonObject dictionary{{"FAG", c.fag}, {"Error", c.error}};
        // A null ret leaves RET out altogether, while FAG and Error stay in the dictionary as JSON
        // null. The table thus covers both a missing key and a null value.
        if (!c.ret.isNull())
            dictionary.insert("RET", c.ret);
        const net::Reply r = net::Reply::answered(dictionary);
        SCOPED_TRACE(QJsonDocument(dictionary).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(r.fagNumber(), c.fagNumber);
        EXPECT_EQ(r.fagIsOne(), c.fagNumber == 1);
        EXPECT_EQ(r.errorIsEmpty(), c.errorIsEmpty);
        EXPECT_EQ(r.hasPayload(), c.hasPayload);
        EXPECT_EQ(r.errorOr("兜底"), c.errorIsEmpty ? QStringLiteral("兜底") : r.error());
    }
    // A failed exchange has no dictionary to read, yet the same readers can be called and give the
    // neutral values.
    const net::Reply down = net::Reply::failed(net::Reply::Outcome::NetworkDown);
    EXPECT_EQ(down.fagNumber(), 0);
    EXPECT_FALSE(down.hasPayload());
    EXPECT_TRUE(down.errorIsEmpty());
}
