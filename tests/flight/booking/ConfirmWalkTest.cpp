/*
 * Walks one booking from the confirm page to a cancelled order against the sample service. It
 * first plants an earlier order sharing a traveller, then saves the order under test under the
 * code that SetUp puts in the preferences, where the page looks for it. After that, taps lead on:
 * confirming raises the similar-trip warning, accepting it submits, and the result page counts
 * down and cancels. The steps depend on one another, so their order must stay.
 */
#include "SampleFixture.h"

#include "flight/booking/AP_MakeSureOrderViewController.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/booking/BookingRequests.h"
#include "flight/booking/CountDownHeaderView.h"
#include "flight/booking/SimilarStroke.h"

#include "platform/Alert.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/TableView.h"

using namespace testing_support;

namespace {

// The same id gives the same record: "0017" makes PE_NO "11010119880017" in both orders, which
// lets the warning find the shared traveller.
QJsonObject traveller(const QString &name, const QString &id)
{
    return {{"PE_NAME", name},         {"PE_USER_ID", id},         {"PE_CLASS", "身份证"}, {"PE_NO", "1101011988" + id},
            {"PE_OID", "ORG-0061-03"}, {"PE_PHONE", "139000" + id}};
}

// The confirm page onwards, walked against the sample service's own data.
class ConfirmWalkTest : public SampleBookingTest
{
protected:
    void SetUp() override
    {
        SampleBookingTest::SetUp();
        // Must match the CODE saved in the test, since the page itself is handed none.
        platform::Preferences::standard().setString("CODE", "F-WALK");
    }
};

TEST_F(ConfirmWalkTest, savedOrderWarningSubmissionCountdownAndCancellation)
{
    // Booked a few minutes before: one of the travellers on the same flight.
    const auto call = [&](const QString &fun, const QJsonObject &params) {
        sample->reply("App", {{"Right_ID", "u"}, {"FunName", fun}, {"Params", params}}, origin());
    };
    call("Add_IBE_Data",
         {{"CODE", "F-WALK-EARLIER"},
          {"Sys_Passengers", QJsonArray{traveller("陈思远", "0017")}},
          {"Sys_Passengers_bx", QJsonArray{}},
          {"Is_Check", "0"}});
    call("Add_Order_Data", {{"CODE", "F-WALK-EARLIER"}, {"TYPE", "1"}});

    // What the fill-in page saved under the search code.
    bool saved = false;
    // The flag turns true just for a return value of "1", so a refused save fails at the wait
    // below.
    flightbooking::addOrder(
        {{"CODE", "F-WALK"},
         {"Sys_Passengers", QJsonArray{traveller("陈思远", "0017"), traveller("李晓梅", "0028")}},
         {"Sys_Passengers_bx", QJsonArray{}},
         {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_NAME", "陈思远"}, {"OL_PHONE", "13900000000"}}}},
         {"Is_Check", "1"},
         {"ORDER_PMTYPE", "公司支付"},
         {"ORDER_SUBPMTYPE", "网上支付"}},
        nullptr, [&](const net::Reply &reply) { saved = reply.retData() == "1"; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));

    auto *page = new AP_MakeSureOrderViewController;
    page->setIs_Show_BX(1);
    ASSERT_TRUE(waitForReplies("Get_Order_Data", [&] { show(page); }));
    ASSERT_TRUE(page->saved);
    EXPECT_EQ(page->saved->userArr.size(), 2);
    EXPECT_TRUE(page->_next->isEnabled());

    ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    ASSERT_TRUE(page->similarStroke);
    // 李晓梅 is missing because the earlier order held 陈思远 alone.
    EXPECT_EQ(page->similarStroke->mainArray(), QStringList{"北京—上海  ,2027-03-01 CA1501 08:00,乘机人：陈思远"});
    // One warning line of 60 plus a fixed 80 gives 140.
    EXPECT_EQ(page->similarStroke->height(), 1 * 60 + 80);

    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { tapNamed(window.get(), "确定"); }));
    auto *result = waitForTop<AP_MakeSureTheOrder>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(waitUntil([&] { return result->mainDataArray.size() > 0; }));
    EXPECT_EQ(result->title(), "6/6 预定成功");
    ASSERT_TRUE(result->countView);
    // Accepted a moment ago: a little under 45 minutes to pay.
    EXPECT_TRUE(result->countView->plainText().startsWith("请您在44分5")
                || result->countView->plainText().startsWith("请您在45分00"))
        << result->countView->plainText().toStdString();

    ASSERT_TRUE(tapNamed(result->mainTableView->cellForRowAtIndexPath({0, 0}), "取消订单"));
    EXPECT_EQ(nextAlertTitle(), "温馨提示:");
    ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(nextAlertTitle(), "取消成功！");
    // Closing the success alert fetches the list again, and the cancelled state is read from that
    // fresh list.
    ASSERT_TRUE(waitForReplies("Get_Order_List", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(result->mainDataArray.first().ORDER_STATES, "已取消");
}

} // namespace
