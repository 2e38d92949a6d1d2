/*
 * Checks the page shown after a train booking: what its card and banner say, and what paying,
 * cancelling, opening the detail or leaving does. open() queues an order reply and pushes the
 * page, which loads the order as it appears; card() and banner() then read the cells from its
 * table. Replies are queued before the action that asks for them. Request counts run on through a
 * test, so they are compared with a count taken earlier or a known total.
 */
#include "TrainOrderReplies.h"

#include "train/FirstTableViewCell.h"
#include "train/SecondTableViewCell.h"
#include "train/TrainTicketsViewController.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "train/Train_ReservationSuccessViewController.h"

#include "platform/NotificationCenter.h"
#include "platform/WebView.h"
#include "support/ScreenTest.h"
#include "ui/Button.h"
#include "ui/OrderFinishedNotification.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using namespace train_replies;

namespace {

class TrainReservationTest : public ScreenTest
{
protected:
    // The plain page shown last becomes the root of the stack, so a later stackDepth() of 1 means
    // that the pages pushed by a test are gone.
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-7");
        show(new platform::ViewController);
    }

    // The reply is queued and contentStr set before the push, because appearing makes the page
    // request the order. After the reply, processEvents() runs the work still posted to the event
    // loop.
    Train_ReservationSuccessViewController *open(const QJsonObject &reply)
    {
        service().queue("TrainApp", "Get_Order_Detail", reply);
        auto *page = new Train_ReservationSuccessViewController;
        page->contentStr = "TR-1";
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    // Asks the table for the cell anew at each call, so a check after a reload does not read an
    // older cell. The result is null when the row holds another cell type.
    static SecondTableViewCell *card(Train_ReservationSuccessViewController *page)
    {
        return qobject_cast<SecondTableViewCell *>(page->fillInTrain_OrderTab()->cellForRowAtIndexPath({1, 0}));
    }
    static FirstTableViewCell *banner(Train_ReservationSuccessViewController *page)
    {
        return qobject_cast<FirstTableViewCell *>(page->fillInTrain_OrderTab()->cellForRowAtIndexPath({0, 0}));
    }
};

// An invalid order shows its own state and the cancelled banner, while the other orders show their
// pay state. A paid prepaid order can still be cancelled, and a paid online one offers neither
// button. The row is 130 high without buttons and 160 as soon as one of them shows.
TEST_F(TrainReservationTest, TheCardFollowsTheOrdersTexts)
{
    struct Case
    {
        QString states, payStates, payMentt;
        QString stateText, bannerTitle;
        bool cancel, pay;
        int height;
    };
    const QString booked = " 恭喜您,车票预订成功!";
    const Case cases[] = {
        {"无效订单", "未支付", "网上支付", "无效订单", " 您的订单已取消!", false, false, 130},
        {"原始订单", "已支付", "网上支付", "已支付", booked, false, false, 130},
        {"原始订单", "已支付", "预付款", "已支付", booked, true, false, 160},
        {"原始订单", "未支付", "月结", "未支付", booked, true, true, 160},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.states + "/" + c.payStates + "/" + c.payMentt).toStdString());
        auto *page = open(detail(order(c.states, c.payStates, c.payMentt)));
        EXPECT_EQ(page->title(), "预定成功");
        SecondTableViewCell *row = card(page);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->statesLab->text(), c.stateText);
        EXPECT_EQ(row->amountLab->text(), "￥ 1117.0");
        EXPECT_EQ(row->OrderNumLab->text(), "订 单  号：  T2026001");
        EXPECT_EQ(row->payTypeLab->text(), "支付方式： " + c.payMentt);
        EXPECT_EQ(row->payBtn->text(), c.payMentt);
        EXPECT_EQ(row->cancelBtn->isVisibleTo(row), c.cancel);
        EXPECT_EQ(row->payBtn->isVisibleTo(row), c.pay);
        EXPECT_EQ(row->height(), c.height);
        EXPECT_EQ(banner(page)->TrainSuccessBtn->title(ui::Button::Normal), c.bannerTitle);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainReservationTest, APayButtonWithoutATitleIsReadAsPay)
{
    auto *page = open(detail(order("原始订单", "未支付", "")));
    SecondTableViewCell *row = card(page);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->payBtn->text(), "");
    EXPECT_EQ(widgetReadAs(row, "支付"), row->payBtn);
}

