/*
 * Checks what the hotel booking requests send and how their replies are read. The request test
 * signs in, sends four operations through the fake service and compares the recorded envelope and
 * parameters. The reader tests need no service: they build replies in memory with answered() and
 * the sample rows, then look at the outcome, message and data that come back. Ordinary and
 * agreement hotels go through separate readers, so the usability cases carry the same defect for
 * both.
 */
#include "hotel/booking/HotelBookingRequests.h"

#include "support/ScreenTest.h"

#include <QJsonArray>

using namespace hotel;

namespace {

// Just the request test needs this fixture, for signIn(), service() and waitForReplies(); the
// reader tests are plain TESTs.
class HotelBookingRequestsTest : public ScreenTest
{};

// Writes an Error entry in every reply, so a case without one has to build its own envelope. The
// flag is a JSON value, not a string, so that a case can send the number 1 in place of the text
// "1".
net::Reply answered(const QJsonObject &ret, const QJsonValue &fag = "1", const QString &error = "")
{
    return net::Reply::answered({{"FAG", fag}, {"Error", error}, {"RET", ret}});
}

// The plan and the type share Room_ID "R1", and the agreement room and its night share HR_GUID and
// HR_NO.
const QJsonObject kPlan{{"Room_ID", "R1"}, {"RatePlanId", "P1"}, {"RatePlanFee", "358.6"}};
const QJsonObject kType{{"Room_ID", "R1"}, {"Room_Name", "高级大床房"}};
const QJsonObject kRoom{{"HR_GUID", "G1"}, {"HR_NO", "1"}, {"HR_NAME", "标准间"}};
const QJsonObject kNight{{"HR_GUID", "G1"}, {"HR_NO", "1"}, {"HR_DATE", "2027-06-14 00:00:00"}};

TEST_F(HotelBookingRequestsTest, EachOperationNamesItsEnvelope)
{
    // This id must come back as Right_ID in each envelope below.
    signIn("U-7");
    auto &fake = service();
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    struct Case
    {
        QString funName;
        std::function<void()> send;
        // Three of the four operations must leave Version out. An absent key reads as "", which is
        // why the value is compared with "" for them.
        bool versioned;
        QJsonObject params;
    };
    // The agreement booking reuses the ordinary parameter names: the room's GUID "G1" travels as
    // ROOMID and its number "1" as RATEPLANID.
    const Case cases[] = {
        {"Get_Hotel_And_Room_Data", [&] { hotelAndRooms("HQ1", nullptr, ignore); }, true, {{"CODE", "HQ1"}}},
        {"Add_Hotel_And_Room_Data",
         [&] { addHotelAndRoom("HQ1", "R1", "P1", nullptr, ignore); },
         false,
         {{"CODE", "HQ1"}, {"ROOMID", "R1"}, {"RATEPLANID", "P1"}}},
        {"Get_Hotel_And_Room_Data_Sign", [&] { hotelAndRoomsSign("HQ1", nullptr, ignore); }, false, {{"CODE", "HQ1"}}},
        {"Add_Hotel_And_Room_Data_Sign",
         [&] { addHotelAndRoomSign("HQ1", "G1", "1", nullptr, ignore); },
         false,
         {{"CODE", "HQ1"}, {"ROOMID", "G1"}, {"RATEPLANID", "1"}}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(waitForReplies(c.funName, c.send)) << c.funName.toStdString();
        const auto request = fake.last(c.funName);
        // Stops here when nothing was recorded, since the lines below dereference the request.
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, "HotelApp");
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-7");
        EXPECT_EQ(request->body.contains("Version"), c.versioned) << c.funName.toStdString();
        EXPECT_EQ(request->body.value("Version").toString(), c.versioned ? "2.0.0" : "");
        EXPECT_EQ(request->params(), c.params) << c.funName.toStdString();
    }
}

TEST(HotelDetailReaders, ADetailIsUsableOnlyWithBothLists)
{
    const QJsonObject full{
        {"Hotel_Name", "H"}, {"Hotel_Room_Plans", QJsonArray{kPlan}}, {"Hotel_Rooms", QJsonArray{kType}}};
    const QJsonObject sign{{"Hotel_Name", "S"},
                           {"Sys_Hotel_Rooms_Sign", QJsonArray{kRoom}},
                           {"Sys_Hotel_Rooms_Sign_DaysList", QJsonArray{kNight}}};
    // Takes the object by value, so full and sign stay whole for the later cases. The key remains,
    // with an empty list under it.
    const auto without = [](QJsonObject ret, const QString &key) {
        ret.insert(key, QJsonArray{});
        return ret;
    };
    // The flag is the number 1, which the "FAG as number" case shows is accepted, so the missing
    // Error is what makes this reply unusable.
    const auto noError = [](const QJsonObject &ret) { return net::Reply::answered({{"FAG", 1}, {"RET", ret}}); };
    struct Case
    {
        const char *name;
        net::Reply ordinary;
        net::Reply agreement;
        bool usable;
    };
    // Each unusable reply departs from the good one in one respect. "Error set", for instance,
    // keeps FAG "1" and both lists, so the text in Error is enough to fail it.
    const Case cases[] = {
        {"usable", answered(full), answered(sign), true},
        {"FAG as number", answered(full, 1), answered(sign, 1), true},
        {"first list empty", answered(without(full, "Hotel_Room_Plans")),
         answered(without(sign, "Sys_Hotel_Rooms_Sign")), false},
        {"second list empty", answered(without(full, "Hotel_Rooms")),
         answered(without(sign, "Sys_Hotel_Rooms_Sign_DaysList")), false},
        {"FAG 0", answered(full, "0"), answered(sign, "0"), false},
        {"Error set", answered(full, "1", "没有房间"), answered(sign, "1", "没有房间"), false},
        {"Error missing", noError(full), noError(sign), false},
        {"RET empty", answered({}), answered({}), false},
        {"no reply", net::Reply::failed(net::Reply::Outcome::Timeout), net::Reply::failed(net::Reply::Outcome::Timeout),
         false},
    };
    for (const Case &c : cases) {
        const net::Outcome expected = c.usable ? net::Outcome::Succeeded : net::Outcome::Failed;
        EXPECT_EQ(readHotelDetail(c.ordinary).outcome, expected) << c.name;
        EXPECT_EQ(readAgreementDetail(c.agreement).outcome, expected) << c.name;
        // A failed detail carries no message, not even the reply's own Error text;
        // readHotelBooking() does pass that text on.
        EXPECT_EQ(readHotelDetail(c.ordinary).message, "") << c.name;
    }
    EXPECT_EQ(readHotelDetail(answered(full)).data.hotel.Hotel_Name, "H");
    EXPECT_EQ(readAgreementDetail(answered(sign)).data.hotel.Hotel_Name, "S");
}

TEST(HotelDetailReaders, PlansGroupByRoomTypeInReplyOrder)
{
    // Groups follow the order of the types, plans keep the reply's order inside a group. R1 gets b
    // and c, R2 gets a, and R3 stays as an empty group. Plan d names R9, which no type has, so it
    // joins no group but still counts among the four in detail.plans.
    const QJsonArray plans{
        QJsonObject{{"Room_ID", "R2"}, {"RatePlanId", "a"}}, QJsonObject{{"Room_ID", "R1"}, {"RatePlanId", "b"}},
        QJsonObject{{"Room_ID", "R1"}, {"RatePlanId", "c"}}, QJsonObject{{"Room_ID", "R9"}, {"RatePlanId", "d"}}};
    const QJsonArray types{QJsonObject{{"Room_ID", "R1"}}, QJsonObject{{"Room_ID", "R2"}},
                           QJsonObject{{"Room_ID", "R3"}}};
    const HotelDetail detail = readHotelDetail(answered({{"Hotel_Room_Plans", plans}, {"Hotel_Rooms", types}})).data;
    ASSERT_EQ(detail.groups.size(), 3);
    const auto ids = [](const RoomTypeGroup &group) {
        QStringList out;
        for (const HotelRoomModel &plan : group.plans)
            out << plan.RatePlanId;
        return out;
    };
    EXPECT_EQ(ids(detail.groups[0]), (QStringList{"b", "c"}));
    EXPECT_EQ(ids(detail.groups[1]), (QStringList{"a"}));
    EXPECT_TRUE(detail.groups[2].plans.isEmpty());
    EXPECT_EQ(detail.plans.size(), 4);
}

TEST(HotelDetailReaders, AgreementRowsGoByNumberAndBookedNightsByRoom)
{
    // G1 and G2 share number "1", so both groups list d1, d2 and d3, even though d2 belongs to G9.
    // G3 has number "7" and no nights. Booking goes by HR_GUID instead, which leaves G1 with d1
    // alone.
    const QJsonArray rooms{QJsonObject{{"HR_GUID", "G1"}, {"HR_NO", "1"}},
                           QJsonObject{{"HR_GUID", "G2"}, {"HR_NO", "1"}},
                           QJsonObject{{"HR_GUID", "G3"}, {"HR_NO", "7"}}};
    const QJsonArray nights{QJsonObject{{"HR_GUID", "G1"}, {"HR_NO", "1"}, {"HR_DATE", "d1"}},
                            QJsonObject{{"HR_GUID", "G9"}, {"HR_NO", "1"}, {"HR_DATE", "d2"}},
                            QJsonObject{{"HR_GUID", "G2"}, {"HR_NO", "1"}, {"HR_DATE", "d3"}}};
    const AgreementDetail detail =
        readAgreementDetail(answered({{"Sys_Hotel_Rooms_Sign", rooms}, {"Sys_Hotel_Rooms_Sign_DaysList", nights}}))
            .data;
    ASSERT_EQ(detail.groups.size(), 3);
    EXPECT_EQ(detail.groups[0].nights.size(), 3);
    EXPECT_EQ(detail.groups[1].nights.size(), 3);
    EXPECT_TRUE(detail.groups[2].nights.isEmpty());
    const QList<DaysListModel> booked = nightsOfRoom(detail.nights, "G1");
    ASSERT_EQ(booked.size(), 1);
    EXPECT_EQ(booked[0].HR_DATE, "d1");
}

TEST(HotelDetailReaders, ABookingNeedsDataOne)
{
    struct Case
    {
        const char *name;
        net::Reply reply;
        bool accepted;
        QString message;
    };
    // The reply's Error text comes first as the message. Without one, a lost network has its own
    // words, and both a DATA other than 1 and a time-out fall back to the general request to book
    // again.
    const Case cases[] = {
        {"accepted", answered({{"DATA", "1"}}), true, ""},
        {"accepted as number", answered({{"DATA", 1}}, 1), true, ""},
        {"DATA 0", answered({{"DATA", "0"}, {"X", "y"}}), false, "数据异常，请重新预定"},
        {"Error", answered({{"DATA", "0"}}, "0", "房间已满"), false, "房间已满"},
        {"network down", net::Reply::failed(net::Reply::Outcome::NetworkDown), false, "网络异常"},
        {"time-out", net::Reply::failed(net::Reply::Outcome::Timeout), false, "数据异常，请重新预定"},
    };
    for (const Case &c : cases) {
        const net::Result<> result = readHotelBooking(c.reply);
        EXPECT_EQ(result.outcome, c.accepted ? net::Outcome::Succeeded : net::Outcome::Failed) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
    }
}

} // namespace
