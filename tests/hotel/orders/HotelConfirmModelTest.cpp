/*
 * Checks the logic behind the hotel confirmation page without building the page. Replies made in
 * memory go through readCachedOrder and readCreatedOrder, and the cached order that comes out is
 * what buildConfirmSections turns into sections and rows, from which textScreenOf picks the rows
 * that open a text. Stay dates, amounts and footer texts are checked as plain functions. Most
 * tests are tables whose rows print their name on failure, and the ordinary and agreement variants
 * are often fed the same input to show where they part.
 */
#include "hotel/orders/HotelConfirmReaders.h"
#include "hotel/orders/HotelConfirmSections.h"
#include "hotel/orders/HotelConfirmVariant.h"

#include "support/DeviceTimeZone.h"
#include "support/ReaderCases.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace hotel;
using namespace reader_cases;

namespace {

// Turns the flag of a table row into a variant, so that a case can stay plain data.
const ConfirmVariant &variantOf(bool agreement)
{
    return agreement ? ConfirmVariant::agreementHotel() : ConfirmVariant::ordinary();
}

// The shared good reply. The order and the check are single objects, while guests and approval
// steps are arrays whose order matters: later tests expect 李雷 of 研发部 at index 1. Counts are texts
// here, so "2" is what becomes "2间".
const QJsonObject kCached{
    {"Hotel_Order", QJsonObject{{"HO_HOTEL_NAME", "广州花园酒店"}, {"HO_ROOM_COUNT", "2"}, {"HO_CARD_NAME", "王芳"}}},
    {"Hotel_PassengerList",
     QJsonArray{QJsonObject{{"HP_USER_NAME", "王芳"}, {"HP_USER_ORG", "市场部"}},
                QJsonObject{{"HP_USER_NAME", "李雷"}, {"HP_USER_ORG", "研发部"}}}},
    {"Sys_Order_Check_Ex", QJsonArray{QJsonObject{{"CHECKEX_INDEX", "1"}, {"CHECKEX_USER_NAME", "李经理"}}}},
    {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "华南区"}, {"CHECK_CONTENT", "请尽快审批"}}}};

// One reply with the outcome expected from each variant. A row whose two flags differ pins down a
// difference between their rules.
struct LoadCase
{
    const char *name;
    net::Reply reply;
    bool ordinaryLoads;
    bool agreementLoads;
};

// The ordinary page never reads "FAG"; the agreement page wants it 1.
TEST(HotelConfirmReaders, eachVariantLoadsByItsOwnRule)
{
    // QJsonValue::Undefined stands for a key left out of the reply, which is not the same as an
    // empty text. A missing Error counts as no error, so both variants load, but a missing FAG
    // fails the agreement variant just as "0" does. An empty RET and an absent one both fail, even
    // with FAG "1" and no Error.
    const LoadCase cases[] = {
        {"all good", answer("1", "", kCached), true, true},
        {"FAG 0", answer("0", "", kCached), true, false},
        {"FAG absent", answer(QJsonValue::Undefined, "", kCached), true, false},
        {"Error absent", answer("1", QJsonValue::Undefined, kCached), true, true},
        {"an Error", answer("1", "缓存已过期", kCached), false, false},
        {"RET empty", answer("1", "", QJsonObject{}), false, false},
        {"RET absent", answer("1", ""), false, false},
        {"down", down(), false, false},
        {"time-out", timeout(), false, false},
        {"unreadable", unreadable(), false, false},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto ordinary = readCachedOrder(c.reply, ConfirmVariant::ordinary());
        const auto agreement = readCachedOrder(c.reply, ConfirmVariant::agreementHotel());
        EXPECT_EQ(ordinary.succeeded(), c.ordinaryLoads);
        EXPECT_EQ(agreement.succeeded(), c.agreementLoads);
        // Checked for the successful rows and the failed ones alike, including the one whose Error
        // is "缓存已过期": the service's words are dropped here, unlike in readCreatedOrder.
        EXPECT_TRUE(ordinary.message.isEmpty()) << "a failed load is silent";
        EXPECT_TRUE(agreement.message.isEmpty());
    }
}

