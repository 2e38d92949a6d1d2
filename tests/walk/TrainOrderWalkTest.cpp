/*
 * Walks placed train orders through payment, cancellation, the order list, a refund and a
 * passenger's page, with a sample service answering the requests. Taps that cause a request run
 * inside waitForReplies, so the checks after them read a page whose reply has come in. The fixture
 * fixes the window size and the clock and lays a plain root page under whatever the tests push.
 * Within a test the steps build on each other: the refund made midway is what the detail and
 * passenger pages must show later.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "train/FirstTableViewCell.h"
#include "train/SecondTableViewCell.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "train/Train_ReservationSuccessViewController.h"
#include "train/Train_SeleRefundPressengersTableViewCell.h"
#include "train/Train_passengerViewController.h"
#include "train/Train_refundOrderViewController.h"

#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/WebView.h"
#include "ui/Button.h"
#include "ui/OrderFinishedNotification.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

using namespace testing_support;

namespace {

// Gives the id of the n-th sample order. One arg call fills both %1 marks with n padded to four
// digits, so 2 gives 7E3A0002-2B1C-4D5E-8F90-A1B2C3D40002.
QString sampleOrder(int n)
{
    return QStringLiteral("7E3A%1-2B1C-4D5E-8F90-A1B2C3D4%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The placed train orders walked against the sample service, as scripts/run shows them.
class TrainOrderWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the window resized below is used straight after it.
        SampleServiceScreenTest::SetUp();
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
        // With the time fixed, checks and pictures don't depend on the day the test is run.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
        // This root page stays at the bottom of the stack, so popping a result page has somewhere
        // to return to.
        show(new platform::ViewController);
    }
    void TearDown() override
    {
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }
    // Without CORPTRAVEL_PNG_DIR this does nothing. With it, the name "result" at width 375 is
    // written as trainorder-result-375.png, so the two sizes don't overwrite each other.
    void grab(const QString &name)
    {
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("trainorder-%1-%2.png").arg(name).arg(GetParam().width())));
    }

    // Opens the result page for an order and returns once its details have been answered. The id
    // is set before the push because the push is what sets off the request. EXPECT is used here,
    // as a gtest ASSERT can't stand in a function that returns a value.
    Train_ReservationSuccessViewController *result(const QString &orderId)
    {
        auto *page = new Train_ReservationSuccessViewController;
        page->contentStr = orderId;
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        // Lets work queued by the reply run before the caller looks at the page.
        QCoreApplication::processEvents();
        return page;
    }
    // The order card is row 0 of section 1. Tests ask for it again at each use instead of keeping
    // the pointer, because paying and cancelling reload the page. The cast gives null if another
    // kind of cell sits there.
    static SecondTableViewCell *card(Train_ReservationSuccessViewController *page)
    {
        return qobject_cast<SecondTableViewCell *>(page->fillInTrain_OrderTab()->cellForRowAtIndexPath({1, 0}));
    }
    static void pressAlert()
    {
        // Presses button 0 of the latest alert, or does nothing if there has been none.
        if (platform::Alert::last())
            platform::Alert::last()->press(0);
    }
};

TEST_P(TrainOrderWalkTest, TheResultPagePaysInAdvanceOnTheWebAndCancels)
{
    // Prepaid.
    auto *page = result(sampleOrder(2));
    EXPECT_EQ(page->title(), "预定成功");
    EXPECT_EQ(card(page)->payBtn->text(), "预付款");
    grab("result");
    // Paying in advance ends with the order being read again, so it is the detail reply that is
    // waited for, not a payment reply.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(card(page)->payBtn); }));
    EXPECT_EQ(nextAlertTitle(), "支付成功");
    pressAlert();
    EXPECT_EQ(card(page)->statesLab->text(), "已支付");
    // isVisibleTo asks whether the button would show if the card did, so the answer holds even
    // when the card itself isn't on screen.
    EXPECT_FALSE(card(page)->payBtn->isVisibleTo(card(page)));
    grab("result-prepaid");
    navigation->popViewControllerAnimated(false);

    // On the sample payment page.
    page = result(sampleOrder(1));
    ASSERT_TRUE(waitForReplies("Set_Web_Pay_Ops", [&] { tap(card(page)->payBtn); }));
    auto *pay = waitForTop<Train_OnlinePayViewController>();
    ASSERT_TRUE(pay);
    const QUrl address = pay->OnelineWebView()->url();
    EXPECT_EQ(address.path(), "/pay/page");
    EXPECT_EQ(sample->trainOrders().answerPayPage(address).status, 200);
    // Only the path is changed. The rest of the address, including any query, stays as the pay
    // page had it.
    QUrl confirm = address;
    confirm.setPath("/pay/confirm");
    const auto paid = sample->trainOrders().answerPayPage(confirm); // the page's "支付"
    ASSERT_EQ(paid.status, 303);
    // The page reloads as it comes back and as the payment page reports; the later load counts.
    ASSERT_TRUE(waitForReplies(
        "Get_Order_Detail",
        [&] { EXPECT_FALSE(pay->OnelineWebView()->navigationRequested(QUrl(QString::fromUtf8(paid.location)))); }, 2));
    // The payment page has gone from the stack by itself, leaving the same result page on top.
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(card(page)->statesLab->text(), "已支付");
    navigation->popViewControllerAnimated(false);

    // Cancelled.
    page = result(sampleOrder(7));
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(card(page)->cancelBtn); }));
    EXPECT_EQ(nextAlertTitle(), "订单取消成功");
    pressAlert();
    auto *banner = qobject_cast<FirstTableViewCell *>(page->fillInTrain_OrderTab()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(banner);
    // The title is compared whole, leading space included.
    EXPECT_EQ(banner->TrainSuccessBtn->title(ui::Button::Normal), " 您的订单已取消!");
    EXPECT_EQ(card(page)->statesLab->text(), "无效订单");
    grab("result-cancelled");
}

TEST_P(TrainOrderWalkTest, TheOrderListLeadsToTheDetailRefundAndPassenger)
{
    AppDelegate::fillOrderRoutes();
    auto *page = result(sampleOrder(3));
    int asked = 0;
    QObject observer;
    // Stands in for the home page: the segment carried by the notification is caught here and
    // handed to the order tab by hand further down.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kOrderFinishedNotification,
        [&](const platform::Notification &note) { asked = ui::askedOrderSegment(note); });
    tap(widgetReadAs(page->view(), "订单列表"));
    EXPECT_EQ(asked, ui::TrainOrders);
    // The result page has been taken off, leaving just the root page from SetUp.
    EXPECT_EQ(stackDepth(), 1);

    // The tab as the home page hands it the post's list.
    auto *tab = new AP_OfferingHelpViewController;
    tab->setOrderSegmentIndex(asked);
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { show(tab); }));
    // Stays -1 if the order isn't listed, which the check after the loop catches before the value
    // is used as a table section.
    int section = -1;
    for (int i = 0; i < tab->list().count(); ++i)
        if (tab->list().trainAt(i) && tab->list().trainAt(i)->TR_ID == sampleOrder(3))
            section = i;
    ASSERT_GE(section, 0);
    grab("orders");
    // Each order is its own section, so the list index serves as the section, with row 0.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tapRow(tab->ticketTabelView(), {section, 0}); }));
    auto *detail = waitForTop<Train_OrderDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->detail().passengers.size(), 3);
    ASSERT_TRUE(detail->refoundBtn());
    EXPECT_EQ(detail->refoundBtn()->text(), "退   票");
    grab("detail");

    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(detail->refoundBtn()); }));
    auto *refund = waitForTop<Train_refundOrderViewController>();
    ASSERT_TRUE(refund);
    // Section 2 holds the passengers to choose from; row 0 is the first of them.
    auto *first = qobject_cast<Train_SeleRefundPressengersTableViewCell *>(
        refund->refoundDetailsTabelView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(first);
    tap(first->seleBtn);
    grab("refund");
    tap(refund->refoundBtn());
    EXPECT_EQ(nextAlertTitle(), "是否确定退票");
    // Button 1 agrees to the refund here, so pressAlert, which presses button 0, won't do.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { platform::Alert::last()->press(1); }));
    EXPECT_EQ(nextAlertTitle(), "退票申请已提交");
    pressAlert();
    EXPECT_EQ(refund->detail().passengers.first().TP_REFOUND_STATES, "退票申请中");
    // The choice is dropped once the refund has gone through, so the same ticket isn't still
    // selected.
    EXPECT_FALSE(refund->chosenTicket());

    // Going back makes the detail page read the order again. Without that reply the passenger
    // opened below could still carry the state from before the refund.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(refund->cancelBtn()); }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == detail; }));
    EXPECT_TRUE(detail->isPayResult());
    // The row is selected by calling the handler directly, with the table passed in as it would be
    // for a tap.
    detail->didSelectRowAtIndexPath(detail->approvalDetailsTabelView(), {2, 0});
    auto *passenger = waitForTop<Train_passengerViewController>();
    ASSERT_TRUE(passenger);
    EXPECT_EQ(passenger->SelePassengerModel().TP_REFOUND_STATES, "退票申请中");
    EXPECT_EQ(passenger->passengerTabel()->numberOfSections(), 2);
    grab("passenger");

    // Left after the refund, the detail has the tab reload its train orders.
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { navigation->popViewControllerAnimated(false); }));
    ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] { navigation->popViewControllerAnimated(false); }));
}

// Runs each test at both sizes, with names ending in w375 and w414. The suffix comes from the
// width alone, so a further size needs a width of its own, as gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(Screens, TrainOrderWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const auto &info) { return QStringLiteral("w%1").arg(info.param.width()).toStdString(); });

} // namespace
