/*
 * Checks the envelope that each order operation sends: function name, endpoint, signed-in user,
 * optional version and parameters. Each case holds a closure that sends one request to the fake
 * service, which records it for comparison.
 */
#include "hotel/orders/HotelOrderRequests.h"

#include "support/ScreenTest.h"

#include <functional>

using namespace hotel;

namespace {

class HotelOrderRequestsTest : public ScreenTest
{};

TEST_F(HotelOrderRequestsTest, EachOperationNamesItsEnvelope)
{
    // This id has to come back as "Right_ID" in the request bodies below.
    signIn("U-7");
    auto &fake = service();
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    struct Case
    {
        QString funName;
        // A closure, so that nothing is sent before waitForReplies runs it.
        std::function<void()> send;
        bool versioned;
        QJsonObject params;
    };
    const Case cases[] = {
        {"Get_Order_Info",
         [&] { getOrderInfo("G1", OrderInfoVersion::Versioned, nullptr, ignore); },
         true,
         {{"ORDER_ID", "G1"}}},
        {"Get_Order_Info",
         [&] { getOrderInfo("G2", OrderInfoVersion::None, nullptr, ignore); },
         false,
         {{"ORDER_ID", "G2"}}},
        {"Delete_Order_Info", [&] { deleteOrderInfo("G3", nullptr, ignore); }, false, {{"ORDER_ID", "G3"}}},
        {"Hotel_Check_Ops",
         [&] { hotelCheckOps("G4", true, "", nullptr, ignore); },
         false,
         {{"ORDER_ID", "G4"}, {"Yes_Or_No", "1"}, {"Check_Content", ""}}},
        {"Hotel_Check_Ops",
         [&] { hotelCheckOps("G5", false, "超标", nullptr, ignore); },
         false,
         {{"ORDER_ID", "G5"}, {"Yes_Or_No", "0"}, {"Check_Content", "超标"}}},
    };
    for (const Case &c : cases) {
        // Two pairs of cases share a function name, so the order id tells them apart. It also
        // exposes a stale request: had G2 not been sent, last() would return G1's and the params
        // would differ.
        SCOPED_TRACE(c.params.value("ORDER_ID").toString().toStdString());
        ASSERT_TRUE(waitForReplies(c.funName, c.send));
        const auto request = fake.last(c.funName);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, "HotelApp");
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-7");
        EXPECT_EQ(request->body.contains("Version"), c.versioned);
        // A missing key reads as an empty string, so the same comparison serves both kinds of
        // request.
        EXPECT_EQ(request->body.value("Version").toString(), c.versioned ? "2.0.0" : "");
        EXPECT_EQ(request->params(), c.params);
    }
}

} // namespace
