/*
 * These tests take flight orders through booking, payment, cancellation, approval, refund and
 * rebooking, and check after each step that the page below has caught up. An order comes either
 * from the sample data or from book, which asks the sample service directly. The pages are then
 * driven by taps, and an action that sends a request is put inside waitForReplies so that the
 * checks see its answer. For payment no browser is needed: payOn fetches the payment page,
 * confirms it and hands the redirect address to the web view's handler. A second fixture adds the
 * order routes, so that rows of the tab lists open their pages.
 */
#include "support/DeviceTimeZone.h"
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "flight/booking/FormRows.h"

#include "SampleService.h"

#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/booking/AP_MakeSureOrderViewController.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/booking/CountDownHeaderView.h"
#include "flight/booking/FillInSetup.h"
#include "flight/booking/SimilarStroke.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/ChangeOrderViewController.h"
#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/UpPassengersViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "flight/orders/changeHeaderBtn.h"
#include "flight/orders/changePathTableViewCell.h"
#include "flight/orders/orderStatsModel.h"
#include "flight/orders/refundOrderViewController.h"
#include "flight/orders/refundPathTableViewCell.h"
#include "flight/orders/reschedulingTableViewCell.h"
#include "orders/AP_ApprovalViewController.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "orders/AP_WaitPayOrderViewController.h"

#include "app/AP_HomePageViewController.h"
#include "app/AppDelegate.h"
#include "pickers/CalendarDayCell.h"
#include "pickers/CalendarHomeViewController.h"

#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/CollectionView.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/WebView.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrl>

#include <memory>

using namespace testing_support;

namespace {

// Sent as Right_ID with each direct call to the service, so the orders booked here belong to this
// user.
const QString kUserId = QStringLiteral("6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13");

// The flight order pages walked against the sample service, as scripts/run
// shows them.
class OrderWalkTest : public SampleServiceScreenTest
{
protected:
    void TearDown() override
    {
        // One test fixes the clock. Resetting it here undoes that even when the test stops at a
        // failed assertion.
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }

    // Asks the sample service without going through a page or waiting for the network. If RET is
    // missing or is not an object the result is an empty one, and values read from it are empty
    // too.
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return sample->reply("App", {{"Right_ID", kUserId}, {"FunName", fun}, {"Params", params}}, origin())
            .value("RET")
            .toObject();
    }

    // An order booked the way the confirm page books it; the result page's code.
    QString book(const QString &searchCode)
    {
        // The id 0017 ties the parts of the booking together: the entry in Sys_Passengers_bx
        // refers to this traveller by it.
        const QJsonObject traveller{{"PE_NAME", "陈思远"},  {"PE_USER_ID", "0017"},
                                    {"PE_CLASS", "身份证"}, {"PE_NO", "110101198805120017"},
                                    {"PE_OID", ""},         {"PE_PHONE", "13900000017"}};
        // The booking's contents are saved under CODE first, and the second call turns what was
        // saved under that code into an order, so the two must keep this order and share the code.
        // The first answer is not looked at.
        call("Add_IBE_Data",
             {{"CODE", searchCode},
              {"Sys_Passengers", QJsonArray{traveller}},
              {"Sys_Passengers_bx",
               QJsonArray{QJsonObject{{"KEY", "CA1501"}, {"MONEYO", "30"}, {"NUMBER", "1"}, {"USER_ID", "0017"}}}},
              {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_NAME", "陈思远"}, {"OL_PHONE", "13900000017"}}}},
              {"Is_Check", "0"},
              {"ORDER_PMTYPE", "公司支付"},
              {"ORDER_SUBPMTYPE", "网上支付"}});
        // Anything missing on the way to RetContent gives an empty string, which is why the
        // callers test the code for being empty before they go on.
        return call("Add_Order_Data", {{"CODE", searchCode}, {"TYPE", "1"}})
            .value("Sys_Ret")
            .toObject()
            .value("RetContent")
            .toString();
    }

    // The parts of an answer that the payment steps look at. A status of 0 means that no answer
    // came.
    struct Http
    {
        int status = 0;
        QByteArray location;
        QByteArray body;
    };
    // Sends one request and waits for it with the event loop running. It returns a value, so a
    // timeout cannot use a fatal assertion: it records a failure and returns status 0, which then
    // fails the caller's check of the status as well.
    Http fetch(const QUrl &url, bool post = false)
    {
        QNetworkRequest request(url);
        // Redirects are not followed, because the callers need to see the 303 and its Location for
        // themselves.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // The network manager leaves finished replies to the caller, so the pointer deletes this
        // one on each way out. Headers and body are copied before that.
        std::unique_ptr<QNetworkReply> reply(post ? network.post(request, QByteArray()) : network.get(request));
        if (!waitUntil([&] { return reply->isFinished(); })) {
            ADD_FAILURE() << "no answer from the sample service";
            return {};
        }
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Location"),
                reply->readAll()};
    }