TEST(HotelConfirmReaders, theCachedOrderMapsItsListsAndDepartment)
{
    const auto result = readCachedOrder(answer("1", "", kCached), ConfirmVariant::ordinary());
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.data.order.HO_HOTEL_NAME, "广州花园酒店");
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(result.data.guests.size(), 2);
    EXPECT_EQ(result.data.guests[1].HP_USER_ORG, "研发部");
    ASSERT_EQ(result.data.steps.size(), 1);
    EXPECT_EQ(result.data.steps[0].CHECKEX_USER_NAME, "李经理");
    EXPECT_EQ(result.data.orgName, "华南区");
    EXPECT_EQ(result.data.checkContent, "请尽快审批");

    // RET has content, so the load succeeds although "Hotel_Order" is a text instead of an object
    // and the other keys are missing. The result is then an order without values and empty lists,
    // not a failure.
    const auto bare = readCachedOrder(answer("1", "", QJsonObject{{"Hotel_Order", "x"}}), ConfirmVariant::ordinary());
    ASSERT_TRUE(bare.succeeded());
    EXPECT_TRUE(bare.data.order.HO_HOTEL_NAME.isNull());
    EXPECT_TRUE(bare.data.guests.isEmpty());
    EXPECT_TRUE(bare.data.orgName.isEmpty());
}

struct CreateCase
{
    const char *name;
    net::Reply reply;
    bool created;
    QString text; // the order id, or the message
};

TEST(HotelConfirmReaders, creationTakesTheOrderIdOrSaysWhy)
{
    // A refusal takes its text from DATA first, then from Error, then from a fixed sentence. With
    // FAG "2", DATA "供应商拒绝" wins over Error "供应商处理中"; once DATA is empty the Error is shown; with
    // both empty the fixed sentence is. Dropped and timed-out requests share a network text of
    // their own. FAG may be the text "1" or the number 1.
    const CreateCase cases[] = {
        {"created", answer("1", "", data("G-1")), true, "G-1"},
        {"FAG 1 as a number", answer(1, "", data("G-2")), true, "G-2"},
        {"FAG 0 with DATA", answer("0", "", data("房间已满")), false, "房间已满"},
        {"FAG 2 with DATA", answer("2", "供应商处理中", data("供应商拒绝")), false, "供应商拒绝"},
        {"FAG 2 with an Error only", answer("2", "供应商处理中", data("")), false, "供应商处理中"},
        {"FAG 0, nothing said", answer("0", "", data("")), false, "添加订单失败，请稍后重试！"},
        {"FAG 0, no RET", answer("0", ""), false, "添加订单失败，请稍后重试！"},
        {"down", down(), false, "网络异常，请稍后重试"},
        {"time-out", timeout(), false, "网络异常，请稍后重试"},
    };
    for (const CreateCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = readCreatedOrder(c.reply);
        EXPECT_EQ(result.succeeded(), c.created);
        EXPECT_EQ(c.created ? result.data : result.message, c.text);
    }
}

TEST(HotelConfirmVariant, amountsAndRuleTextDifferByVariant)
{
    // The ordinary variant rounds to one decimal and pads, so 299.56 gives 299.6 and 300 gives
    // 300.0. The agreement variant cuts the fraction, so 299.56 gives 299 and not 300, and it
    // reads an empty amount as 0.
    EXPECT_EQ(ConfirmVariant::ordinary().breakdownAmount("299.56"), "¥ 299.6");
    EXPECT_EQ(ConfirmVariant::ordinary().breakdownAmount("300"), "¥ 300.0");
    EXPECT_EQ(ConfirmVariant::agreementHotel().breakdownAmount("299.56"), "¥ 299");
    EXPECT_EQ(ConfirmVariant::agreementHotel().breakdownAmount(""), "¥ 0");
    // The same one-character rule counts for the agreement variant but not for the ordinary one,
    // which accepts two characters. This decides below whether a guarantee section exists.
    EXPECT_FALSE(ConfirmVariant::ordinary().ruleCounts("担"));
    EXPECT_TRUE(ConfirmVariant::ordinary().ruleCounts("担保"));
    EXPECT_TRUE(ConfirmVariant::agreementHotel().ruleCounts("担"));
    EXPECT_FALSE(ConfirmVariant::agreementHotel().ruleCounts(""));
    EXPECT_EQ(ConfirmVariant::ordinary().loadFunName, "Get_Cache_Data");
    EXPECT_EQ(ConfirmVariant::agreementHotel().createFunName, "Create_Order_Data_Sign");
}

