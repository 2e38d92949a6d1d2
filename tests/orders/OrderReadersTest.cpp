/*
 * Runs two reply readers over tables of answers and failed connections. Each reader turns a
 * net::Reply into an outcome, a message and, for order pages, the data; the tables show which part
 * of the reply decides.
 */
#include "support/ReaderCases.h"

#include "orders/OrderReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

TEST(OrderReaders, APageIsAnyAnswerWithARet)
{
    const QJsonObject page{{"Record_Count", 3}, {"Sys_Order", QJsonArray{}}};
    // Success rests on a ret that is present and not null; the first argument of answer() plays no
    // part. A failure takes the reply's own text if there is one, else 网络异常, and a success drops
    // the text.
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *message;
    } cases[] = {
        {answer("1", "", page), true, ""},
        {answer("0", "出错了", page), true, ""},
        {answer("1", "", QJsonObject()), true, ""},
        {answer("1", "", QJsonArray{page}), true, ""},
        {answer("0", "", "x"), true, ""},
        {answer("1", "出错了"), false, "出错了"},
        {answer("1", "", QJsonValue::Null), false, "网络异常"},
        {down(), false, "网络异常"},
        {timeout(), false, "网络异常"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = orders::readOrderPage(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
        // A ret that is an array or a string still counts as success, but toObject() makes it an
        // empty object, so callers get no orders instead of an error.
        EXPECT_EQ(read.data, c.succeeded ? c.reply.ret().toObject() : QJsonObject());
    }
}

TEST(OrderReaders, TrainPaymentIsPaidByTheInnerFag)
{
    using P = orders::TrainPayment;
    // The Fag inside ret decides, as text or as a number: the second row is paid although its
    // outer value is 0. An object without Fag is NotPaid with no message, while a ret that is no
    // object gives Failed and the fixed text.
    const struct
    {
        net::Reply reply;
        P outcome;
        const char *message;
    } cases[] = {
        {answer("1", "", QJsonObject{{"Fag", "1"}, {"Content", "支付成功"}}), P::Paid, "支付成功"},
        {answer("0", "", QJsonObject{{"Fag", 1}, {"Content", "支付成功"}}), P::Paid, "支付成功"},
        {answer("1", "", QJsonObject{{"Fag", "0"}, {"Content", "余额不足"}}), P::NotPaid, "余额不足"},
        {answer("1", "", QJsonObject()), P::NotPaid, ""},
        {answer("1", "", "支付成功"), P::Failed, "未知错误,请重试!"},
        {answer("1", ""), P::Failed, "未知错误,请重试!"},
        {down(), P::Failed, "未知错误,请重试!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = orders::readTrainPayment(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
    }
}

} // namespace