    // "立即支付" on a detail page, "支付" on the sample page, back on the detail.
    void payOn(approvalDetailsViewController *detail, QPushButton *button = nullptr)
    {
        // Without a button the detail's own one is looked up by its label. The rebooking test
        // passes the button of the fee row instead.
        if (!button)
            button = partReadAs<QPushButton>(detail->view(), "立即支付");
        // A fatal assertion in this helper returns to the test but does not end it, so the tests
        // check the paid state again afterwards.
        ASSERT_TRUE(button);
        tap(button);
        auto *pay = waitForTop<OnlinePayViewController>();
        ASSERT_TRUE(pay);
        // The payment address is empty when the page opens and is filled in later, so it is waited
        // for before it is fetched.
        ASSERT_TRUE(waitUntil([&] { return !pay->onelineStr().isEmpty(); }));
        const QUrl page(pay->onelineStr());
        const Http shown = fetch(page);
        ASSERT_EQ(shown.status, 200);
        EXPECT_TRUE(QString::fromUtf8(shown.body).contains("支付"));
        // Only the path changes. The server and any query of the payment address are kept, so the
        // confirmation is for the same payment.
        QUrl confirm(page);
        confirm.setPath("/pay/confirm");
        const Http paid = fetch(confirm, true);
        ASSERT_EQ(paid.status, 303);
        // The web view is sent on to the callback address: the page closes and the detail reloads.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] {
            // False means that the web view is not to load this address: the page recognises it as
            // the end of the payment and acts on it instead.
            EXPECT_FALSE(pay->OnelineWebView()->navigationRequested(QUrl(QString::fromUtf8(paid.location))));
        }));
        ASSERT_TRUE(waitUntil([&] { return topPage() == detail; }));
    }

    // Used by fetch alone, for the requests a browser would make.
    QNetworkAccessManager network;
};

// The longest way round: booked, listed on the result page, paid on the detail, then back to a
// result page that has to ask again to know of it.
TEST_F(OrderWalkTest, aBookedOrderGoesFromTheResultPageToItsDetailAndIsPaidThere)
{
    const QString code = book("S-WALK-1");
    ASSERT_FALSE(code.isEmpty());
    auto *result = new AP_MakeSureTheOrder;
    result->code = code;
    result->type = "1";
    result->number = 1;
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(result); }));
    EXPECT_EQ(result->title(), "6/6 预定成功");
    ASSERT_EQ(result->mainDataArray.size(), 1);
    // Kept as a copy, because the array is filled anew when the list is asked again.
    const QString orderId = result->mainDataArray.first().ORDER_ID;

    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(result->mainTableView, {0, 0}); }));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderData(), orderId);
    ASSERT_TRUE(detail->StatusModel());
    EXPECT_EQ(detail->StatusModel()->ORDER_STATES, "原始");
    EXPECT_TRUE(detail->isCountdown());
    // An unpaid order has 45 minutes, which is 2700 seconds, so this allows 100 seconds for the
    // steps up to here.
    EXPECT_GT(detail->remainingTimer(), 2600);
    EXPECT_EQ(detail->orderDetailsModeArr().size(), 1);

    payOn(detail);
    EXPECT_EQ(detail->StatusModel()->ORDER_PAYSTATIS, "已付款");
    // Once paid, the button and the countdown both have to be gone after the reload, not just the
    // status changed.
    EXPECT_FALSE(partReadAs<QPushButton>(detail->view(), "立即支付"));
    EXPECT_FALSE(detail->isCountdown());

    // Back on the result page the list is asked again and shows the payment.
    EXPECT_TRUE(waitForReplies("Get_Order_List", [&] { EXPECT_TRUE(tapNamed(window.get(), "返回")); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == result; }));
    ASSERT_EQ(result->mainDataArray.size(), 1);
    EXPECT_EQ(result->mainDataArray.first().ORDER_PAYSTATIS, "已付款");
}

