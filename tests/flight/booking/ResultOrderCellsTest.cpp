/*
 * Checks the rows of the booking result page, one kind for return trips and one for single legs,
 * and the actions of their buttons. The first tests feed orders straight into cells and compare
 * texts, visibility and positions for each state. The later ones load the page from a queued order
 * list, take a row from its table and tap it. An order's legs travel as one string, from which
 * both its route texts and the kind of its row follow.
 */
#include "BookingFixture.h"

#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/booking/AP_SuccessfulCell.h"
#include "flight/booking/ReturnTicketCell.h"
#include "flight/orders/OnlinePayViewController.h"

#include "platform/Alert.h"
#include "platform/TableView.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// A leg is a comma separated string: its number (1 out, 2 back), origin, destination, flight and
// departure. Legs are joined with a bar.
const QString kOneLeg = "1,北京,上海,CA1501,2027-03-01 08:00";
const QString kBackLeg = "2,上海,北京,CA1502,2027-03-05 18:00";
const QString kTwoLegs = kOneLeg + "|" + kBackLeg;

// Builds the order from the service's field names, so the tests go through the same record mapping
// as a reply. The three arguments without a default are those that decide which buttons a row
// shows.
AP_SccessfulModel anOrder(const QString &states, const QString &payment, const QString &sail,
                          const QString &paid = "未付款")
{
    return net::recordFrom<AP_SccessfulModel>(QJsonObject{{"ORDER_ID", "F-1"},
                                                          {"ORDER_STATES", states},
                                                          {"ORDER_SUBPMTYPE", payment},
                                                          {"ORDER_PAYSTATIS", paid},
                                                          {"ORDER_SAIL", sail},
                                                          {"ORDER_SHOULD_FEE", "1090"}});
}

class ResultOrderCellsTest : public BookingTest
{};

TEST_F(ResultOrderCellsTest, aReturnTripRowShowsBothRoutesAndTheButtonsItsStateAllows)
{
    struct Case
    {
        const char *name;
        AP_SccessfulModel order;
        bool pay;
        bool cancel;
        bool line2;
    };
    // Paying needs an order in state 原始 with online payment that is still unpaid; changing any one
    // of these removes the button. Cancelling stays possible until the ticket is issued. A
    // ticketed order has no buttons but keeps line_2, which goes only when the order is cancelled.
    const QList<Case> cases{
        {"waiting", anOrder("原始", "网上支付", kTwoLegs), true, true, true},
        {"monthly", anOrder("原始", "月结", kTwoLegs), false, true, true},
        {"paid", anOrder("原始", "网上支付", kTwoLegs, "已付款"), false, true, true},
        {"issuing", anOrder("出票中", "网上支付", kTwoLegs), false, true, true},
        {"ticketed", anOrder("已出票", "网上支付", kTwoLegs, "已付款"), false, false, true},
        {"cancelled", anOrder("已取消", "网上支付", kTwoLegs), false, false, false},
    };
    // One cell takes the cases in turn, as a reused table row would, so buttons left by an earlier
    // order must be hidden by the next.
    ReturnTicketCell cell;
    cell.resize(365, 200);
    for (const Case &c : cases) {
        cell.setModel(c.order);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cell.goCity->text(), "北京-上海");
        EXPECT_EQ(cell.toCity->text(), "上海-北京");
        EXPECT_EQ(cell.price->text(), "¥1090");
        EXPECT_EQ(cell.orderNumber->text(), "F-1");
        // isHidden tells whether the button itself was hidden. The cell is never shown here, so
        // isVisible would be false in any case.
        EXPECT_EQ(cell.payButton->isHidden(), !c.pay);
        EXPECT_EQ(cell.cancel->isHidden(), !c.cancel);
        EXPECT_EQ(cell.line_2->isHidden(), !c.line2);
        // Whichever button is the last one ends 15 pixels from the right edge, so the cancel
        // button moves over when there is no pay button. QRect::right() is one less than the true
        // edge, hence the + 1 below.
        const int rightEdge = cell.contentView()->width() - 15;
        if (c.pay || c.cancel) {
            EXPECT_EQ((c.pay ? cell.payButton : cell.cancel)->geometry().right() + 1, rightEdge);
        }
    }
    // Fewer legs than the row expects: the missing parts are empty.
    cell.setModel(anOrder("原始", "网上支付", "1,北京"));
    EXPECT_EQ(cell.goCity->text(), "北京-");
    // The only origin in the data closes the return route, and the missing destination leaves its
    // start empty.
    EXPECT_EQ(cell.toCity->text(), "-北京");
}

TEST_F(ResultOrderCellsTest, aOneLegRowNamesItsLegAndFollowsItsState)
{
    struct Case
    {
        const char *name;
        AP_SccessfulModel order;
        QString stateLine;
        bool pay;
        bool cancel;
        bool cancelInPayPlace;
    };
    // The state line shows the payment status for online orders, but the order's own state when it
    // is settled monthly or cancelled.
    const QList<Case> cases{
        {"waiting", anOrder("原始", "网上支付", kOneLeg), "未付款", true, true, false},
        {"monthly", anOrder("原始", "月结", kOneLeg), "原始", false, true, true},
        {"paid", anOrder("原始", "网上支付", kOneLeg, "已付款"), "已付款", false, true, true},
        {"cancelled", anOrder("已取消", "网上支付", kOneLeg), "已取消", false, false, false},
    };
    AP_SuccessfulCell cell;
    cell.resize(365, 170);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cell.setModel(c.order);
        // Called after setModel, so that the state belongs to the order just set.
        cell.showState();
        EXPECT_EQ(cell.go->text(), "去        程:");
        EXPECT_EQ(cell.goToCity->text(), "北京——上海");
        EXPECT_EQ(cell.headerTypeLabel->text(), c.stateLine);
        EXPECT_EQ(cell.payBtn->isHidden(), !c.pay);
        EXPECT_EQ(cell.button->isHidden(), !c.cancel);
        // The pay button's place starts at 375 - 105 = 270. The cancelled case checks this for a
        // hidden button too: it must not be at 270, although the paid case before it put it there.
        EXPECT_EQ(cell.button->geometry().left() == 375 - 105, c.cancelInPayPlace);
        // The name is compared through std::string because == on two char pointers would compare
        // addresses.
        EXPECT_EQ(cell.footerView->isHidden(), c.name == std::string("cancelled"));
    }
    // The leading 2 of the leg, not its position in the string, selects the return caption.
    cell.setModel(anOrder("原始", "网上支付", kBackLeg));
    EXPECT_EQ(cell.go->text(), "返        程:");
}

