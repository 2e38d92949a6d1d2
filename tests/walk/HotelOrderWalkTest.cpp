/*
 * Reads a hotel order from the orders tab and cancels it, and approves another from the approvals
 * tab, at two screen sizes. Both tests find their order by its id in the list, open the shared
 * detail page and act there; the alert's OK then triggers a new request, whose result is checked.
 * Each ends back on its tab, where the reloaded list must reflect the change. Both sizes use the
 * same orders, so each run depends on sample data that the run before has not altered.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "hotel/orders/DetailedCell.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/orders/Hotel_PassengerViewController.h"
#include "hotel/orders/PriceDay_View.h"
#include "orders/AP_ApprovalViewController.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "orders/ApprovalPanel.h"

#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// The hotel order detail walked from the orders and approvals tabs against
// the sample service, as scripts/run shows it.
class HotelOrderWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::fillOrderRoutes();
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
    }

    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    void grab(const QString &name)
    {
        // Writes nothing unless the variable is set. The width is part of the name, as in
        // hotel-order-detail-375.png, so the two sizes do not overwrite each other.
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("hotel-order-%1-%2.png").arg(name).arg(GetParam().width())));
    }

    // Gives the section of the order, or -1 when the list lacks it. hotelAt can be null for a
    // section, so it is tested before the id is read.
    static int hotelSection(const OrdersTabList &list, const QString &orderId)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.hotelAt(i) && list.hotelAt(i)->HO_GUID == orderId)
                return i;
        return -1;
    }
};

TEST_P(HotelOrderWalkTest, AnOrderIsReadAndCancelledFromTheOrdersTab)
{
    const QString orderId = "9B2D0000-5C1E-4A7F-8E3D-2F6A1B0C0000";
    auto *tab = new AP_OfferingHelpViewController;
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { show(tab); }));
    // Showing the tab loads one list and switching to selector 1 loads another; the hotel orders
    // are looked for in the second.
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tab->selectorAct(1); }));
    const int section = hotelSection(tab->list(), orderId);
    ASSERT_GE(section, 0);

    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { tapRow(tab->ticketTabelView(), {section, 0}); }));
    auto *detail = waitForTop<HotelControllerViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), "订单详情");
    // order() is a pointer and is checked before the fields below are read through it.
    ASSERT_TRUE(detail->rows().order());
    EXPECT_EQ(detail->rows().order()->HO_HOTEL_NAME, "北京国贸大酒店");
    grab("detail");

    // The guest, then the nights.
    ASSERT_TRUE(tapRow(detail->mainTableView(), {2, 0}));
    auto *guest = waitForTop<Hotel_PassengerViewController>();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->seleModel.HP_USER_NAME, "王伟");
    grab("guest");
    navigation->popViewControllerAnimated(false);
    auto *state = qobject_cast<DetailedCell *>(detail->mainTableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(state);
    tap(state->detailed);
    // priceView() is null while the nights are closed, so it serves as the sign for both opening
    // and closing.
    ASSERT_TRUE(waitUntil([&] { return detail->priceView() != nullptr; }));
    EXPECT_EQ(detail->priceView()->mainTableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(detail->priceView()->detailedPrice->text(), "¥ 358.50");
    grab("nights");
    tap(detail->priceView());
    ASSERT_TRUE(waitUntil([&] { return detail->priceView() == nullptr; }));

    ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] { tap(detail->cancel()); }));
    EXPECT_EQ(nextAlertTitle(), "取消订单成功！");
    // Pressing OK makes the page read the order again. Without this wait the state below would
    // still be the one from before the cancel.
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(detail->rows().order()->HO_STATES, "已取消");
    EXPECT_FALSE(detail->cancel()->isVisible());
    grab("cancelled");

    // Back on the tab the hotel list is asked again and the row says so.
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { navigation->popViewControllerAnimated(false); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == tab; }));
    // The section is searched again, as the reloaded list may hold the order in another place.
    const int again = hotelSection(tab->list(), orderId);
    ASSERT_GE(again, 0);
    EXPECT_EQ(tab->list().hotelAt(again)->HO_STATES, "已取消");
}

TEST_P(HotelOrderWalkTest, AnApproverAgreesToAHotelOrder)
{
    const QString orderId = "9B2D0010-5C1E-4A7F-8E3D-2F6A1B0C0010";
    auto *tab = new AP_ApprovalViewController;
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { show(tab); }));
    // The same operation answers twice, once for showing the tab and once for segment 1; the
    // second list is the one searched.
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { tap(tab->ApprovalSegment()->segment(1)); }));
    int section = -1;
    // section stays -1 if the order is not waiting for approval, which the check below catches.
    for (int i = 0; i < tab->hotelRecords().size(); ++i)
        if (tab->hotelRecords()[i].HO_GUID == orderId)
            section = i;
    ASSERT_GE(section, 0);

    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { tapRow(tab->RefreshView(), {section, 0}); }));
    auto *detail = waitForTop<HotelControllerViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), "审批详情");
    ASSERT_TRUE(detail->approTabBtn());
    EXPECT_EQ(detail->mainTableView()->numberOfSections(), 7);
    grab("approval");
    // Row 4 of the last section lies far down. The scroll is not animated and queued events are
    // run, so the picture shows the final position.
    detail->mainTableView()->scrollToRowAtIndexPath({6, 4}, platform::TableView::ScrollPosition::Bottom, false);
    QCoreApplication::processEvents();
    grab("approval-steps");

    ASSERT_TRUE(waitForReplies("Hotel_Check_Ops", [&] { tap(detail->approTabBtn()->submitRow); }));
    EXPECT_EQ(nextAlertMessage(), "审批成功");
    grab("approved");
    // The OK both returns to the tab and reloads its list; the rows are compared after the two
    // have finished.
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [] { platform::Alert::last()->press(0); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == tab; }));
    // An approved order must have left this list, whatever its place was.
    for (const Hotel_OrderListModel &row : tab->hotelRecords())
        EXPECT_NE(row.HO_GUID, orderId);
}

// Test names are w375 and w414; GoogleTest requires them to differ, so two sizes of equal width
// would clash.
INSTANTIATE_TEST_SUITE_P(Screens, HotelOrderWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const auto &info) { return QStringLiteral("w%1").arg(info.param.width()).toStdString(); });

} // namespace