struct SectionsCase
{
    const char *name;
    bool agreement;
    int G_OR_S;
    int Is_Check;
    QString rule;
    QList<ConfirmSection> kinds;
    QStringList textTitles; // the last section's titles
};

// Keeps the order of the rows, so comparing the result checks their sequence as well as their
// titles.
QStringList titlesOf(const QList<ConfirmRow> &rows)
{
    QStringList titles;
    for (const ConfirmRow &row : rows)
        titles << row.title;
    return titles;
}

using S = ConfirmSection;

TEST(HotelConfirmSections, sectionsFollowTheTripApprovalAndGuarantee)
{
    // Rooms, guests, contact and arrival open each plan and the texts close it. The guarantee
    // appears when the variant counts the rule. Approval needs both G_OR_S 1 and Is_Check 1: the
    // first row has Is_Check 1 but G_OR_S 2, so it gets no approval section, and its texts shrink
    // to "差旅事项". The message to the approver comes and goes with the approval section. The last
    // two rows differ only in the variant.
    const SectionsCase cases[] = {
        {"private",
         false,
         2,
         1,
         "担保规则",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Guarantee, S::Texts},
         {"差旅事项"}},
        {"business without approval",
         false,
         1,
         0,
         "",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Texts},
         {"差旅授权号", "差旅事项"}},
        {"approval with a guarantee",
         false,
         1,
         1,
         "担保规则",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Guarantee, S::Approval, S::Texts},
         {"给审批人留言", "差旅授权号", "差旅事项"}},
        {"approval without a guarantee",
         false,
         1,
         1,
         "",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Approval, S::Texts},
         {"给审批人留言", "差旅授权号", "差旅事项"}},
        {"one-character rule, ordinary",
         false,
         1,
         1,
         "担",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Approval, S::Texts},
         {"给审批人留言", "差旅授权号", "差旅事项"}},
        {"one-character rule, agreement",
         true,
         1,
         1,
         "担",
         {S::Rooms, S::Guests, S::Contact, S::Arrival, S::Guarantee, S::Approval, S::Texts},
         {"给审批人留言", "差旅授权号", "差旅事项"}},
    };
    // Read once with the ordinary variant for the whole table, so the variant under test acts
    // through buildConfirmSections alone.
    const CachedOrder cached = readCachedOrder(answer("1", "", kCached), ConfirmVariant::ordinary()).data;
    for (const SectionsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ConfirmSections sections =
            buildConfirmSections(cached, {"13800138000", c.G_OR_S, c.Is_Check, c.rule}, variantOf(c.agreement));
        EXPECT_EQ(sections.plan.kinds(), c.kinds);
        EXPECT_EQ(titlesOf(sections.rows.last()), c.textTitles);
        // The rows and the plan run in parallel, one list of rows for each kind, so a section
        // index is valid in both.
        EXPECT_EQ(sections.rows.size(), c.kinds.size());
    }
}

TEST(HotelConfirmSections, rowsCarryTheOrderAndTheApprovers)
{
    const CachedOrder cached = readCachedOrder(answer("1", "", kCached), ConfirmVariant::ordinary()).data;
    // These values produce all seven sections, which fixes the indexes used below: 4 is the
    // guarantee, 5 the approval and 6 the texts. An empty rule would move the last two up by one.
    const ConfirmSections sections =
        buildConfirmSections(cached, {"13800138000", 1, 1, "担保规则"}, ConfirmVariant::ordinary());
    // Dereferences without a check, so it suits only rows known to exist. The lookup past the end
    // calls sections.row directly.
    const auto row = [&](int section, int index) { return *sections.row(section, index); };
    EXPECT_EQ(row(0, 0).value, "2间");
    EXPECT_EQ(row(0, 0).img, "icon_hotel_fangjianshu");
    EXPECT_EQ(row(1, 1).title, "研发部");
    EXPECT_EQ(row(1, 1).value, "李雷");
    EXPECT_EQ(row(2, 0).value, "13800138000");
    EXPECT_EQ(row(4, 0).value, "王芳");
    // The department takes the first approval row, so approvers start at row 1 and the step with
    // index "1" becomes "1级审批人".
    EXPECT_EQ(row(5, 0).title, "审批部门");
    EXPECT_EQ(row(5, 0).value, "华南区");
    EXPECT_EQ(row(5, 1).title, "1级审批人");
    EXPECT_EQ(row(5, 1).value, "李经理");
    EXPECT_EQ(row(5, 1).img, "kongbai_18x18dp");
    EXPECT_EQ(row(6, 0).value, "请尽快审批");
    EXPECT_EQ(sections.rowHeight(1), 70);
    EXPECT_EQ(sections.rowHeight(5), 44);
    EXPECT_EQ(sections.row(7, 0), nullptr);
}