TEST_F(ResultOrderCellsTest, theCancelButtonInThePayButtonsPlaceIsShorter)
{
    AP_SuccessfulCell cell;
    cell.resize(365, 170);
    cell.setModel(anOrder("原始", "网上支付", kOneLeg));
    cell.showState();
    // Positions count from a width of 375 even though the cell is 365 wide. Pay starts at 270 and
    // cancel at 180, both 80 wide, which leaves a gap of 10.
    EXPECT_EQ(cell.payBtn->geometry(), QRect(375 - 105, 170 - 36, 80, 31));
    EXPECT_EQ(cell.button->geometry(), QRect(375 - 195, 170 - 36, 80, 31));
    cell.setModel(anOrder("原始", "月结", kOneLeg));
    cell.showState();
    // The same cell now has no pay button: cancel takes the place at 270 and its height drops from
    // 31 to 26.
    EXPECT_EQ(cell.button->geometry(), QRect(375 - 105, 170 - 36, 80, 26));
}

TEST_F(ResultOrderCellsTest, eachResultRowIsOfItsOwnOrdersKind)
{
    service().queue("App", "Get_Order_List",
                    ret(QJsonObject{{"Sys_Order",
                                     QJsonArray{net::dictionaryFrom(anOrder("原始", "网上支付", kTwoLegs)),
                                                net::dictionaryFrom(anOrder("原始", "网上支付", kOneLeg))}}}));
    auto *page = new AP_MakeSureTheOrder;
    // Set before the page is shown, because showing it sends the list request.
    page->code = "R-77";
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
    // Each order is a section with its row at 0. qobject_cast gives null for the other kind of
    // cell, so these checks tell the two apart.
    EXPECT_NE(qobject_cast<ReturnTicketCell *>(page->mainTableView->cellForRowAtIndexPath({0, 0})), nullptr);
    EXPECT_NE(qobject_cast<AP_SuccessfulCell *>(page->mainTableView->cellForRowAtIndexPath({1, 0})), nullptr);
}

// Loads a page with one unpaid return order, for which both buttons are shown.
class ResultRowActionsTest : public ResultOrderCellsTest
{
protected:
    AP_MakeSureTheOrder *page = nullptr;
    ReturnTicketCell *row = nullptr;

    void SetUp() override
    {
        ResultOrderCellsTest::SetUp();
        service().queue(
            "App", "Get_Order_List",
            ret(QJsonObject{{"Sys_Order", QJsonArray{net::dictionaryFrom(anOrder("原始", "网上支付", kTwoLegs))}}}));
        page = new AP_MakeSureTheOrder;
        page->code = "R-77";
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // page and row without checking them.
        ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
        row = qobject_cast<ReturnTicketCell *>(page->mainTableView->cellForRowAtIndexPath({0, 0}));
        ASSERT_NE(row, nullptr);
    }

    // Looks the row up again, since a reload may put another cell in the place of the one kept in
    // row.
    ReturnTicketCell *currentRow() const
    {
        return qobject_cast<ReturnTicketCell *>(page->mainTableView->cellForRowAtIndexPath({0, 0}));
    }
};

TEST_F(ResultRowActionsTest, thePayButtonOpensThePaymentOfItsOrder)
{
    ASSERT_TRUE(tapNamed(row, "立即支付"));
    auto *pay = waitForTop<OnlinePayViewController>();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->onlinePayOrderData(), "F-1");
}

TEST_F(ResultRowActionsTest, theCancelButtonWaitsForTheAnswerAndComesBackAfterNoOrAFailure)
{
    ASSERT_TRUE(tapNamed(row, "取消订单"));
    // Disabled while the question is still open, so a second tap cannot raise another one.
    EXPECT_FALSE(row->cancel->isEnabled());
    EXPECT_EQ(nextAlertTitle(), "温馨提示:");
    platform::Alert::last()->press(1); // "取消"
    ASSERT_TRUE(waitUntil([&] { return currentRow() && currentRow()->cancel->isEnabled(); }));

    ASSERT_TRUE(tapNamed(currentRow(), "取消订单"));
    EXPECT_EQ(nextAlertTitle(), "温馨提示:");
    // The 2 in the reply makes the cancellation fail even though it carries data.
    service().queue("App", "Set_Cannel_Order", ret(QJsonObject{{"DATA", "1"}}, "2"));
    // The press is made inside the wait because confirming is what sends the request.
    ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(service().last("Set_Cannel_Order")->params(), (QJsonObject{{"Order_ID", "F-1"}}));
    EXPECT_EQ(nextAlertTitle(), "取消失败！");
    // After a failure the button has to work again, or the order could not be cancelled without
    // reopening the page.
    ASSERT_TRUE(waitUntil([&] { return currentRow() && currentRow()->cancel->isEnabled(); }));
}

} // namespace