// Paid from the result page's own row: the page follows the order.
TEST_F(OrderWalkTest, anOrderPaidFromTheResultPageShowsPaidThere)
{
    const QString code = book("S-WALK-PAY");
    ASSERT_FALSE(code.isEmpty());
    auto *result = new AP_MakeSureTheOrder;
    result->code = code;
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(result); }));
    ASSERT_EQ(result->mainDataArray.size(), 1);
    // An unpaid order has the countdown running on the result page as well. It is checked now so
    // that its end can be checked after the payment.
    ASSERT_TRUE(result->countView && result->countView->isRunning());
    // The table may hold buttons that are not shown, so visibility is asked relative to the table
    // and a hidden one with the same text is not taken.
    QPushButton *pay = nullptr;
    for (QPushButton *button : result->mainTableView->findChildren<QPushButton *>())
        if (button->isVisibleTo(result->mainTableView) && button->text() == "立即支付")
            pay = button;
    ASSERT_TRUE(pay);

    // The same steps as in payOn, written out because this payment returns to the result page and
    // reloads the list, where payOn waits for a detail.
    tap(pay);
    auto *page = waitForTop<OnlinePayViewController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return !page->onelineStr().isEmpty(); }));
    QUrl confirm(page->onelineStr());
    confirm.setPath("/pay/confirm");
    const Http paid = fetch(confirm, true);
    ASSERT_EQ(paid.status, 303);
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] {
        EXPECT_FALSE(page->OnelineWebView()->navigationRequested(QUrl(QString::fromUtf8(paid.location))));
    }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == result; }));
    EXPECT_EQ(result->mainDataArray.first().ORDER_PAYSTATIS, "已付款");
    // The countdown may have been removed or just hidden, and either will do.
    EXPECT_TRUE(!result->countView || result->countView->isHidden());
    // No shown button may still offer payment, so each one in the table is looked at.
    for (QPushButton *button : result->mainTableView->findChildren<QPushButton *>())
        EXPECT_FALSE(button->isVisibleTo(result->mainTableView) && button->text() == "立即支付");
}

// "订单列表" of a booking: the orders tab shows the new order first.
TEST_F(OrderWalkTest, theOrderListAfterABookingShowsTheNewOrder)
{
    // On Beijing's days, as scripts/run runs the app: the list's order dates take in the order taken now.
    const DeviceTimeZone beijing("Asia/Shanghai");
    // The test builds its own tabs, since the button under test leaves the home stack and selects
    // another tab.
    auto *home = new AP_HomePageViewController;
    auto *orders = new AP_OfferingHelpViewController;
    auto *homeStack = new platform::NavigationController(home);
    auto *tabs = new platform::TabBarController;
    // The middle tab is an empty page. It is there so that the orders stand at index 2.
    tabs->setViewControllers({homeStack, new platform::NavigationController(new platform::ViewController),
                              new platform::NavigationController(orders)});
    // The tabs' titles, as the app gives them.
    for (int i = 0; i < 3; ++i)
        tabs->viewControllers()[i]->tabBarItem().setTitle(QStringList{"首页", "审批", "订单"}[i]);
    window->setRootViewController(tabs);
    // The orders as they were before the booking.
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { tabs->setSelectedIndex(2); }));
    // The total is taken from a list loaded before the booking, so the new order can show only if
    // the tab asks again.
    const int before = orders->list().total();
    // Back on the first tab, so that the later change to index 2 is the button's doing.
    tabs->setSelectedIndex(0);

    const QString code = book("S-WALK-LIST");
    ASSERT_FALSE(code.isEmpty());
    auto *result = new AP_MakeSureTheOrder;
    result->code = code;
    // The result page goes onto the home tab's stack, not the fixture's own, as it has to sit
    // inside the tabs.
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { homeStack->pushViewController(result, false); }));
    // With an empty list this gives a default record with an empty id, which the next assertion
    // catches.
    const QString orderId = result->mainDataArray.value(0).ORDER_ID;
    ASSERT_FALSE(orderId.isEmpty());

    // One tap has to do two things: select the orders tab and load its list again.
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { tapNamed(window.get(), "订单列表"); }));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    ASSERT_TRUE(orders->list().flightAt(0));
    EXPECT_EQ(orders->list().flightAt(0)->ORDER_ID, orderId);
    // Exactly one more than before, in the list and in the tab's title. With 12 orders before, the
    // title would read 订单(13).
    EXPECT_EQ(orders->list().total(), before + 1);
    EXPECT_EQ(orders->title(), QString("订单(%1)").arg(before + 1));
}

