/*
 * Runs tables of replies through the flight readers and compares outcome, data and message. A row
 * pairs one reply with the results expected from several readers or modes, which shows where they
 * differ in strictness: on an error text, an unusual code, an empty body or no answer at all. The
 * trace names the reply, so a failure can be tied to its row.
 */
#include "support/ReaderCases.h"

#include "flight/search/FlightReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

// Also serves as the cabin list further down, where only its size matters.
const QJsonArray oneFlight{QJsonObject{{"KEY", "CA1"}}};

TEST(FlightReaders, FlightListsTellARefusalFromNoAnswer)
{
    using L = flight::ListOutcome;
    // An error text refuses the list only under the default check. The code may carry a blank and
    // trailing text, as " 1条" passes like "1". An empty object is refused, while a body of 5
    // counts as listed with both lists empty.
    const struct
    {
        net::Reply reply;
        L strict;
        L errorIgnored;
        int air;
        int h;
    } cases[] = {
        {answer("1", "", QJsonObject{{"Air_Data", oneFlight}}), L::Listed, L::Listed, 1, 0},
        {answer("1", "", QJsonObject{{"Obj_H_Data", oneFlight}}), L::Listed, L::Listed, 0, 1},
        {answer(" 1条", "", QJsonObject{{"Obj_H_Data", oneFlight}}), L::Listed, L::Listed, 0, 1},
        {answer("1", "出错了", QJsonObject{{"Air_Data", oneFlight}}), L::Refused, L::Listed, 1, 0},
        {answer("0", "", QJsonObject{{"Air_Data", oneFlight}}), L::Refused, L::Refused, 0, 0},
        {answer("1", "", QJsonObject()), L::Refused, L::Refused, 0, 0},
        {answer("1", "", 5), L::Listed, L::Listed, 0, 0},
        {down(), L::Unanswered, L::Unanswered, 0, 0},
        {timeout(), L::Unanswered, L::Unanswered, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto strict = flight::readFlights(c.reply);
        EXPECT_EQ(strict.outcome, c.strict);
        const auto ignored = flight::readFlights(c.reply, flight::ErrorCheck::Ignored);
        EXPECT_EQ(ignored.outcome, c.errorIgnored);
        // The sizes are compared for the lenient read only, so the zeros in refused and unanswered
        // rows are never looked at.
        if (ignored.outcome == L::Listed) {
            EXPECT_EQ(ignored.data.airData.size(), c.air);
            EXPECT_EQ(ignored.data.hData.size(), c.h);
            // No row fills both lists, so the sum is the size of the filled one: 1 + 0 means
            // either() must return one row.
            EXPECT_EQ(ignored.data.either().size(), c.air + c.h);
        }
    }
}

TEST(FlightReaders, AirlinesStopsAndCabinsOnTheSearchRule)
{
    // One body carries the keys of all three kinds of reader, so every reply can go through each
    // of them.
    const QJsonObject ret{
        {"Air_Data", QJsonArray{QJsonObject{{"a0", "国航"}}}}, {"Message", "经停 合肥"}, {"Seat_Data", oneFlight}};
    // Only outbound cabins tolerate an error text; return cabins follow the strict rule, as
    // airlines and stops do. A numeric 1 passes like the string.
    const struct
    {
        net::Reply reply;
        bool strict;
        bool outboundCabins;
    } cases[] = {
        {answer("1", "", ret), true, true},
        {answer(1, "", ret), true, true},
        {answer("1", "出错了", ret), false, true},
        {answer("2", "", ret), false, false},
        {answer("1", "", QJsonArray()), false, false},
        {answer("1", ""), false, false},
        {down(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto airlines = flight::readAirlines(c.reply);
        EXPECT_EQ(airlines.succeeded(), c.strict);
        // A failed read must leave the data empty even when the body held a row, as in the row
        // with 出错了.
        EXPECT_EQ(airlines.data.size(), c.strict ? 1 : 0);
        const auto stops = flight::readFlightStops(c.reply);
        EXPECT_EQ(stops.succeeded(), c.strict);
        EXPECT_EQ(stops.data, c.strict ? QStringLiteral("经停 合肥") : QString());
        EXPECT_EQ(flight::readCabins(c.reply, flight::Leg::Return).succeeded(), c.strict);
        const auto outbound = flight::readCabins(c.reply, flight::Leg::Outbound);
        EXPECT_EQ(outbound.succeeded(), c.outboundCabins);
        EXPECT_EQ(outbound.data.size(), c.outboundCabins ? 1 : 0);
    }
}

TEST(FlightReaders, SearchAddedNeedsAFilledDictionary)
{
    // Success needs an object with at least one key, not the code itself: {"X": 1} succeeds with
    // an empty code, while an empty object or the bare text S100 fails.
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *code;
    } cases[] = {
        {answer("1", "", data("S100")), true, "S100"},
        {answer("1", "", QJsonObject{{"X", 1}}), true, ""},
        {answer("1", "", QJsonObject()), false, ""},
        {answer("1", "", "S100"), false, ""},
        {answer("1", "出错了", data("S100")), false, ""},
        {answer("0", "", data("S100")), false, ""},
        {down(), false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = flight::readSearchAdded(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data, QString::fromUtf8(c.code));
        // Every failure gives the same fixed message, whatever the reply said.
        EXPECT_EQ(read.message, c.succeeded ? QString() : QStringLiteral("添加缓存失败请重试"));
    }
}

TEST(FlightReaders, LegRegistrationByLeg)
{
    using flight::Leg;
    // DATA doubles as the message when registration fails, so a return leg with an error text
    // reports 已登记.
    const QJsonObject leg{{"EndCityCode", "PEK"}, {"DATA", "已登记"}};
    // An error text fails the return leg only. Code 1 without a body confirms an outbound leg but
    // does not register it. Confirming passes on the DATA text only for code 0 with a filled text,
    // so 座位已满 is shown but 忙 under code 2 becomes the fixed message. Registering shows DATA in
    // both cases, and 请求超时 when no answer came.
    const struct
    {
        net::Reply reply;
        Leg leg;
        bool registered;
        const char *registerMessage;
        bool confirmed;
        const char *confirmMessage;
    } cases[] = {
        {answer("1", "", leg), Leg::Outbound, true, "", true, ""},
        {answer("1", "出错了", leg), Leg::Outbound, true, "", true, ""},
        {answer("1", "出错了", leg), Leg::Return, false, "已登记", false, "数据异常，请重新预定"},
        {answer("1", ""), Leg::Outbound, false, "", true, ""},
        {answer("1", ""), Leg::Return, false, "", false, "数据异常，请重新预定"},
        {answer("0", "", data("座位已满")), Leg::Outbound, false, "座位已满", false, "座位已满"},
        {answer("0", "", data("座位已满")), Leg::Return, false, "座位已满", false, "座位已满"},
        {answer("0", "", data("")), Leg::Return, false, "", false, "数据异常，请重新预定"},
        {answer(0, "", data("座位已满")), Leg::Return, false, "座位已满", false, "座位已满"},
        {answer("2", "", data("忙")), Leg::Outbound, false, "忙", false, "数据异常，请重新预定"},
        {down(), Leg::Outbound, false, "请求超时", false, "数据异常，请重新预定"},
        {timeout(), Leg::Return, false, "请求超时", false, "数据异常，请重新预定"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply) + (c.leg == Leg::Outbound ? " outbound" : " return"));
        const auto registered = flight::readLegRegistered(c.reply, c.leg);
        EXPECT_EQ(registered.succeeded(), c.registered);
        EXPECT_EQ(registered.message, QString::fromUtf8(c.registerMessage));
        if (c.registered) {
            EXPECT_EQ(registered.data.EndCityCode, QStringLiteral("PEK"));
        }
        const net::Result<> confirmed = flight::readLegConfirmed(c.reply, c.leg);
        EXPECT_EQ(confirmed.succeeded(), c.confirmed);
        EXPECT_EQ(confirmed.message, QString::fromUtf8(c.confirmMessage));
    }
}

TEST(FlightReaders, FareRulesFromAnyAnswerWithoutError)
{
    const QJsonObject rules{{"TGX_Data", QJsonObject{{"t0", "退"}, {"t1", "改"}, {"t2", "签"}}}};
    // The code plays no part here: 0 succeeds like 1, and without a body the read succeeds with an
    // empty change text. Only an error text or a missing answer fails, and then the rules in the
    // body are dropped too.
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *change;
    } cases[] = {
        {answer("1", "", rules), true, "改"},
        {answer("0", "", rules), true, "改"},
        {answer("0", ""), true, ""},
        {answer("1", "出错了", rules), false, ""},
        {down(), false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = flight::readFareRules(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data.change, QString::fromUtf8(c.change));
    }
}

} // namespace
