#include "app/AppDelegate.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "support/AppFixture.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "ui/AppRoutes.h"

#include <memory>

class OrderRoutesTest : public AppFixture
{};

// The order and approval lists open these pages with their inputs and callbacks.
TEST_F(OrderRoutesTest, makeThePagesWithTheirInputs)
{
    AppDelegate::installRoutes();
    const ui::AppRoutes &routes = ui::AppRoutes::shared();
    QString told;
    const auto tell = [&](const QString &text) { told = text; };

    std::unique_ptr<platform::ViewController> page(routes.flightOrderDetail("F1", [&] { told = "changed"; }));
    auto *detail = qobject_cast<approvalDetailsViewController *>(page.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderData(), "F1");
    detail->AirTickets_block()();
    EXPECT_EQ(told, "changed");

    page.reset(routes.flightPayment("F2", "易宝支付", tell));
    auto *pay = qobject_cast<OnlinePayViewController *>(page.get());
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->onlinePayOrderData(), "F2");
    EXPECT_EQ(pay->onlinePayType(), "易宝支付");
    pay->List_Block()("刷新");
    EXPECT_EQ(told, "刷新");

    page.reset(routes.flightApproval("F3", 1, tell));
    auto *approval = qobject_cast<AP_OrderDetailViewController *>(page.get());
    ASSERT_TRUE(approval);
    EXPECT_EQ(approval->approvalOrderData(), "F3");
    EXPECT_EQ(approval->seleSegment(), 1);

    page.reset(routes.hotelOrderDetail("G1", "审批详情", 0, tell));
    auto *hotel = qobject_cast<HotelControllerViewController *>(page.get());
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->Order_ID(), "G1");
    EXPECT_EQ(hotel->titleName(), "审批详情");
    EXPECT_EQ(hotel->isExamination(), 0);
    hotel->view();
    EXPECT_EQ(hotel->title(), "审批详情");

    page.reset(routes.trainOrderDetail("T1", tell));
    auto *train = qobject_cast<Train_OrderDetailViewController *>(page.get());
    ASSERT_TRUE(train);
    EXPECT_EQ(train->coodeStr(), "T1");
    page.reset(routes.trainPayment("T2", tell));
    auto *trainPay = qobject_cast<Train_OnlinePayViewController *>(page.get());
    ASSERT_TRUE(trainPay);
    EXPECT_EQ(trainPay->trainPayID(), "T2");
    trainPay->Train_Order_Block()("火车票");
    EXPECT_EQ(told, "火车票");
}