TEST_F(OrderWalkTest, fillInConfirmWarningResultAndTheOrdersDetailCancelledThere)
{
    // The same flight booked for the same traveller a few minutes before.
    const QString earlier = book("S-SAMPLE-EARLIER");
    ASSERT_FALSE(earlier.isEmpty());
    // The fill-in page is not handed a code. It is left in the preferences, so it has to be there
    // before the page is made.
    platform::Preferences::standard().setString("CODE", "S-SAMPLE");
    platform::Preferences::standard().setString("publiLabel", "0");
    auto *fillIn = new AP_FillInTheOrderTableViewController;
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] { show(fillIn); }));
    booking::OrderForm *form = fillIn->setup()->form();
    // The reasons are put straight into the form's data by row type, without opening the rows' own
    // editors.
    for (const QString type : {"5", "6", "7", "8"})
        form_rows::put(*form, type, 0, "紧急公务");
    form_rows::put(*form, "9", 0, "SQ2027");
    EXPECT_TRUE(form->has(booking::Kind::LowestFareReason)) << "the sample traveller is asked for a reason";
    // The table does not take part in the changes above, so it is reloaded to show them before
    // going on.
    fillIn->reloadTable();
    // If the form is refused there is no such request, and the text of the alert is printed to say
    // why.
    ASSERT_TRUE(waitForReplies("Get_Order_Data", [&] { tapNamed(window.get(), "下一步"); }))
        << alertText().toStdString();
    auto *confirm = waitForTop<AP_MakeSureOrderViewController>();
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->saved);

    // The first confirmation only checks for similar trips. The order booked at the start matches
    // this flight and traveller, so a warning comes up instead of the result page.
    ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    ASSERT_TRUE(confirm->similarStroke);
    EXPECT_EQ(confirm->similarStroke->mainArray(), QStringList{"北京—上海  ,2027-03-01 CA1501 08:00,乘机人：陈思远"});
    // Confirming the warning books the order after all, and the result page then loads its list.
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { tapNamed(window.get(), "确定"); }));
    auto *result = waitForTop<AP_MakeSureTheOrder>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->title(), "6/6 预定成功");
    ASSERT_EQ(result->mainDataArray.size(), 1);
    ASSERT_TRUE(result->countView);
    // The countdown starts at 45 minutes. The two beginnings cover 45分00 and 44分50 to 44分59, so
    // about ten seconds may pass before this check.
    EXPECT_TRUE(result->countView->plainText().startsWith("请您在44分5")
                || result->countView->plainText().startsWith("请您在45分00"))
        << result->countView->plainText().toStdString();

    // The order's detail, cancelled there; the result page shows it cancelled.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(result->mainTableView, {0, 0}); }));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->StatusModel());
    EXPECT_EQ(detail->StatusModel()->ORDER_ID, result->mainDataArray.first().ORDER_ID);
    EXPECT_TRUE(detail->isCountdown());
    ASSERT_TRUE(partReadAs<QPushButton>(detail->view(), "取消订单"));
    tap(partReadAs<QPushButton>(detail->view(), "取消订单"));
    // Button 1 of the question goes ahead with the cancellation. Button 0 of the message that
    // follows closes it, and that is what makes the detail load again.
    ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [&] { platform::Alert::last()->press(1); }));
    EXPECT_EQ(nextAlertMessage(), "订单取消成功");
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(detail->StatusModel()->ORDER_STATES, "已取消");
    // Going back must make the result page ask again, or it would still show the order as it was
    // before the cancellation.
    EXPECT_TRUE(waitForReplies("Get_Order_List", [&] { EXPECT_TRUE(tapNamed(window.get(), "返回")); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == result; }));
    EXPECT_EQ(result->mainDataArray.first().ORDER_STATES, "已取消");
}

