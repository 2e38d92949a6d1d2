/*
 * Runs the flight booking reader functions over tables of canned replies and checks whether each
 * result succeeded, what it carries and which message it bears. Each table row is a reply with the
 * expected columns beside it, and several readers are given the same reply, so a difference
 * between their rules shows as two columns that disagree. The replies range from well-formed
 * bodies through error texts, wrong statuses and empty or misshapen bodies to a connection that is
 * down. No page or service takes part: a reader turns a reply into a result and nothing is kept
 * between rows.
 */
#include "support/ReaderCases.h"

#include "flight/booking/BookingReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

// The set-up rule asks for three things together: a status of 1 (as a number or as text, spaces
// ignored), no error text, and a body with something to read in it. The seat verdict drops the
// second condition, which is why it has a column of its own.
TEST(BookingReaders, SetUpStepsOnTheSetUpRule)
{
    // One body feeds the five readers: one department row and one user row give lists of size 1,
    // and DATA "2" gives the verdict 2. Changing it means changing the sizes and the verdict
    // expected below.
    const QJsonObject ret{{"DATA", "2"},
                          {"Sys_Org", QJsonArray{QJsonObject{{"O_ID", "D1"}}}},
                          {"Sys_Link_User_Data", QJsonArray{QJsonObject{{"USER_UID", "U1"}}}}};
    const struct
    {
        net::Reply reply;
        bool setUp;   // the whole rule
        bool verdict; // "Error" not looked at
    } cases[] = {
        {answer("1", "", ret), true, true},
        {answer(" 1 ", "", ret), true, true},
        {answer(1, "", ret), true, true},
        {answer("1", "出错了", ret), false, true},
        {answer("0", "", ret), false, false},
        {answer("1", "", QJsonObject()), false, false},
        {answer("1", "", ""), false, false},
        {answer("1", ""), false, false},
        {down(), false, false},
        {timeout(), false, false},
    };
    for (const auto &c : cases) {
        // Names the reply in a failure message, as the expectations in the loop don't say which
        // row they belong to.
        SCOPED_TRACE(describe(c.reply));
        EXPECT_EQ(flightbooking::readUser(c.reply).succeeded(), c.setUp);
        EXPECT_EQ(flightbooking::readOrderSetUp(c.reply).succeeded(), c.setUp);
        const auto departments = flightbooking::readDepartments(c.reply);
        EXPECT_EQ(departments.succeeded(), c.setUp);
        // A refused reply must leave the list empty as well as failed, so a caller that looks at
        // the rows alone still shows nothing.
        EXPECT_EQ(departments.data.size(), c.setUp ? 1 : 0);
        const auto travellers = flightbooking::readCompanyTravellers(c.reply);
        EXPECT_EQ(travellers.succeeded(), c.setUp);
        EXPECT_EQ(travellers.data.size(), c.setUp ? 1 : 0);
        const auto verdict = flightbooking::readSeatVerdict(c.reply);
        EXPECT_EQ(verdict.succeeded(), c.verdict);
        // The text "2" comes out as the number 2, and a refused reply leaves 0. The row with the
        // error text still expects 2.
        EXPECT_EQ(verdict.data, c.verdict ? 2 : 0);
        // The department is read whatever came, for the rows.
        const auto department = flightbooking::readTravellerDepartment(c.reply);
        EXPECT_EQ(department.succeeded(), c.setUp);
    }
    // "X" keeps the body from being empty, so the refusal checked next is owed to the empty
    // "Sys_Org" and not to the empty-body rule.
    EXPECT_TRUE(flightbooking::readDepartments(answer("1", "", QJsonObject{{"Sys_Org", QJsonArray()}, {"X", 1}}))
                    .data.isEmpty());
    EXPECT_FALSE(
        flightbooking::readDepartments(answer("1", "", QJsonObject{{"Sys_Org", QJsonArray()}, {"X", 1}})).succeeded());
    // Status "0" fails the set-up rule, yet D9 is still filled in. "Sys_Org" is a single object
    // here, not the array that the table uses. Callers therefore can't take filled data as a sign
    // of success.
    EXPECT_EQ(
        flightbooking::readTravellerDepartment(answer("0", "", QJsonObject{{"Sys_Org", QJsonObject{{"O_ID", "D9"}}}}))
            .data.value("O_ID")
            .toString(),
        QStringLiteral("D9"));
}