TEST(HotelConfirmSections, onlyTextRowsWithATextOpenTheirScreen)
{
    CachedOrder cached;
    cached.checkContent = "请尽快审批";
    cached.order.HO_TRAVELNO = "63103";
    const ConfirmSections sections = buildConfirmSections(cached, {"", 1, 1, ""}, ConfirmVariant::ordinary());
    // Asked from the plan and not written as a number: with the empty rule there is no guarantee
    // section, so the texts sit at 5 instead of 6.
    const int texts = sections.plan.first(S::Texts);
    const auto message = textScreenOf(sections, texts, 0);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "给审批人留言");
    EXPECT_EQ(message->placeholder, "请输入留言");
    EXPECT_EQ(message->text, "请尽快审批");
    // HO_TRAVELNO is filled, so this row shows that having a text is not enough to open a screen.
    EXPECT_FALSE(textScreenOf(sections, texts, 1)) << "the authorisation number opens nothing";
    EXPECT_FALSE(textScreenOf(sections, texts, 2)) << "an empty matter opens nothing";
    EXPECT_FALSE(textScreenOf(sections, 0, 0));
}

struct StayCase
{
    const char *zone;
    QString in, out;
    QString checkTimer, leaveTimer;
    int nights;
    QString in_Str, out_Str;
};

// Calendar dates in any zone: nights by whole days, each day's own weekday.
TEST(HotelConfirmStay, datesAreCalendarDaysInEveryZone)
{
    // Clocks in New York go forward on 14 March 2027, so the first stay lasts 47 hours; dividing
    // by 24 would give one night instead of two. The Tokyo stay crosses the year, and its time
    // part is ignored. The month is written without padding and the day with it, as in "1月02日". A
    // missing date or the incomplete "2026-1" leaves its own texts empty and the nights at 0,
    // while the other date is still shown.
    const StayCase cases[] = {
        {"America/New_York", "2027-03-13 00:00:00", "2027-03-15", "3月13日(周六)", "3月15日(周一)", 2, "2027-03-13",
         "2027-03-15"},
        {"Asia/Tokyo", "2026-12-30T12:00:00", "2027-01-02", "12月30日(周三)", "1月02日(周六)", 3, "2026-12-30",
         "2027-01-02"},
        {"UTC", "2026-12-30", "", "12月30日(周三)", "", 0, "2026-12-30", ""},
        {"UTC", "2026-1", "2026-12-30", "", "12月30日(周三)", 0, "", "2026-12-30"},
    };
    for (const StayCase &c : cases) {
        SCOPED_TRACE(c.zone);
        // Set before confirmStayOf runs, so that the dates are worked out under this zone.
        testing_support::DeviceTimeZone zone(c.zone);
        Hotel_OrderModel order;
        order.HO_IN_DATE = c.in;
        order.HO_OUT_DATE = c.out;
        const ConfirmStay stay = confirmStayOf(order);
        EXPECT_EQ(stay.checkTimer, c.checkTimer);
        EXPECT_EQ(stay.leaveTimer, c.leaveTimer);
        EXPECT_EQ(stay.numberDay, c.nights);
        EXPECT_EQ(stay.in_Str, c.in_Str);
        EXPECT_EQ(stay.out_Str, c.out_Str);
    }
}

TEST(HotelConfirmStay, footerAndBreakdownTexts)
{
    EXPECT_EQ(nightsText(2), "共2晚");
    // The total is cut, not rounded: 1797.9 shows as 1797.
    EXPECT_EQ(totalText("1797.9"), "总金额¥ 1797");
    EXPECT_EQ(totalText(""), "总金额¥ 0");
    EXPECT_EQ(roomCountText("2间"), "X 2间");
}

} // namespace