TEST_F(OrderWalkTest, aSampleOrderAwaitingPaymentIsPaidOrCancelledOnItsDetail)
{
    // Two unpaid orders of the sample data, one for each way out: the first is paid and the second
    // cancelled.
    for (const QString &orderId : {QStringLiteral("F201612090001"), QStringLiteral("F201612060002")}) {
        auto *detail = new approvalDetailsViewController;
        detail->setOrderData(orderId);
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
        ASSERT_TRUE(detail->StatusModel());
        EXPECT_EQ(detail->StatusModel()->ORDER_PAYSTATIS, "未付款");
        EXPECT_TRUE(detail->isCountdown()) << orderId.toStdString();
        EXPECT_TRUE(detail->countdownLabText().contains("分")) << detail->countdownLabText().toStdString();
        // The last digit chooses the way: F201612090001 is paid and leaves the turn early,
        // F201612060002 goes on to be cancelled.
        if (orderId.endsWith("1")) {
            payOn(detail);
            EXPECT_EQ(detail->StatusModel()->ORDER_PAYSTATIS, "已付款");
            continue;
        }
        ASSERT_TRUE(partReadAs<QPushButton>(detail->view(), "取消订单"));
        tap(partReadAs<QPushButton>(detail->view(), "取消订单"));
        ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [&] { platform::Alert::last()->press(1); }));
        EXPECT_EQ(nextAlertMessage(), "订单取消成功");
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { platform::Alert::last()->press(0); }));
        EXPECT_EQ(detail->StatusModel()->ORDER_STATES, "已取消");
        // A cancelled order must offer neither of the two actions again.
        EXPECT_FALSE(partReadAs<QPushButton>(detail->view(), "取消订单"));
        EXPECT_FALSE(partReadAs<QPushButton>(detail->view(), "立即支付"));
    }
}

TEST_F(OrderWalkTest, anApproverApprovesOneOrderAndRejectsAnother)
{
    // The waiting orders are read from the service before a page opens. This copy gives the ids to
    // decide on and the count to compare with at the end.
    const QJsonArray pending =
        call("Get_Check_DataList", {{"Page_Index", "1"}, {"Page_Count", "100"}}).value("Sys_Order").toArray();
    ASSERT_GE(pending.size(), 2);
    // The first turn approves and the second rejects.
    for (int i = 0; i < 2; ++i) {
        const QString orderId = pending.at(i).toObject().value("ORDER_ID").toString();
        auto *page = new AP_OrderDetailViewController;
        page->setApprovalOrderData(orderId);
        // Empty at the start of each turn, so the comparison below also shows that the page
        // reported its decision exactly once. The block keeps a reference to it and must not be
        // called after the turn.
        QStringList told;
        page->setPlane_Approal_block([&](const QString &kind) { told << kind; });
        // An empty page goes underneath, so that the approval page has something to return to. A
        // stack depth of one then shows that it has closed.
        show(new platform::ViewController);
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        ASSERT_TRUE(page->submitRow());
        // Approval needs no tap here, so the choice is touched only in the turn that rejects.
        if (i == 1) {
            ASSERT_TRUE(tapNamed(window.get(), "不同意"));
        }
        ASSERT_TRUE(waitForReplies("SubMit_Check", [&] { tapNamed(window.get(), "提交审批"); }));
        EXPECT_EQ(nextAlertMessage(), "审批成功");
        // The decision is reported and the page closes after this message has been dismissed, so
        // both are checked from here on.
        platform::Alert::last()->press(0);
        EXPECT_EQ(told, QStringList{"飞机票"});
        ASSERT_TRUE(waitUntil([&] { return stackDepth() == 1; }));

        // The latest decision stands first among the decided orders, so the first entry has to be
        // the order just handled.
        const QJsonObject decided = call("Get_Check_OK_DataList", {{"Page_Index", "1"}, {"Page_Count", "10"}})
                                        .value("Sys_Order")
                                        .toArray()
                                        .at(0)
                                        .toObject();
        EXPECT_EQ(decided.value("ORDER_ID").toString(), orderId);
        EXPECT_EQ(decided.value("ORDER_CHECKSTATES").toString(), i == 0 ? "通过" : "否决");
    }
    // Asked in the same way as at the start, the waiting list must be shorter by the two orders
    // decided here.
    EXPECT_EQ(
        call("Get_Check_DataList", {{"Page_Index", "1"}, {"Page_Count", "100"}}).value("Sys_Order").toArray().size(),
        pending.size() - 2);
}

