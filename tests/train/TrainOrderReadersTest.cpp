/*
 * Checks what the train order operations send and how their replies are read. The first test runs
 * the request functions against the fixture's fake service and inspects the request it recorded;
 * the others send nothing and hand a built reply straight to a reader. The tests walk tables of
 * cases, so a new reply shape is one more row. The tables also pin where an operation looks for
 * its result: at the top of the reply, inside "RET", or in both places in turn.
 */
#include "train/TrainOrderRequests.h"

#include "support/CoreFixture.h"
#include "support/ReaderCases.h"
#include "support/Waits.h"

#include <QJsonArray>

#include <functional>

using namespace train;
using namespace reader_cases;

namespace {

class TrainOrderReadersTest : public CoreFixture
{};

TEST_F(TrainOrderReadersTest, EachOperationNamesItsEnvelope)
{
    // The id signed in here has to come back as "Right_ID" in the request bodies checked below.
    signIn("U-7");
    FakeService &fake = service();
    // The replies themselves are of no interest here; what counts is the request that went out.
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    struct Case
    {
        QString funName;
        std::function<void()> send;
        QJsonObject params;
    };
    // The last two rows share one operation name: decideOrder turns its bool into "FAG" "1" or
    // "0", and an empty remark still goes out as an empty "CONTENT" instead of being left out.
    const Case cases[] = {
        {"Get_Order_Detail", [&] { orderDetail("TR-1", nullptr, ignore); }, {{"DATA", "TR-1"}}},
        {"Exit_Order_Data", [&] { cancelOrder("TR-1", nullptr, ignore); }, {{"DATA", "TR-1"}}},
        {"Set_Web_Pay_Ops", [&] { webPayment("TR-1", nullptr, ignore); }, {{"ORDER_ID", "TR-1"}}},
        {"SubMit_Refound_Data",
         [&] { applyRefund("TR-1", "TP-2", nullptr, ignore); },
         {{"NO", "TR-1"}, {"TP_ID", "TP-2"}}},
        {"Get_Check_Ops",
         [&] { decideOrder("TR-1", true, "同意出行", nullptr, ignore); },
         {{"ORDER_ID", "TR-1"}, {"FAG", "1"}, {"CONTENT", "同意出行"}}},
        {"Get_Check_Ops",
         [&] { decideOrder("TR-2", false, "", nullptr, ignore); },
         {{"ORDER_ID", "TR-2"}, {"FAG", "0"}, {"CONTENT", ""}}},
    };
    for (const Case &c : cases) {
        // Waiting comes before last(), so the request is on record when it is looked up. A row is
        // checked in full before the next one is sent, because a second "Get_Check_Ops" would
        // replace the first as the last one.
        ASSERT_TRUE(testing_support::waitForReplies(c.funName, c.send)) << c.funName.toStdString();
        const auto request = fake.last(c.funName);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, "TrainApp") << c.funName.toStdString();
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-7");
        EXPECT_FALSE(request->body.contains("Version")) << c.funName.toStdString();
        // Whole objects are compared, so an extra parameter fails the case just as a missing one
        // does.
        EXPECT_EQ(request->params(), c.params) << c.funName.toStdString();
    }
}