// An answer of 1 shows its text and loads the order again. An answer of 0 shows its text without a
// load, and noRet() falls back to a fixed text.
TEST_F(TrainReservationTest, PaysInAdvanceOnlyForExactlyPrepaid)
{
    struct Case
    {
        QJsonObject reply;
        QString alert;
        bool reloads;
    };
    const Case cases[] = {
        {change("1", "支付成功"), "支付成功", true},
        {change("0", "余额不足"), "余额不足", false},
        {noRet(), "未知错误,请重试!", false},
    };
    for (const Case &c : cases) {
        auto *page = open(detail(order("原始订单", "未支付", "预付款")));
        service().queue("TrainApp", "Pay_Order_Data", c.reply);
        // Queued only for the case that reloads: a reply left over here would answer the next
        // case's open().
        if (c.reloads)
            service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "已支付", "预付款")));
        // The count runs on over the cases: the first goes from 1 to 2, so the second starts at 3
        // once its own page has loaded.
        const int loads = service().count("Get_Order_Detail");
        ASSERT_TRUE(waitForReplies("Pay_Order_Data", [&] { tap(card(page)->payBtn); }));
        EXPECT_EQ(nextAlertTitle(), c.alert);
        EXPECT_EQ(service().last("Pay_Order_Data")->params(), (QJsonObject{{"DATA", "TR-1"}}));
        if (c.reloads) {
            EXPECT_TRUE(waitForReplyCount("Get_Order_Detail", loads + 1));
        }
        // Gives a wrongly sent extra load the chance to go out before the exact count is checked.
        runQueued();
        EXPECT_EQ(service().count("Get_Order_Detail"), loads + (c.reloads ? 1 : 0));
        platform::Alert::last()->press(0);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainReservationTest, AnyOtherMethodOpensTheWebPaymentWhichReloadsOnItsEnd)
{
    // The last method has a trailing space: the comparison is exact, so it takes the web payment
    // like the other two.
    for (const QString &method : {QString("月结"), QString("网上支付"), QString("预付款 ")}) {
        auto *page = open(detail(order("原始订单", "未支付", method)));
        service().queue("TrainApp", "Set_Web_Pay_Ops", payPage());
        EXPECT_TRUE(waitForReplies("Set_Web_Pay_Ops", [&] { tap(card(page)->payBtn); })) << method.toStdString();
        auto *pay = waitForTop<Train_OnlinePayViewController>();
        ASSERT_TRUE(pay) << method.toStdString();
        EXPECT_EQ(pay->trainPayID(), "TR-1");
        EXPECT_EQ(service().count("Pay_Order_Data"), 0);
        service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "已支付", method)));
        // Taken before the return address is requested, since that request makes the order load
        // again, while the web view is told not to follow it.
        const int loads = service().count("Get_Order_Detail");
        // The payment page goes on to its return address.
        EXPECT_FALSE(pay->OnelineWebView()->navigationRequested(QUrl(kBack)));
        EXPECT_TRUE(waitForReplyCount("Get_Order_Detail", loads + 1));
        navigation->popToRootViewControllerAnimated(false);
    }
}

// Three answers in turn on one page: noRet() gives neither alert nor reload, 0 gives the server's
// text alone, and 1 gives the text and a reload. The count of 1 is the load made by open().
TEST_F(TrainReservationTest, CancellationShowsTheServersTextAndReloadsWhenAccepted)
{
    auto *page = open(detail(order("原始订单", "未支付", "网上支付")));
    service().queue("TrainApp", "Exit_Order_Data", noRet());
    ASSERT_TRUE(waitForReplies("Exit_Order_Data", [&] { tap(card(page)->cancelBtn); }));
    runQueued();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(service().count("Get_Order_Detail"), 1);

    service().queue("TrainApp", "Exit_Order_Data", change("0", "订单已出票"));
    ASSERT_TRUE(waitForReplies("Exit_Order_Data", [&] { tap(card(page)->cancelBtn); }));
    EXPECT_EQ(nextAlertTitle(), "订单已出票");
    platform::Alert::last()->press(0);
    EXPECT_EQ(service().count("Get_Order_Detail"), 1);

    service().queue("TrainApp", "Exit_Order_Data", change("1", "订单取消成功"));
    service().queue("TrainApp", "Get_Order_Detail", detail(order("无效订单", "未支付", "网上支付")));
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(card(page)->cancelBtn); }));
    EXPECT_EQ(nextAlertTitle(), "订单取消成功");
    EXPECT_EQ(service().last("Exit_Order_Data")->params(), (QJsonObject{{"DATA", "TR-1"}}));
    EXPECT_EQ(banner(page)->TrainSuccessBtn->title(ui::Button::Normal), " 您的订单已取消!");
    EXPECT_EQ(card(page)->statesLab->text(), "无效订单");
}