TEST_F(OrderWalkTest, aPassengerOfAnIssuedOrderAppliesForARefundAndTheirRecordsShow)
{
    const QString orderId = "F201612120040";
    auto *detail = new approvalDetailsViewController;
    detail->setOrderData(orderId);
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
    ASSERT_TRUE(partReadAs<QPushButton>(detail->view(), "退   票"));
    ASSERT_FALSE(detail->orderDetailsModeArr().isEmpty());
    // A copy, so it stays good through the reloads below. With no passenger it would be a default
    // record, which the check of the id catches.
    const passengersModel first = detail->orderDetailsModeArr().first().passengerModelArr.value(0);
    ASSERT_FALSE(first.PE_ID.isEmpty());

    // The passenger's records: the flight as booked, no applications yet.
    auto *records = new UpPassengersViewController;
    records->setPe_passenger(first);
    ASSERT_TRUE(waitForReplies("Get_Refound_DataList", [&] { push(records); }));
    // The flight is held in an optional that is filled when its data has come, so it is waited for
    // before it is read.
    ASSERT_TRUE(waitUntil([&] { return records->singleModel().has_value(); }));
    EXPECT_FALSE(records->singleModel()->PE_Sign_FlightNo.isEmpty());
    // Returning makes the detail load again. That answer is waited for here so that it is not
    // taken for the one the next tap asks for.
    EXPECT_TRUE(
        waitForReplies("Get_Order_Detail", [&] { records->navigationController()->popViewControllerAnimated(false); }));

    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(partReadAs<QPushButton>(detail->view(), "退   票")); }));
    auto *refund = waitForTop<refundOrderViewController>();
    ASSERT_TRUE(refund);
    platform::TableView *table = refund->refundOrderTabelView();
    // The passengers are in section 1. It is scrolled to the top and laid out first, so that its
    // cell exists when it is asked for.
    table->scrollToRowAtIndexPath({1, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *row = qobject_cast<refundPathTableViewCell *>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(row);
    // The passenger is looked for by id, which proves that the refund page offers the right person
    // before the tap goes by name.
    changeHeaderBtn *head = nullptr;
    for (changeHeaderBtn *button : row->heads())
        if (button->SeleModel().PE_ID == first.PE_ID)
            head = button;
    ASSERT_TRUE(head);
    ASSERT_TRUE(tapNamed(row, first.PE_NAME));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    // Nothing has been sent yet: the button only asks for confirmation, and button 1 of that alert
    // sends the application.
    ASSERT_EQ(nextAlertTitle(), "退票确认");
    ASSERT_TRUE(waitForReplies("Add_Refound", [] { platform::Alert::last()->press(1); }));
    EXPECT_EQ(nextAlertMessage(), "退票成功");
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [] { platform::Alert::last()->press(0); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == detail; }));
    // Read afresh from the reloaded detail, as first still holds the state before the application.
    // The refund is now applied for, 退票中, and not yet done.
    const passengersModel after = detail->orderDetailsModeArr().first().passengerModelArr.value(0);
    EXPECT_EQ(after.PE_ID, first.PE_ID);
    EXPECT_EQ(after.PE_REFOUND, "退票中");
}

TEST_F(OrderWalkTest, aPartlyRefundedPassengerShowsTheRefund)
{
    // This order comes with its refund finished, so the passenger reads 已退票 and the records page
    // must list at least one application.
    auto *detail = new approvalDetailsViewController;
    detail->setOrderData("F201611210007");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
    ASSERT_FALSE(detail->orderDetailsModeArr().isEmpty());
    const passengersModel refunded = detail->orderDetailsModeArr().first().passengerModelArr.value(0);
    EXPECT_EQ(refunded.PE_REFOUND, "已退票");
    auto *records = new UpPassengersViewController;
    records->setPe_passenger(refunded);
    ASSERT_TRUE(waitForReplies("Get_Refound_DataList", [&] { push(records); }));
    EXPECT_FALSE(records->refoundMutableArr().isEmpty());
}

