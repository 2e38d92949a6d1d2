/*
 * Runs the order's reply readers over tables of replies and checks what each reader makes of them.
 * A row pairs a reply, built by the reader_cases helpers, with the expected outcome, and the loop
 * feeds that one reply to one or more readers. The tables show that the readers do not share one
 * idea of success: some trust the outer flag, some look at the data, and some need both. A change
 * to common flag handling therefore has to be checked against every table here.
 */
#include "support/ReaderCases.h"

#include "flight/orders/FlightOrderReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

using flightorders::Application;

// The three readers judge the same reply by different rules. Flag 2, as text or number, means
// Processing for all of them. Otherwise signing and refunding follow the outer flag, while
// cancelling follows the value in the data: flag "0" with data "1" is an accepted cancellation but
// a failed refund, and flag "1" without data is the reverse.
TEST(FlightOrderReaders, ApplicationsOnTheOrder)
{
    // The flag " 1" fails everywhere, so flags are compared without trimming.
    const struct
    {
        net::Reply reply;
        Application cancel;
        Application sign;
        Application refund;
    } cases[] = {
        {answer("1", ""), Application::Failed, Application::Accepted, Application::Accepted},
        {answer("1", "", data("1")), Application::Accepted, Application::Accepted, Application::Accepted},
        {answer("0", "", data("1")), Application::Accepted, Application::Failed, Application::Failed},
        {answer("2", "", data("1")), Application::Processing, Application::Processing, Application::Processing},
        {answer(2, ""), Application::Processing, Application::Processing, Application::Processing},
        {answer("1", "", data("0")), Application::Failed, Application::Accepted, Application::Accepted},
        {answer(" 1", ""), Application::Failed, Application::Failed, Application::Failed},
        {answer("0", "出错了"), Application::Failed, Application::Failed, Application::Failed},
        {down(), Application::Failed, Application::Failed, Application::Failed},
        {timeout(), Application::Failed, Application::Failed, Application::Failed},
    };
    // Picks the expected text from the outcome alone. The texts are fixed per reader, so the "出错了"
    // sent by the service must not show up in a message.
    const auto message = [](Application outcome, const char *done, const char *busy, const char *failed) {
        return QString::fromUtf8(outcome == Application::Accepted         ? done
                                     : outcome == Application::Processing ? busy
                                                                          : failed);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto cancel = flightorders::readCancel(c.reply);
        EXPECT_EQ(cancel.outcome, c.cancel);
        EXPECT_EQ(cancel.message,
                  message(c.cancel, "订单取消成功", "系统服务商正在处理该订单,不可取消", "取消订单发生错误,请重试"));
        const auto sign = flightorders::readSignApplication(c.reply);
        EXPECT_EQ(sign.outcome, c.sign);
        EXPECT_EQ(sign.message,
                  message(c.sign, "改期申请成功", "系统服务商正在处理该订单,不可改期", "改期失败,请重试"));
        const auto refund = flightorders::readRefundApplication(c.reply);
        EXPECT_EQ(refund.outcome, c.refund);
        EXPECT_EQ(refund.message,
                  message(c.refund, "退票成功", "系统服务商正在处理该订单,不可退票", "退票失败,请重试"));
    }
}