// Both replies are delayed so that the second taps fall while the first requests are pending.
// Cancelling and paying are held back separately: the pay tap is still sent although a
// cancellation is on its way, and each request goes out once.
TEST_F(TrainReservationTest, TapsWhileAChangeIsOnItsWaySendNothing)
{
    auto *page = open(detail(order("原始订单", "未支付", "预付款")));
    service().queue("TrainApp", "Exit_Order_Data", change("0", "稍后再试"), 150);
    service().queue("TrainApp", "Pay_Order_Data", change("0", "稍后再试"), 150);
    tap(card(page)->cancelBtn);
    tap(card(page)->cancelBtn);
    tap(card(page)->payBtn);
    tap(card(page)->payBtn);
    ASSERT_TRUE(waitForReplyCount("Pay_Order_Data", 1));
    ASSERT_TRUE(waitForReplyCount("Exit_Order_Data", 1));
    runQueued();
    EXPECT_EQ(service().count("Exit_Order_Data"), 1);
    EXPECT_EQ(service().count("Pay_Order_Data"), 1);
}

// The first load is answered late with the unpaid order, the second at once with the paid one. The
// late answer must not overwrite the newer, so the card stays on paid; a later load answered by
// noRet() leaves it there too.
TEST_F(TrainReservationTest, AFailedOrOlderLoadKeepsTheLatestOrder)
{
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "未支付", "月结")), 200);
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "已支付", "月结")));
    auto *page = new Train_ReservationSuccessViewController;
    page->contentStr = "TR-1";
    push(page);
    // Covered and shown again before the first answer.
    push(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 2));
    runQueued();
    EXPECT_EQ(card(page)->statesLab->text(), "已支付");
    service().queue("TrainApp", "Get_Order_Detail", noRet());
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] {
        push(new platform::ViewController);
        navigation->popViewControllerAnimated(false);
    }));
    EXPECT_EQ(card(page)->statesLab->text(), "已支付");
}

TEST_F(TrainReservationTest, TheCardOpensTheDetailAndTheReturnReloads)
{
    auto *page = open(detail(order("原始订单", "未支付", "月结")));
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "未支付", "月结")));
    ASSERT_TRUE(tapRow(page->fillInTrain_OrderTab(), {1, 0}));
    auto *detailPage = waitForTop<Train_OrderDetailViewController>();
    ASSERT_TRUE(detailPage);
    EXPECT_EQ(detailPage->coodeStr(), "TR-1");
    EXPECT_EQ(detailPage->TrainSuccesssStr(), "TrainSuccess");
    // The result page, then the detail page loaded once each.
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 2));
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "未支付", "月结")));
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(waitForReplyCount("Get_Order_Detail", 3));
}

TEST_F(TrainReservationTest, TheBarButtonsLeadBackAndTheFooterToTheTrainOrders)
{
    // "继续订票" without a search page in the stack: nothing.
    auto *page = open(detail(order("原始订单", "未支付", "月结")));
    ASSERT_TRUE(tapNamed(window.get(), "继续订票"));
    EXPECT_EQ(topPage(), page);
    ASSERT_TRUE(tapNamed(window.get(), "返回首页"));
    EXPECT_EQ(stackDepth(), 1);

    // With a plain page in between, the button has to go back to the search page itself and not
    // just one page down.
    auto *search = push(new TrainTicketsViewController);
    push(new platform::ViewController);
    page = open(detail(order("原始订单", "未支付", "月结")));
    ASSERT_TRUE(tapNamed(window.get(), "继续订票"));
    EXPECT_EQ(topPage(), search);

    page = open(detail(order("原始订单", "未支付", "月结")));
    int seen = -1;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kOrderFinishedNotification,
        [&](const platform::Notification &note) { seen = ui::askedOrderSegment(note); });
    tap(widgetReadAs(page->view(), "订单列表"));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(stackDepth(), 1);
}

} // namespace
