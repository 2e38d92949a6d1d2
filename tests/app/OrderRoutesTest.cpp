/*
 * Checks that the installed routes build the right page class and hand it their inputs and
 * callbacks. Each test installs the routes first, asks the shared route table for a page, casts
 * the general view controller to the expected class and reads the inputs back. The first test
 * walks through the flight, hotel and train order pages; the second compares the two hotel confirm
 * pages.
 */
#include "app/AppDelegate.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "hotel/orders/Get_ConfirmOrder.h"
#include "hotel/orders/HotelConfirmOrderController.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "support/AppFixture.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "ui/AppRoutes.h"

#include <QJsonObject>

#include <memory>

class OrderRoutesTest : public AppFixture
{};

// The order and approval lists open these pages with their inputs and callbacks.
TEST_F(OrderRoutesTest, makeThePagesWithTheirInputs)
{
    AppDelegate::installRoutes();
    const ui::AppRoutes &routes = ui::AppRoutes::shared();
    // The callbacks all write to this one variable, so each check has to follow directly on the
    // call it is about.
    QString told;
    const auto tell = [&](const QString &text) { told = text; };

    // This callback takes no text, so the lambda supplies the word itself. The pointer owns the
    // page, and each later reset destroys the one before, so a cast pointer such as detail is good
    // only until the next reset.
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
    // Invoking the callback the page stored shows that it is the one passed in: the word given
    // here has to arrive in told.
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
    // titleName is the stored input, while title is read after the view has been requested; both
    // have to carry the same text.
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

// The fill-in pages hand their confirm page what they hold; the kind picks the page.
TEST_F(OrderRoutesTest, makeTheHotelConfirmPageOfEachKind)
{
    AppDelegate::installRoutes();
    // One input serves both pages. The flag agreement keeps its default for the first and is set
    // to true for the second, which also gets a list of days.
    ui::HotelConfirmInput input;
    input.X = "113.3";
    input.Y = "23.1";
    input.NAME = "广州花园酒店";
    input.GUID = "H1";
    input.isVerificationDB = "需担保";
    input.tel = "13800138000";
    input.G_OR_S = 1;
    input.Is_Check = 1;
    input.dayPriceDataArr = QJsonArray{QJsonObject{{"RatePlan_Price", "299.5"}}};
    std::unique_ptr<platform::ViewController> page(ui::AppRoutes::shared().makeHotelConfirm(input));
    auto *ordinary = qobject_cast<HotelConfirmOrderController *>(page.get());
    ASSERT_TRUE(ordinary);
    // The cast above would also succeed for a derived class, so this one rules out that the
    // agreement page was made.
    EXPECT_FALSE(qobject_cast<Get_ConfirmOrder *>(page.get()));
    // The six values all differ, so two fields swapped on the way would show.
    EXPECT_EQ(QStringList({ordinary->X, ordinary->Y, ordinary->NAME, ordinary->GUID, ordinary->isVerificationDB,
                           ordinary->tel}),
              QStringList({"113.3", "23.1", "广州花园酒店", "H1", "需担保", "13800138000"}));
    EXPECT_EQ(ordinary->G_OR_S, 1);
    EXPECT_EQ(ordinary->Is_Check, 1);
    EXPECT_EQ(ordinary->dayPriceDataArr, input.dayPriceDataArr);

    input.agreement = true;
    // The days go in as JSON objects and are read back from the page as records with named
    // members.
    input.daysListArray = QJsonArray{QJsonObject{{"HR_DATE", "2027-01-02 00:00:00"}, {"HR_AMOUNT", "260"}}};
    page.reset(ui::AppRoutes::shared().makeHotelConfirm(input));
    auto *agreement = qobject_cast<Get_ConfirmOrder *>(page.get());
    ASSERT_TRUE(agreement);
    // An assertion rather than an expectation, because first() needs a list that is not empty.
    ASSERT_EQ(agreement->daysListArray.size(), 1);
    EXPECT_EQ(agreement->daysListArray.first().HR_AMOUNT, "260");
    agreement->view();
    EXPECT_EQ(agreement->title(), "确认订单");
}