// Adding an order needs a value other than nought on top of status and error text. " 7 " passes
// with its spaces; "0", a body without the value and a body that is an array are refused.
TEST(BookingReaders, OrderAddedRefusesADataOfNought)
{
    const struct
    {
        net::Reply reply;
        bool succeeded;
    } cases[] = {
        {answer("1", "", data("1")), true},        {answer("1", "", data(" 7 ")), true},
        {answer("1", "", data("0")), false},       {answer("1", "", QJsonObject{{"X", 1}}), false},
        {answer("1", "出错了", data("1")), false}, {answer("0", "", data("1")), false},
        {answer("1", "", QJsonArray{1}), false},   {down(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const net::Result<> read = flightbooking::readOrderAdded(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        // The same fixed message stands for each refusal, even where the reply brought its own
        // error text, and success leaves the message empty.
        EXPECT_EQ(read.message, c.succeeded ? QString() : QStringLiteral("添加订单失败，请稍后重试！"));
    }
}

// Three readers of growing strictness share these replies. A saved order needs the status and a
// body, similar trips also need an empty error text, and a submission also needs "Fag" to be "1".
TEST(BookingReaders, ConfirmPage)
{
    // The empty "Message" counts as no trips, so this body satisfies the three readers at once.
    const QJsonObject submitted{{"Sys_Ret", QJsonObject{{"Fag", "1"}, {"RetContent", "R100"}}}, {"Message", ""}};
    const struct
    {
        net::Reply reply;
        bool saved;   // "Error" not looked at
        bool similar; // the whole rule
        // "A|B" is cut at the bar into 2 trips. An empty text must give 0, whereas a plain split
        // would return one empty entry.
        int trips;
        bool submitted;
    } cases[] = {
        {answer("1", "", submitted), true, true, 0, true},
        {answer("1", "", QJsonObject{{"Message", "A|B"}}), true, true, 2, false},
        {answer("1", "", QJsonObject{{"Sys_Ret", QJsonObject{{"Fag", "0"}}}}), true, true, 0, false},
        {answer("1", "出错了", submitted), true, false, 0, false},
        {answer("0", "", submitted), false, false, 0, false},
        {answer("1", "", QJsonObject()), false, false, 0, false},
        {answer("1", "", "text"), true, true, 0, false},
        {down(), false, false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto saved = flightbooking::readSavedOrder(c.reply);
        EXPECT_EQ(saved.succeeded(), c.saved);
        EXPECT_EQ(saved.message, c.saved ? QString() : QStringLiteral("数据异常，请稍后重试！"));
        const auto similar = flightbooking::readSimilarTrips(c.reply);
        EXPECT_EQ(similar.succeeded(), c.similar);
        // A body that is mere text, "text", passes the similar trips reader but yields no trips,
        // as there is no "Message" to cut up.
        EXPECT_EQ(similar.data.size(), c.trips);
        const auto order = flightbooking::readOrderSubmitted(c.reply);
        EXPECT_EQ(order.succeeded(), c.submitted);
        // The data is "RetContent", handed on just for an accepted submission; with "Fag" "0" it
        // stays empty.
        EXPECT_EQ(order.data, c.submitted ? QStringLiteral("R100") : QString());
        EXPECT_EQ(order.message, c.submitted ? QString() : QStringLiteral("添加失败，请稍候再试！"));
    }
}

// Cancelling has three outcomes, so it is checked by outcome and message. A good reply whose value
// isn't 1 means not found, while a bad status, an error text or an unusable body means failed.
TEST(BookingReaders, ResultPage)
{
    using C = flightbooking::CancelOutcome;
    // Holds both an order row for the list reader and DATA "1" for the cancel reader.
    const QJsonObject orders{{"DATA", "1"}, {"Sys_Order", QJsonArray{QJsonObject{{"ORDER_ID", "O1"}}}}};
    const struct
    {
        net::Reply reply;
        bool listed;
        C cancel;
        const char *message;
    } cases[] = {
        {answer("1", "", orders), true, C::Cancelled, "取消成功！"},
        {answer("1", "", QJsonObject{{"DATA", "0"}}), false, C::NotFound, "未查询到相关数据请核对后重试！"},
        {answer("1", "", "1"), false, C::NotFound, "未查询到相关数据请核对后重试！"},
        {answer("1", "", QJsonArray{orders}), false, C::Failed, "取消失败！"},
        {answer("1", "出错了", orders), false, C::Failed, "取消失败！"},
        {answer("0", "", orders), false, C::Failed, "取消失败！"},
        {answer("1", "", QJsonObject()), false, C::Failed, "取消失败！"},
        {down(), false, C::Failed, "取消失败！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto list = flightbooking::readOrderList(c.reply);
        EXPECT_EQ(list.succeeded(), c.listed);
        EXPECT_EQ(list.data.size(), c.listed ? 1 : 0);
        // The near misses matter here: a body of plain text "1" is NotFound, but the same orders
        // wrapped in an array are Failed, and so is an empty object.
        const auto cancel = flightbooking::readOrderCancelled(c.reply);
        EXPECT_EQ(cancel.outcome, c.cancel);
        EXPECT_EQ(cancel.message, QString::fromUtf8(c.message));
    }
}

} // namespace
