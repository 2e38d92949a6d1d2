/*
 * Books one hotel from its detail page through the fill-in, confirm and submitted pages, then
 * cancels it and leaves for the order list. SetUp caches a search and selects the hotel under the
 * code that comes back; the test is then one long chain in which taps lead from page to page.
 * waitForReplies takes the action that sends a request and names the operation to wait for, and
 * waitForTop hands over the page that results. The steps share one navigation stack and one order,
 * so they cannot be reordered or run on their own.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "hotel/booking/DetailsOfChargesView.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/booking/HotelFillInController.h"
#include "hotel/booking/HotelHeaderView.h"
#include "hotel/booking/RoomPriceCell.h"
#include "hotel/booking/footPriceBtn.h"
#include "hotel/orders/HotelConfirmOrderController.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/orders/OrderCompletion.h"
#include "hotel/orders/OrderCompletionCell.h"
#include "hotel/orders/OrderCompletionFooterView.h"
#include "hotel/search/HotelRequests.h"

#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/OrderCompletionHeaderView.h"
#include "ui/OrderFinishedNotification.h"
#include "ui/paymentView.h"

#include <QLabel>

using namespace testing_support;

namespace {

// A hotel booked from its detail page to the submitted page, then cancelled,
// against the sample service as scripts/run shows it.
class HotelConfirmWalkTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::installRoutes();
        platform::Preferences::standard().setInteger("G_OR_S", 1);
        ASSERT_TRUE(waitForReplies("Add_Hotel_Query_Cache", [&] {
            // Two nights, 8 to 10 January; the detail input in the test repeats these dates.
            hotel::addQueryCache({{"CITYCODE", "110100"}, {"S_DATE", "2027-01-08"}, {"E_DATE", "2027-01-10"}}, nullptr,
                                 [this](const net::Reply &reply) { code = hotel::readQueryCache(reply).data; });
        }));
        // The reply's callback fills in the code, so it can be stored only after the wait above
        // has succeeded.
        platform::Preferences::standard().setString("ChiHotelCOOD", code);
        // Selecting needs the code from the first reply. The empty callback is enough, as the test
        // needs the reply to arrive and not what it holds.
        ASSERT_TRUE(waitForReplies(
            "Select_Hotel", [&] { hotel::selectHotel(code, "HG0001", "1", nullptr, [](const net::Reply &) {}); }));
    }

    // Ties the requests to the cached search; empty until the reply in SetUp is read.
    QString code;
};

TEST_F(HotelConfirmWalkTest, ABookingIsConfirmedSubmittedAndCancelled)
{
    show(new platform::ViewController); // the home page the booking started from
    ui::HotelDetailInput input;
    input.type = 1;
    input.NAME = "北京建国饭店";
    input.GUID = "HG0001";
    input.startDate = "2027-01-08";
    input.endDate = "2027-01-10";
    auto *detail = qobject_cast<HotelDetailsController *>(ui::AppRoutes::shared().makeHotelDetail(input));
    ASSERT_TRUE(waitForReplies("Get_Hotel_And_Room_Data", [&] { push(detail); }));
    // The section's header is tapped before row {2, 0} is asked for; keep that order, since the
    // plan is read from the row.
    tap(qobject_cast<HotelHeaderView *>(
            detail->view()->findChild<platform::TableView *>("hotelDetailTable")->headerViewForSection(2))
            ->title);
    auto *plan = qobject_cast<RoomCell *>(
        detail->view()->findChild<platform::TableView *>("hotelDetailTable")->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(plan);
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { tap(plan->booking); }));
    auto *fillIn = waitForTop<HotelFillInController>();
    ASSERT_TRUE(fillIn);
    // 18:00 on the arrival sheet.
    ASSERT_TRUE(tapNamed(fillIn->view(), "最晚到店(必选)"));
    paymentView *arrival = nullptr;
    // The window may hold sheets that are not showing, so the search goes by visibility instead of
    // taking the first child found.
    for (auto *sheet : window->findChildren<paymentView *>())
        if (sheet->isVisible())
            arrival = sheet;
    ASSERT_TRUE(arrival);
    // indexOf gives -1 when the hour is missing, and the check below stops the test before that
    // could be used as a row. The position in dataSource is also the row in the sheet's table.
    const int evening = int(arrival->dataSource().indexOf("18:00"));
    ASSERT_GE(evening, 0);
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { ASSERT_TRUE(tapRow(arrival->dataTableView(), {0, evening})); }));

    // "下一步" caches the order and the confirm page reads it back.
    ASSERT_TRUE(waitForReplies("Get_Cache_Data", [&] { ASSERT_TRUE(tapNamed(fillIn->view(), "下一步")); }));
    auto *confirm = waitForTop<HotelConfirmOrderController>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->title(), "确认订单");
    auto *header = confirm->view()->findChild<FillHeaderView *>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->hotelName->text(), "北京建国饭店");
    EXPECT_FALSE(header->numberDay->text().isEmpty());
    auto *total = partReadAs<footPriceBtn>(confirm->view(), "总金额");
    ASSERT_TRUE(total);
    // Only the start of the text is checked, not the amount. This page writes no space before the
    // ¥, unlike the fill-in page's "总金额 ¥ ".
    EXPECT_TRUE(total->price->text().startsWith("总金额¥ "));
    auto *table = partReadAs<platform::TableView>(confirm->view(), "确认订单表");
    ASSERT_TRUE(table);
    EXPECT_GT(table->numberOfRowsInSection(1), 0) << "the guests";

    // The breakdown opens and closes.
    ASSERT_TRUE(tapNamed(confirm->view(), "总金额"));
    // Looked up after the first tap, and the same pointer is read again after the second: closing
    // must leave the view alive and just turn isOpen() false.
    auto *breakdown = confirm->view()->findChild<DetailsOfChargesView *>();
    ASSERT_TRUE(breakdown);
    EXPECT_TRUE(breakdown->isOpen());
    EXPECT_GT(breakdown->mainTableView->numberOfRowsInSection(0), 0);
    ASSERT_TRUE(tapNamed(confirm->view(), "总金额"));
    EXPECT_FALSE(breakdown->isOpen());

    // "提交订单" makes the order; the submitted page reads it back.
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { ASSERT_TRUE(tapNamed(confirm->view(), "提交订单")); }));
    auto *done = waitForTop<OrderCompletion>();
    ASSERT_TRUE(done);
    auto *row = qobject_cast<OrderCompletionCell *>(done->mainTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->hotelName->text(), "北京建国饭店");
    EXPECT_TRUE(row->numberDayRoom->text().startsWith("(共"));

    // The order's detail, and back.
    ASSERT_TRUE(tapRow(done->mainTableView, {0, 0}));
    auto *orderDetail = waitForTop<HotelControllerViewController>();
    ASSERT_TRUE(orderDetail);
    // Both pages must speak of the same order: the number kept by the submitted page is the one
    // its detail was opened with.
    EXPECT_EQ(orderDetail->Order_ID(), done->ordNumber);
    // Going back makes the submitted page ask for the order again. That reply is awaited here so
    // that it cannot arrive in the middle of the cancel.
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { navigation->popViewControllerAnimated(false); }));

    // The cancel, confirmed on its OK.
    ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] { tap(done->footer->orderDetails); }));
    EXPECT_EQ(nextAlertTitle(), "取消订单成功！");
    platform::Alert::last()->press(0);
    EXPECT_EQ(done->tableHeaderView->headerTitle->text(), "您的订单已取消");
    EXPECT_FALSE(done->footer->orderDetails->isEnabled());

    // "订单列表" asks for the hotel list and leaves the booking.
    int asked = 0;
    QObject observer;
    // Registered before the tap, because the segment is compared straight after it with no wait:
    // the notification has to be delivered while the tap is handled.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kOrderFinishedNotification,
        [&](const platform::Notification &note) { asked = ui::askedOrderSegment(note); });
    tap(done->footer->myOrder);
    EXPECT_EQ(asked, ui::HotelOrders);
    // One page left means the home page shown at the start, with the whole booking taken off the
    // stack.
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

} // namespace