TEST_F(TrainOrderReadersTest, DetailNeedsARetDictionaryAndReadsStepsOnlyWhenChecked)
{
    const QJsonArray tickets{QJsonObject{{"TP_ID", "TP-1"}, {"TP_PE_NAME", "李娜"}},
                             QJsonObject{{"TP_ID", "TP-2"}, {"TP_PE_NAME", "王强"}}};
    // Replies built below always carry this one step, so a count of 0 in a successful read means
    // the reader left it out.
    const QJsonArray steps{QJsonObject{{"CHECKEX_USER_NAME", "赵总"}}};
    // Passing Undefined leaves "Is_Check" out of the reply altogether, which is a different case
    // from sending "0".
    auto ret = [&](const QJsonValue &isCheck) {
        QJsonObject out{{"Sys_Train_Order", QJsonObject{{"TR_ID", "TR-1"}, {"TR_STATES", "原始订单"}}},
                        {"Sys_Order_Check", QJsonObject{{"CHECK_CONTENT", "请批准"}}},
                        {"Sys_Train_Passengers", tickets},
                        {"Sys_Order_Check_Ex", steps}};
        if (!isCheck.isUndefined())
            out.insert("Is_Check", isCheck);
        return out;
    };
    struct Case
    {
        net::Reply reply;
        bool read;
        bool isCheck;
        int steps;
    };
    // The read succeeds when "RET" is a dictionary; a missing "RET" or a plain text there fails
    // it. "Is_Check" counts as set for the text "1" and for the number 1, while "0" or no key
    // gives isCheck false and no steps, although the reply holds one.
    const Case cases[] = {
        {down(), false, false, 0},
        {unreadable(), false, false, 0},
        {answer("1", ""), false, false, 0},
        {answer("1", "", "订单不存在"), false, false, 0},
        {answer("0", "出错", ret("1")), true, true, 1}, // "FAG" is not read
        {answer("1", "", ret("0")), true, false, 0},
        {answer("1", "", ret(QJsonValue::Undefined)), true, false, 0},
        {answer("1", "", ret(1)), true, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = readOrderDetail(c.reply);
        EXPECT_EQ(read.succeeded(), c.read);
        EXPECT_EQ(read.data.isCheck, c.isCheck);
        EXPECT_EQ(read.data.steps.size(), c.steps);
        if (c.read) {
            EXPECT_EQ(read.data.order.TR_ID, "TR-1");
            EXPECT_EQ(read.data.check.CHECK_CONTENT, "请批准");
            // This must stop the test when the size is wrong, since at(1) below needs a second
            // passenger.
            ASSERT_EQ(read.data.passengers.size(), 2);
            EXPECT_EQ(read.data.passengers.at(1).TP_ID, "TP-2");
        }
    }
}

TEST_F(TrainOrderReadersTest, ChangesAnswerInsideRet)
{
    struct Case
    {
        net::Reply reply;
        OrderChange outcome;
        QString message;
    };
    // The top flag does not decide: the row with top "0" and inner "Fag" "1" is Accepted. Without
    // a dictionary in "RET", an empty array included, the change is Unanswered with no message. A
    // dictionary that lacks "Fag" is Refused and still passes its "Content" on.
    const Case cases[] = {
        {down(), OrderChange::Unanswered, ""},
        {timeout(), OrderChange::Unanswered, ""},
        {answer("1", ""), OrderChange::Unanswered, ""},
        {answer("1", "", QJsonArray{}), OrderChange::Unanswered, ""},
        {answer("0", "", QJsonObject{{"Fag", "1"}, {"Content", "订单已取消"}}), OrderChange::Accepted, "订单已取消"},
        {answer("1", "", QJsonObject{{"Fag", 1}, {"Content", "已提交"}}), OrderChange::Accepted, "已提交"},
        {answer("1", "", QJsonObject{{"Fag", "0"}, {"Content", "已出票不能取消"}}), OrderChange::Refused,
         "已出票不能取消"},
        {answer("1", "", QJsonObject{{"Content", "无结果"}}), OrderChange::Refused, "无结果"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = readOrderChange(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, c.message);
    }
}

TEST_F(TrainOrderReadersTest, WebPaymentReadsTheTopFagThenTheRetFag)
{
    // A complete inner answer, reused under a top flag of "0" and under none at all to show that
    // the top flag is checked first.
    const QJsonObject ready{{"Fag", "1"}, {"RETVALUE", "http://pay.test/p?o=1"}, {"CallbackUrl", "http://back.test/r"}};
    struct Case
    {
        net::Reply reply;
        WebPayment outcome;
        QString message, address, callback;
    };
    // "RETVALUE" has two meanings: the address when the inner "Fag" is "1", the message when it is
    // "0". A good top flag without "RET" is Refused with empty texts, not Failed, and a missing
    // "CallbackUrl" leaves the callback empty but the payment Ready.
    const Case cases[] = {
        {down(), WebPayment::Failed, "", "", ""},
        {answer("0", "", ready), WebPayment::Failed, "", "", ""},
        {answer(QJsonValue::Undefined, "", ready), WebPayment::Failed, "", "", ""},
        {answer("1", "", ready), WebPayment::Ready, "", "http://pay.test/p?o=1", "http://back.test/r"},
        {answer("1", "", QJsonObject{{"Fag", "1"}, {"RETVALUE", "http://pay.test/p"}}), WebPayment::Ready, "",
         "http://pay.test/p", ""},
        {answer("1", "", QJsonObject{{"Fag", "0"}, {"RETVALUE", "订单已支付"}}), WebPayment::Refused, "订单已支付", "",
         ""},
        {answer("1", ""), WebPayment::Refused, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = readWebPayment(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, c.message);
        EXPECT_EQ(read.data.address, c.address);
        EXPECT_EQ(read.data.callback, c.callback);
    }
}

TEST_F(TrainOrderReadersTest, DecisionsReadTheTopFag)
{
    struct Case
    {
        net::Reply reply;
        bool accepted;
    };
    // Here the top flag alone decides, and it must be "1": "2" is refused, while an inner "Fag" of
    // "0" or an error text beside a top "1" changes nothing.
    const Case cases[] = {
        {down(), false},
        {answer("0", ""), false},
        {answer("2", ""), false},
        {answer("1", "", QJsonObject{{"Fag", "0"}}), true},
        {answer("1", "有错误"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = readDecision(c.reply);
        EXPECT_EQ(read.succeeded(), c.accepted);
        // An accepted decision carries no message; a refused one carries the fixed text, also when
        // no reply came.
        EXPECT_EQ(read.message, c.accepted ? QString() : kDecisionFailed);
    }
}

} // namespace