TEST_F(OrderWalkTest, aPassengerOfAnIssuedOrderAppliesToRebook)
{
    // Set before the page is made. The sample flight and the new day, 20 December 2026, are judged
    // against this date and not the real one.
    platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    auto *detail = new approvalDetailsViewController;
    detail->setOrderData("F201612120040");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
    ASSERT_TRUE(partReadAs<QPushButton>(detail->view(), "改   期"));
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(partReadAs<QPushButton>(detail->view(), "改   期")); }));
    auto *change = waitForTop<ChangeOrderViewController>();
    ASSERT_TRUE(change);

    platform::TableView *table = change->changeTableView();
    table->scrollToRowAtIndexPath({1, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *row = qobject_cast<changePathTableViewCell *>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->heads().isEmpty());
    // Copied from the row, and the id is kept because the change page is gone by the time the
    // result is checked.
    const passengersModel first = row->heads().first()->SeleModel();
    const QString peId = first.PE_ID;
    ASSERT_TRUE(tapNamed(row, first.PE_NAME));

    // A later day from the calendar of the new-date row.
    ASSERT_TRUE(tapNamed(row, "改期日期"));
    auto *calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_TRUE(calendar);
    const QDate wanted(2026, 12, 20);
    // Ends both loops once the day has been tapped, so the calendar's months are not read after it
    // begins to close.
    bool picked = false;
    for (int s = 0; s < calendar->calendarMonth.size() && !picked; ++s) {
        for (int i = 0; i < calendar->calendarMonth[s].size() && !picked; ++i) {
            const auto &day = calendar->calendarMonth[s][i];
            if (day->style == DayStyleEmpty || day->date() != wanted)
                continue;
            calendar->collectionView()->scrollToItemAtIndexPath({s, i});
            QCoreApplication::processEvents();
            auto *cell = qobject_cast<CalendarDayCell *>(calendar->collectionView()->cellForItemAtIndexPath({s, i}));
            ASSERT_TRUE(cell);
            tap(cell);
            picked = true;
        }
    }
    // Tells a calendar without the wanted day from one that failed to close, which the next wait
    // would report.
    ASSERT_TRUE(picked);
    ASSERT_TRUE(waitUntil([&] { return topPage() == change; }));

    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    // If another alert comes up instead, such as a refusal, its text is printed with the failure.
    ASSERT_EQ(nextAlertTitle(), "改期确认") << alertText().toStdString();
    ASSERT_TRUE(waitForReplies("Add_Sign", [] { lastAlert()->press(1); }));
    EXPECT_EQ(nextAlertMessage(), "改期申请成功");
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [] { lastAlert()->press(0); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == detail; }));
    // Stays false when the passenger is not found at all. If they are on several segments, the
    // last of them decides.
    bool marked = false;
    for (const pathModel &segment : detail->orderDetailsModeArr())
        for (const passengersModel &p : segment.passengerModelArr)
            if (p.PE_ID == peId)
                marked = p.PE_Sign_States == "改期中";
    EXPECT_TRUE(marked);
}

// The lists of the orders and approvals tabs open the pages the app routes them to.
class OrdersTabWalkTest : public OrderWalkTest
{
protected:
    void SetUp() override
    {
        OrderWalkTest::SetUp();
        // Without these routes the rows of the lists would have no page to open.
        AppDelegate::fillOrderRoutes();
    }

    // Finds the section of an order, or -1 if it is not in the list. The way to read an id is
    // passed in, so that the orders tab and the rebooked orders, which have different list types,
    // share one search.
    template <typename List, typename Find>
    static int sectionOf(const List &list, int count, Find orderIdAt, const QString &orderId)
    {
        for (int i = 0; i < count; ++i)
            if (orderIdAt(list, i) == orderId)
                return i;
        return -1;
    }
};

TEST_F(OrdersTabWalkTest, anOrderAwaitingPaymentIsPaidFromTheOrdersTab)
{
    auto *tab = new AP_OfferingHelpViewController;
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { show(tab); }));
    // A position without a flight order gives an empty id, which cannot match the order looked
    // for.
    const auto idAt = [](const OrdersTabList &list, int i) {
        return list.flightAt(i) ? list.flightAt(i)->ORDER_ID : QString();
    };
    const QString orderId = "F201612090001";
    const int section = sectionOf(tab->list(), tab->list().count(), idAt, orderId);
    ASSERT_GE(section, 0);
    EXPECT_EQ(tab->list().flightAt(section)->ORDER_PAYSTATIS, "未付款");

    // Each order is a section of its own, so the position found is used as the section and the row
    // is 0.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(tab->ticketTabelView(), {section, 0}); }));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isCountdown());
    payOn(detail);
    EXPECT_EQ(detail->StatusModel()->ORDER_PAYSTATIS, "已付款");

    // Back on the tab the list is asked again and the row says so.
    EXPECT_TRUE(waitForReplies("Get_Order_DataList", [&] { EXPECT_TRUE(tapNamed(window.get(), "返回")); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == tab; }));
    // Looked up again, because the reloaded list need not have the order in the same place.
    const int again = sectionOf(tab->list(), tab->list().count(), idAt, orderId);
    ASSERT_GE(again, 0);
    EXPECT_EQ(tab->list().flightAt(again)->ORDER_PAYSTATIS, "已付款");
}

