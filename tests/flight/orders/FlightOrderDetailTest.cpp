/*
 * Checks how readOrderDetail turns the reply for one order into an OrderDetail. A test takes the
 * shared sample, replaces or removes one of its parts, and compares the segments, totals, contact
 * phone and approval fields with values worked out from the sample. The earlier tests pass the
 * bare JSON value, while the last one passes a whole net::Reply and so checks the outcome and
 * message as well. Each test builds its own sample, so their order does not matter.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/FlightOrderDetail.h"

#include "support/ReaderCases.h"

#include <gtest/gtest.h>

using namespace flightorders;

TEST(FlightOrderDetail, eachSegmentHoldsOnlyItsOwnRecordOfASharedTraveller)
{
    const OrderDetail detail = readOrderDetail(QJsonValue(samples::twoSegments()));
    ASSERT_TRUE(detail.order);
    EXPECT_EQ(detail.order->ORDER_ID, "F1");
    EXPECT_EQ(detail.linkPhone.value_or(""), "13800138000");
    // P1 carries sail id S1 and P2 carries S2, so each segment gets one record although both rows
    // name the same traveller. The sizes are asserted because the lines after them index into the
    // lists.
    ASSERT_EQ(detail.segments.size(), 2);
    ASSERT_EQ(detail.segments[0].passengerModelArr.size(), 1);
    EXPECT_EQ(detail.segments[0].passengerModelArr[0].PE_ID, "P1");
    ASSERT_EQ(detail.segments[1].passengerModelArr.size(), 1);
    EXPECT_EQ(detail.segments[1].passengerModelArr[0].PE_ID, "P2");
    EXPECT_EQ(detail.passengers.size(), 2);
}

TEST(FlightOrderDetail, segmentsNeedTheOrderAndPassengersTheWholeSailId)
{
    QJsonObject ret = samples::twoSegments();
    // The id "S" is a prefix of both S1 and S2 but equals neither, so a match by prefix or
    // substring would put P9 on both segments.
    ret.insert("Sys_Passengers", QJsonArray{samples::passenger("P1", "S1"), samples::passenger("P9", "S")});
    const OrderDetail tied = readOrderDetail(QJsonValue(ret));
    EXPECT_EQ(tied.segments[0].passengerModelArr.size(), 1);
    EXPECT_EQ(tied.segments[1].passengerModelArr.size(), 0);
    EXPECT_EQ(tied.totals.ticket, 980); // the stray record is not counted

    ret.remove("Sys_Order");
    const OrderDetail noOrder = readOrderDetail(QJsonValue(ret));
    EXPECT_FALSE(noOrder.order);
    EXPECT_TRUE(noOrder.segments.isEmpty());
    // Without the order the segments go, but the flat passenger list still keeps both records, P9
    // included.
    EXPECT_EQ(noOrder.passengers.size(), 2);

    const OrderDetail nothing = readOrderDetail(QJsonValue());
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_FALSE(nothing.linkPhone);
}

TEST(FlightOrderDetail, anEmptyContactListLeavesThePhoneUnset)
{
    QJsonObject ret = samples::twoSegments();
    ret.insert("Sys_Order_Link", QJsonArray{});
    EXPECT_FALSE(readOrderDetail(QJsonValue(ret)).linkPhone);
}

TEST(FlightOrderDetail, totalsKeepEveryFraction)
{
    QJsonObject ret = samples::twoSegments();
    ret.insert("Sys_Passengers",
               QJsonArray{samples::passenger("P1", "S1", "王伟", "980", "20"),
                          samples::passenger("P2", "S1", "李娜", "1020.5", "20.9")});
    // Tickets give 980 + 1020.5 = 2000.5 and safety fees 20 + 20.9 = 40.9. The sample defaults
    // give 2 x (50 + 0) = 100 for plane and fuel and 2 x 20 = 40 for service.
    const OrderDetail detail = readOrderDetail(QJsonValue(ret));
    EXPECT_DOUBLE_EQ(detail.totals.ticket, 2000.5);
    EXPECT_DOUBLE_EQ(detail.totals.safety, 40.9);
    EXPECT_DOUBLE_EQ(detail.totals.planeAndFuel, 100);
    EXPECT_DOUBLE_EQ(detail.totals.service, 40);
}

TEST(FlightOrderDetail, approvalPartOnlyWhenChecked)
{
    QJsonObject ret = samples::withApproval(samples::twoSegments());
    // withApproval has set the flag to "1". Putting it back to "0" leaves the approval data in the
    // reply, so the flag alone decides whether that data is read.
    ret.insert("Is_Check", "0");
    const OrderDetail unchecked = readOrderDetail(QJsonValue(ret));
    EXPECT_FALSE(unchecked.isCheck);
    EXPECT_TRUE(unchecked.checkContent.isEmpty());
    ret.insert("Is_Check", "1");
    const OrderDetail checked = readOrderDetail(QJsonValue(ret));
    EXPECT_TRUE(checked.isCheck);
    EXPECT_EQ(checked.checkOrgName, "财务部");
    EXPECT_EQ(checked.checkContent, "请批准");
    ASSERT_EQ(checked.checkSteps.size(), 1);
    EXPECT_EQ(checked.checkSteps[0].CHECKEX_USER_NAME, "赵敏");
}

// A reply succeeds when its data is a dictionary, even an empty one or one without an order. Text,
// absent data, a lost connection and a timeout fail. The flag "0" changes nothing.
TEST(FlightOrderDetail, aReplyFailsOnlyWithNothingToReadAndItsFagIsNotJudged)
{
    using namespace reader_cases;
    const QJsonObject linkOnly{{"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", "13800138000"}}}}};
    const struct
    {
        net::Reply reply;
        net::Outcome outcome;
        bool order;
        std::optional<QString> phone;
    } cases[] = {
        {answer("1", "", samples::twoSegments()), net::Outcome::Succeeded, true, QString("13800138000")},
        {answer("0", "出错了", samples::twoSegments()), net::Outcome::Succeeded, true, QString("13800138000")},
        {answer("1", "", linkOnly), net::Outcome::Succeeded, false, QString("13800138000")},
        {answer("1", "", QJsonObject{}), net::Outcome::Succeeded, false, std::nullopt},
        {answer("1", "", "none"), net::Outcome::Failed, false, std::nullopt},
        {answer("1", ""), net::Outcome::Failed, false, std::nullopt},
        {down(), net::Outcome::Failed, false, std::nullopt},
        {timeout(), net::Outcome::Failed, false, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = readOrderDetail(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.data.order.has_value(), c.order);
        EXPECT_EQ(read.data.linkPhone, c.phone);
        // The error text "出错了" is not handed on, and failures carry no message either.
        EXPECT_TRUE(read.message.isEmpty());
    }
}
