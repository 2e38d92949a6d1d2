/*
 * Checks how replies to three hotel requests are read: the fill-in data, the guarantee check and
 * the adding of an order to the cache. Each test runs a table of canned replies through one reader
 * twice, once per HotelKind, because the two kinds disagree on which replies count as good. The
 * first two tables compare outcomes only, followed by spot checks of the data; the cache table
 * also compares the message each kind reports.
 */
#include "hotel/booking/HotelBookingRequests.h"

#include "support/ReaderCases.h"

#include <gtest/gtest.h>

using hotel::HotelKind;
using namespace reader_cases;

namespace {

const QJsonObject filled{{"Hotel_Name", "北京建国饭店"}, {"Sys_Hotel_Rooms_Sign", QJsonObject{{"HR_ID", "7"}}}};

net::Outcome outcome(bool succeeds)
{
    return succeeds ? net::Outcome::Succeeded : net::Outcome::Failed;
}

} // namespace

TEST(HotelFillInReaders, FillInData)
{
    // Going by the case names, answer takes the FAG flag, the error text and the RET object. The
    // ordinary reader wants FAG 1; the agreement reader accepts FAG 0 while the error text is
    // empty. Both refuse an error text or an empty RET.
    const struct
    {
        const char *name;
        net::Reply reply;
        bool ordinary, agreement;
    } cases[] = {
        {"good", answer("1", "", filled), true, true},
        {"FAG 0", answer("0", "", filled), false, true},
        {"error", answer("1", "过期", filled), false, false},
        {"empty RET", answer("1", "", QJsonObject{}), false, false},
        {"down", down(), false, false},
        {"unreadable", unreadable(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hotel::readFillIn(HotelKind::Ordinary, c.reply).outcome, outcome(c.ordinary));
        EXPECT_EQ(hotel::readFillIn(HotelKind::Agreement, c.reply).outcome, outcome(c.agreement));
    }
    const hotel::FillInData agreement = hotel::readFillIn(HotelKind::Agreement, answer("1", "", filled)).data;
    EXPECT_EQ(agreement.model.Hotel_Name, "北京建国饭店");
    // ASSERT ends the test when there is no room, so the dereference on the next line cannot touch
    // an empty optional.
    ASSERT_TRUE(agreement.room);
    EXPECT_EQ(agreement.room->HR_ID, "7");
    // The reply still holds Sys_Hotel_Rooms_Sign, but the ordinary reader leaves room unset.
    EXPECT_FALSE(hotel::readFillIn(HotelKind::Ordinary, answer("1", "", filled)).data.room);
}

TEST(HotelFillInReaders, GuaranteeCheck)
{
    const QJsonObject check{{"Is_DB", "1"}, {"DB_FEE", "598"}, {"DB_Content", "担保条件:晚到<br />"}};
    const struct
    {
        const char *name;
        net::Reply reply;
        bool ordinary, agreement;
    } cases[] = {
        {"good", answer("1", "", check), true, true},
        {"FAG 2", answer("2", "", check), false, true},
        {"error", answer("1", "失败", check), false, false},
        {"empty", answer("1", "", QJsonObject{}), false, false},
        {"timeout", timeout(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hotel::readGuaranteeCheck(HotelKind::Ordinary, c.reply).outcome, outcome(c.ordinary));
        EXPECT_EQ(hotel::readGuaranteeCheck(HotelKind::Agreement, c.reply).outcome, outcome(c.agreement));
    }
    EXPECT_EQ(hotel::readGuaranteeCheck(HotelKind::Ordinary, answer("1", "", check)).data.DB_FEE, "598");
}

TEST(HotelFillInReaders, OrderCache)
{
    // Both kinds need FAG 1 and a non-empty DATA to succeed. On failure the ordinary message is
    // the error text or one fixed sentence. The agreement message tries the error text, then DATA,
    // then its own sentence, so "价格已变" in DATA reaches the agreement page only.
    const struct
    {
        const char *name;
        net::Reply reply;
        bool cached;
        QString ordinary, agreement;
    } cases[] = {
        {"cached", answer("1", "", data("HC1")), true, "", ""},
        {"no DATA", answer("1", "", data("")), false, "添加订单失败，请稍后重试！", "添加缓存失败，请稍后重试"},
        {"refused", answer("0", "房型已满", data("")), false, "房型已满", "房型已满"},
        {"reason in DATA", answer("0", "", data("价格已变")), false, "添加订单失败，请稍后重试！", "价格已变"},
        {"FAG 0 silent", answer("0", "", QJsonObject{}), false, "添加订单失败，请稍后重试！",
         "添加缓存失败，请稍后重试"},
        {"down", down(), false, "添加订单失败，请稍后重试！", "网络异常"},
        {"timeout", timeout(), false, "添加订单失败，请稍后重试！", "添加缓存失败，请稍后重试"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const net::Result<> ordinary = hotel::readCacheAdded(HotelKind::Ordinary, c.reply);
        const net::Result<> agreement = hotel::readCacheAdded(HotelKind::Agreement, c.reply);
        EXPECT_EQ(ordinary.succeeded(), c.cached);
        EXPECT_EQ(agreement.succeeded(), c.cached);
        EXPECT_EQ(ordinary.message, c.ordinary);
        EXPECT_EQ(agreement.message, c.agreement);
    }
}