TEST_F(OrdersTabWalkTest, anOrderBookedInTheRunIsFirstOnTheOrdersTab)
{
    // On Beijing's days, as scripts/run runs the app: the list's order dates take in the order taken now.
    const DeviceTimeZone beijing("Asia/Shanghai");
    // Booked before the tab is made, so its first load already has to contain the order.
    const QString code = book("S-WALK-TAB");
    // No result page is shown in this test, so the order's id is asked from the service by the
    // booking's code.
    const QString orderId = call("Get_Order_List", {{"CODE", code}})
                                .value("Sys_Order")
                                .toArray()
                                .at(0)
                                .toObject()
                                .value("ORDER_ID")
                                .toString();
    ASSERT_FALSE(orderId.isEmpty());
    auto *tab = new AP_OfferingHelpViewController;
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { show(tab); }));
    // Being first says something only when there are others to be ahead of.
    ASSERT_GT(tab->list().count(), 1);
    ASSERT_TRUE(tab->list().flightAt(0));
    EXPECT_EQ(tab->list().flightAt(0)->ORDER_ID, orderId);
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(tab->ticketTabelView(), {0, 0}); }));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->StatusModel());
    EXPECT_EQ(detail->StatusModel()->ORDER_ID, orderId);
    EXPECT_TRUE(detail->isCountdown());
}

TEST_F(OrdersTabWalkTest, aRebookingFeeIsPaidFromTheRebookedOrdersList)
{
    auto *list = new AP_WaitPayOrderViewController;
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { show(list); }));
    const auto idAt = [](const FlightOrderList &orders, int i) {
        return orders.at(i) ? orders.at(i)->ORDER_ID : QString();
    };
    const QString orderId = "F201704280114";
    const int section = sectionOf(list->WaitModeArr(), list->WaitModeArr().count(), idAt, orderId);
    ASSERT_GE(section, 0);

    // An order opened from this list asks for the rebooking fees due, and it is this request that
    // fills changePayArr.
    ASSERT_TRUE(waitForReplies("Get_Sign_Pay_DataList", [&] { tapRow(list->WaitPayTabView(), {section, 0}); }));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->changePayArr().size(), 1);
    // The place of the fee section depends on what the order has to show, so it is taken from the
    // page's plan. A negative value means that there is none.
    const int feeSection = detail->plan().first(flightorders::DetailSection::Fee);
    ASSERT_GE(feeSection, 0);
    partReadAs<platform::TableView>(detail->view(), "订单详情")
        ->scrollToRowAtIndexPath({feeSection, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *fee = qobject_cast<reschedulingTableViewCell *>(
        partReadAs<platform::TableView>(detail->view(), "订单详情")->cellForRowAtIndexPath({feeSection, 0}));
    ASSERT_TRUE(fee);
    // The fee's own button is passed in, since the default in payOn would look for the one
    // labelled 立即支付.
    payOn(detail, fee->sign_money);
    // payOn waits for the order's detail alone. The fees come separately, so their disappearance
    // is waited for as well.
    ASSERT_TRUE(waitUntil([&] { return detail->changePayArr().isEmpty(); }));

    EXPECT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { EXPECT_TRUE(tapNamed(window.get(), "返回")); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == list; }));
    // With the fee paid the order leaves the list, so the search must now give -1.
    EXPECT_LT(sectionOf(list->WaitModeArr(), list->WaitModeArr().count(), idAt, orderId), 0);
}

TEST_F(OrdersTabWalkTest, theApprovalsTabApprovesAnOrderAndRejectsAnother)
{
    auto *tab = new AP_ApprovalViewController;
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { show(tab); }));
    // The first turn approves and the second rejects, each time with the order that is then at the
    // top.
    for (const QString yesOrNo : {"1", "0"}) {
        ASSERT_FALSE(tab->flightRecords().isEmpty());
        const QString orderId = tab->flightRecords().first().ORDER_ID;
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(tab->RefreshView(), {0, 0}); }));
        auto *page = waitForTop<AP_OrderDetailViewController>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->submitRow());
        if (yesOrNo == "0") {
            ASSERT_TRUE(tapNamed(window.get(), "不同意"));
        }
        ASSERT_TRUE(waitForReplies("SubMit_Check", [&] { tapNamed(window.get(), "提交审批"); }));
        EXPECT_EQ(nextAlertMessage(), "审批成功");
        // Closing the message returns to the tab, which loads its list again before the next turn
        // picks from it.
        EXPECT_TRUE(waitForReplies("Get_Check_DataList", [] { platform::Alert::last()->press(0); }));
        ASSERT_TRUE(waitUntil([&] { return topPage() == tab; }));
        // This holds after the second turn too, so the sample data must start with at least three
        // orders waiting.
        ASSERT_FALSE(tab->flightRecords().isEmpty());
        EXPECT_NE(tab->flightRecords().first().ORDER_ID, orderId);
    }
}

} // namespace