// These readers accept the outer flag as the text "1" or the number 1 and nothing looser: "1.0"
// and "2" fail. An error text beside a good flag does no harm.
TEST(FlightOrderReaders, TextOneReadings)
{
    // One object holds the parts for both list readers, so the same reply can go through all of
    // them. The two applications are empty objects and still count as two entries.
    const QJsonObject signs{{"Sys_Sign", QJsonArray{QJsonObject{{"SSID", "S1"}}}},
                            {"Sys_App_Sign", QJsonObject{{"SAIL_FLIGHTNO", "CA1"}}},
                            {"Sys_App_Sign_List", QJsonArray{QJsonObject{}, QJsonObject{}}}};
    const struct
    {
        net::Reply reply;
        bool succeeded;
    } cases[] = {
        {answer("1", "", signs), true},  {answer(1, "出错了", signs), true}, {answer("0", "", signs), false},
        {answer("2", "", signs), false}, {answer("1.0", "", signs), false},  {down(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto fees = flightorders::readSignPayList(c.reply);
        EXPECT_EQ(fees.succeeded(), c.succeeded);
        // The refused replies carry the same data as the good ones, so an empty result shows that
        // the reader drops the data when the flag is bad.
        EXPECT_EQ(fees.data.size(), c.succeeded ? 1 : 0);
        const auto check = flightorders::readCheckSubmitted(c.reply);
        EXPECT_EQ(check.succeeded(), c.succeeded);
        EXPECT_EQ(check.message, c.succeeded ? QStringLiteral("审批成功") : QStringLiteral("审批失败,请重试"));
        const auto passenger = flightorders::readPassengerSigns(c.reply);
        EXPECT_EQ(passenger.succeeded(), c.succeeded);
        EXPECT_EQ(passenger.data.before.has_value(), c.succeeded);
        EXPECT_EQ(passenger.data.applications.size(), c.succeeded ? 2 : 0);
    }
}

// Success depends on the data being a dictionary, not on the flag. An empty dictionary succeeds
// with an empty refund text, while plain text or no data fails.
TEST(FlightOrderReaders, SailRulesNeedADictionary)
{
    const QJsonObject rules{
        {"Sys_Sail_Gq", QJsonObject{{"SAIL_GQ_T", "退"}, {"SAIL_GQ_G", "改"}, {"SAIL_GQ_Q", "签"}}}};
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *refund;
    } cases[] = {
        {answer("1", "", rules), true, "退"},
        {answer("0", "出错了", rules), true, "退"},
        {answer("1", "", QJsonObject()), true, ""},
        {answer("1", "", "退"), false, ""},
        {answer("1", ""), false, ""},
        {down(), false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = flightorders::readSailRules(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data.refund, QString::fromUtf8(c.refund));
    }
}

// Two flags are checked in turn. An outer flag other than "1" gives Failed with a fixed message.
// After that the inner "Fag" separates Ready from Refused, and absent data counts as Refused with
// an empty message.
TEST(FlightOrderReaders, Payment)
{
    using P = flightorders::Payment;
    const QJsonObject ready{{"Fag", "1"}, {"RETVALUE", "https://pay.example/p"}, {"CallbackUrl", "https://back"}};
    // RETVALUE has two meanings: the payment address when the inner flag is "1", the reason for
    // refusal when it is "0". A refused reply must therefore leave the address empty.
    const QJsonObject refused{{"Fag", "0"}, {"RETVALUE", "订单已支付"}};
    const struct
    {
        net::Reply reply;
        P outcome;
        const char *message;
        const char *address;
    } cases[] = {
        {answer("1", "", ready), P::Ready, "", "https://pay.example/p"},
        {answer("1", "", refused), P::Refused, "订单已支付", ""},
        {answer("1", ""), P::Refused, "", ""},
        {answer("0", "", ready), P::Failed, "未查询到相关数据!", ""},
        {down(), P::Failed, "未查询到相关数据!", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = flightorders::readPayment(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
        EXPECT_EQ(read.data.address, QString::fromUtf8(c.address));
        // The callback is filled for Ready only. The row with outer flag "0" also carries one, and
        // there it has to be dropped.
        EXPECT_EQ(read.data.callback, c.outcome == P::Ready ? QStringLiteral("https://back") : QString());
    }
}

// Success needs the passenger list and ignores the outer flag: "0" with a list succeeds, "1"
// without one fails.
TEST(FlightOrderReaders, PassengerRefundsAreReadFromWhateverCame)
{
    const QJsonArray passengers{QJsonObject{{"PE_NAME", "张三"}}};
    // IsNew steers the rest. With "1" an application is read if the reply holds one, with "0" the
    // single passenger gives one refunded entry, and with "2" neither is filled. Without the
    // passenger list the application is not read even though it was sent.
    const struct
    {
        net::Reply reply;
        bool succeeded;
        bool application;
        int refunded;
    } cases[] = {
        {answer(
             "1", "",
             QJsonObject{{"Sys_Refound_Passengers", passengers}, {"IsNew", "1"}, {"Sys_Refound_Apply", QJsonObject{}}}),
         true, true, 0},
        {answer("1", "", QJsonObject{{"Sys_Refound_Passengers", passengers}, {"IsNew", "1"}}), true, false, 0},
        {answer("0", "", QJsonObject{{"Sys_Refound_Passengers", passengers}, {"IsNew", "0"}}), true, false, 1},
        {answer("1", "", QJsonObject{{"Sys_Refound_Passengers", passengers}, {"IsNew", "2"}}), true, false, 0},
        {answer("1", "", QJsonObject{{"IsNew", "0"}, {"Sys_Refound_Apply", QJsonObject{}}}), false, false, 0},
        {down(), false, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = flightorders::readPassengerRefunds(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data.passengers.has_value(), c.succeeded);
        EXPECT_EQ(read.data.application.has_value(), c.application);
        EXPECT_EQ(read.data.refunded.size(), c.refunded);
    }
}

} // namespace
