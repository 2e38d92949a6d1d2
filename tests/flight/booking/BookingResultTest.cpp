/*
 * Drives the booking result page against a fake service and reads back its widgets, alerts,
 * notifications and requests. A test queues the order list reply, shows the page and waits for the
 * answer; open() does these steps for the usual case. Replies have to be queued before the action
 * that sends the request, and that action runs inside waitForReplies so that the checks see the
 * page after the answer. From there the tests pay, cancel, open the detail or leave, and the first
 * three lead back to a reload of the list for the same page.
 */
#include "BookingFixture.h"

#include "flight/booking/AP_HeaderViewSuccessful.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/booking/CountDownHeaderView.h"
#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/approvalDetailsViewController.h"

#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "platform/RoundedCorners.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/WebView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/OrderFinishedNotification.h"

#include <QLabel>
#include <QPushButton>
#include <QTimeZone>

using namespace testing_support;

namespace {

// Builds an unpaid order of the list reply. The default acceptance time is one second before the
// clock that open() sets, and the countdown text depends on that pair. Tests that need another
// payment status overwrite it afterwards, as insert() replaces an existing key.
QJsonObject anOrder(const QString &id, const QString &states, const QString &payment, const QString &sail,
                    const QString &accepted = "2027-03-01 10:00:00")
{
    return {{"ORDER_ID", id},
            {"ORDER_STATES", states},
            {"ORDER_SUBPMTYPE", payment},
            {"ORDER_SAIL", sail},
            {"ORDER_PAYSTATIS", "未付款"},
            {"ORDER_SHOULD_FEE", "1090"},
            {"ORDER_ACCEPTDATE", accepted}};
}

// A leg is a comma-separated text, and legs are joined by a bar. The number of legs decides
// whether a row is a return trip.
const QString kOneLeg = "北京,上海,CA1501,2027-03-01 08:00";
// Built from kOneLeg while the program starts. Variables of one file are initialised from top to
// bottom, so it has to stay below it.
const QString kTwoLegs = kOneLeg + "|上海,北京,CA1502,2027-03-05 18:00";

class BookingResultTest : public BookingTest
{
protected:
    // Shows the page with the given orders and returns it once the list has been answered. Code
    // and clock are set before the page is shown, because showing it sends the request and the
    // answer starts the countdown.
    AP_MakeSureTheOrder *open(const QJsonArray &orders)
    {
        service().queue("App", "Get_Order_List", ret(QJsonObject{{"Sys_Order", orders}}));
        auto *page = new AP_MakeSureTheOrder;
        page->code = "R-77";
        // The zone is fixed so that the remaining time doesn't depend on the machine's own zone.
        // Accepted at 10:00:00 with 45 minutes to pay, an order has 44 minutes 59 seconds left at
        // 10:00:01.
        const QDateTime now(QDate(2027, 3, 1), QTime(10, 0, 1), QTimeZone("Asia/Shanghai"));
        // Captured by value, as the page calls the clock after open() has returned. The time
        // stands still, which keeps the countdown text exact.
        page->clock = [now] { return now; };
        // EXPECT rather than ASSERT: the ASSERT macros return without a value and don't compile in
        // a function that returns a pointer.
        EXPECT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
        return page;
    }
};

// The countdown appears for an order that is in its original state, unpaid and to be paid online.
// The tests after this one change one of these at a time.
TEST_F(BookingResultTest, anOrderWaitingForOnlinePaymentCountsDown)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    EXPECT_EQ(service().last("Get_Order_List")->params(), (QJsonObject{{"CODE", "R-77"}}));
    EXPECT_EQ(page->title(), "6/6 预定成功");
    ASSERT_TRUE(page->countView);
    EXPECT_TRUE(page->countView->isRunning());
    EXPECT_EQ(page->countView->plainText(), "请您在44分59秒之内支付，否则订单将被取消！");
    // The list starts at 40 to leave room for the countdown above it; without one it starts at 5.
    EXPECT_EQ(page->mainTableView->geometry().top(), 40);
    EXPECT_EQ(page->headerTitle->text(), "您的订单已生成，请尽快支付。");
    EXPECT_EQ(page->headerImage, "");
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTableView, {0, 0}), 170);
    EXPECT_EQ(*page->orderNO, "F-1");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// State and payment status equal those of the test above, so the payment type alone takes the
// countdown away.
TEST_F(BookingResultTest, monthlySettlementHasNoCountdown)
{
    auto *page = open({anOrder("F-1", "原始", "月结", kOneLeg)});
    EXPECT_FALSE(page->countView);
    EXPECT_EQ(page->mainTableView->geometry().top(), 5);
    EXPECT_EQ(page->payType, "月结");
}

// The rows mix both kinds and both states, so a kind or height taken from the first order or from
// the page would show. Waiting rows are 170 for one leg and 200 for two; cancelled rows are 125
// and 150.
TEST_F(BookingResultTest, eachRowTakesItsKindFromItsOwnLegs)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kTwoLegs), anOrder("F-2", "已取消", "网上支付", kOneLeg),
                       anOrder("F-3", "已取消", "网上支付", kTwoLegs)});
    EXPECT_TRUE(page->isReturnTicketRow(0));
    EXPECT_FALSE(page->isReturnTicketRow(1));
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTableView, {0, 0}), 200);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTableView, {1, 0}), 125);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTableView, {2, 0}), 150);
    // The cancelled order's list is built last and covers the countdown.
    EXPECT_TRUE(page->countView);
    // The countdown object made for F-1 still exists, but the list sits at 5 as if there were
    // none. The header text follows the last order as well.
    EXPECT_EQ(page->mainTableView->geometry().top(), 5);
    EXPECT_EQ(page->headerTitle->text(), "您的订单已取消。");
    EXPECT_EQ(page->headerImage, "icon_pay_wrong");
}

// An empty order list counts as a failed load. The page then makes no list and keeps no order
// number, but the loading animation must still go away.
TEST_F(BookingResultTest, aFailedLoadChangesNothing)
{
    service().queue("App", "Get_Order_List", ret(QJsonObject{{"Sys_Order", QJsonArray{}}}));
    auto *page = new AP_MakeSureTheOrder;
    page->code = "R-77";
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
    EXPECT_EQ(page->mainTableView, nullptr);
    EXPECT_FALSE(page->orderNO.has_value());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// The order list button posts the finished notification, and the segment it carries tells the
// orders tab to fetch the flight orders again.
TEST_F(BookingResultTest, orderListPostsForTheFlightOrdersAfresh)
{
    open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    // Declared before the observer because the handler writes to it by reference; locals are
    // destroyed in reverse order, so the variable outlives the observer.
    int seenIndex = -1;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kOrderFinishedNotification, [&](const auto &note) { seenIndex = ui::askedOrderSegment(note); });
    ASSERT_TRUE(tapNamed(window.get(), "订单列表"));
    EXPECT_EQ(seenIndex, ui::FlightOrdersAfresh);
}

// Home and continue booking post the asked notification instead of the finished one, so the orders
// are marked for reloading without switching to them.
TEST_F(BookingResultTest, everyWayOffThePageAsksTheOrdersTabForTheFlightOrdersAfresh)
{
    for (const char *way : {"返回首页", "继续订票"}) {
        SCOPED_TRACE(way);
        // Opened again for each button, since the tap before has left the page.
        open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
        int asked = -1;
        bool finished = false;
        QObject observer;
        platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
        center.addObserver(&observer, ui::kOrderListAskedNotification,
                           [&](const auto &note) { asked = ui::askedOrderSegment(note); });
        // Listens for the other notification too, so that a button posting both would be caught.
        center.addObserver(&observer, ui::kOrderFinishedNotification, [&](const auto &) { finished = true; });
        ASSERT_TRUE(tapNamed(window.get(), way));
        EXPECT_EQ(asked, ui::FlightOrdersAfresh);
        EXPECT_FALSE(finished); // the orders tab is not shown for it
    }
}

// The visible widgets of the list showing that text.
template <class Widget>
QList<Widget *> shown(QWidget *list, const QString &text)
{
    QList<Widget *> out;
    // findChildren goes down through the cells. isVisibleTo(list) leaves out widgets hidden inside
    // the list but doesn't require the list itself to be on screen, so a hidden pay button isn't
    // counted.
    for (Widget *widget : list->findChildren<Widget *>())
        if (widget->isVisibleTo(list) && widget->text() == text)
            out << widget;
    return out;
}

struct PaidCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    QString sail;
    // What the row's state line reads before the payment.
    QString waitingState;
};

class PaidOrderTest : public BookingResultTest, public testing::WithParamInterface<PaidCase>
{};

// Follows a payment from the row to the shop's return address and back. The payment page
// recognises that address, the result page asks for its orders again, and row, header and
// countdown must follow the new state.
TEST_P(PaidOrderTest, aFinishedPaymentReloadsTheOrdersAndTheRowFollows)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", GetParam().sail)});
    EXPECT_EQ(shown<QPushButton>(page->mainTableView, "取消订单").size(), 1);
    // Depending on the kind of row the state is a label or a button, so both are counted and the
    // sum must be one.
    EXPECT_EQ(shown<QLabel>(page->mainTableView, GetParam().waitingState).size()
                  + shown<QPushButton>(page->mainTableView, GetParam().waitingState).size(),
              1);
    const QList<QPushButton *> pay = shown<QPushButton>(page->mainTableView, "立即支付");
    ASSERT_EQ(pay.size(), 1);
    // Queued before the tap, because the payment page asks for its address on opening.
    // "CallbackUrl" is the address that will mark the end of the payment.
    service().queue("App", "OnLine_Pay_Ticket",
                    ret(QJsonObject{{"Fag", "1"},
                                    {"RETVALUE", "http://127.0.0.1:9/pay?order=F-1"},
                                    {"CallbackUrl", "http://shop.test/back"}}));
    tap(pay.first());
    auto *payment = waitForTop<OnlinePayViewController>();
    ASSERT_NE(payment, nullptr);
    // The payment page can't recognise the return address before this answer has brought it.
    ASSERT_TRUE(waitForReplyCount("OnLine_Pay_Ticket", 1));

    // The same order number comes back ticketed and paid. The reply is queued first, as the
    // navigation below sets off the reload.
    QJsonObject paid = anOrder("F-1", "已出票", "网上支付", GetParam().sail);
    paid.insert("ORDER_PAYSTATIS", "已付款");
    service().queue("App", "Get_Order_List", ret(QJsonObject{{"Sys_Order", QJsonArray{paid}}}));
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] {
        // False means the web view doesn't load the address: it is taken as the end of the
        // payment. The "?paid=1" shows that the return address is recognised even with a query
        // added.
        EXPECT_FALSE(payment->OnelineWebView()->navigationRequested(QUrl("http://shop.test/back?paid=1")));
    }));
    EXPECT_EQ(service().last("Get_Order_List")->params(), (QJsonObject{{"CODE", "R-77"}}));
    EXPECT_TRUE(waitUntil([&] { return topPage() == page; }));
    // Lets events still waiting run, so that the checks below see the rebuilt list.
    QCoreApplication::processEvents();
    // Both ways of removing the countdown are accepted, a hidden view or none.
    EXPECT_TRUE(!page->countView || page->countView->isHidden());
    EXPECT_EQ(page->mainTableView->geometry().top(), 5);
    EXPECT_TRUE(shown<QPushButton>(page->mainTableView, "立即支付").isEmpty());
    EXPECT_EQ(shown<QLabel>(page->mainTableView, "已出票").size(), 1);
    // Ticketed: nothing to pay or cancel, and the header no longer asks for payment.
    EXPECT_TRUE(shown<QPushButton>(page->mainTableView, "取消订单").isEmpty());
    EXPECT_EQ(page->headerTitle->text(), "已出票");
    EXPECT_EQ(page->headerImage, "");
}

// A waiting one-way row shows the payment status "未付款", while a return row shows the order state
// "原始"; both texts come from the same order.
INSTANTIATE_TEST_SUITE_P(Trips, PaidOrderTest,
                         testing::Values(PaidCase{"oneWay", kOneLeg, "未付款"},
                                         PaidCase{"returnTrip", kTwoLegs, "原始"}),
                         [](const testing::TestParamInfo<PaidCase> &info) { return std::string(info.param.name); });

// The payment status outweighs the order state. An order still in its original state but already
// paid gets neither countdown nor pay button, and shows "已付款" once.
TEST_F(BookingResultTest, aPaidOrderStillOriginalWaitsForNothing)
{
    QJsonObject order = anOrder("F-1", "原始", "网上支付", kOneLeg);
    order.insert("ORDER_PAYSTATIS", "已付款");
    auto *page = open({order});
    EXPECT_FALSE(page->countView);
    EXPECT_TRUE(shown<QPushButton>(page->mainTableView, "立即支付").isEmpty());
    EXPECT_EQ(shown<QLabel>(page->mainTableView, "已付款").size()
                  + shown<QPushButton>(page->mainTableView, "已付款").size(),
              1);
}

struct CancelCase
{
    const char *name;
    QJsonObject reply;
    QString message;
};

class CancelTest : public BookingResultTest, public testing::WithParamInterface<CancelCase>
{};

// The cancel button first asks; pressing button 0 of the question sends the request. The answer is
// then reported in a second alert whose title is the message.
TEST_P(CancelTest, cancellationAsksThenReports)
{
    open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    ASSERT_TRUE(tapNamed(window.get(), "取消订单"));
    EXPECT_EQ(nextAlertTitle(), "温馨提示:");
    EXPECT_EQ(platform::Alert::last()->message(), "确定要取消订单吗？");
    service().queue("App", "Set_Cannel_Order", GetParam().reply);
    ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(service().last("Set_Cannel_Order")->params(), (QJsonObject{{"Order_ID", "F-1"}}));
    EXPECT_EQ(nextAlertTitle(), GetParam().message);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// The refused case has DATA "1" but status "2", so it shows that the status is looked at before
// the value. Not found has a good status with DATA "0".
INSTANTIATE_TEST_SUITE_P(
    Replies, CancelTest,
    testing::Values(CancelCase{"refused", FakeService::reply(QJsonObject{{"DATA", "1"}}, "2"), "取消失败！"},
                    CancelCase{"notFound", FakeService::reply(QJsonObject{{"DATA", "0"}}),
                               "未查询到相关数据请核对后重试！"},
                    CancelCase{"cancelled", FakeService::reply(QJsonObject{{"DATA", "1"}}), "取消成功！"}),
    [](const testing::TestParamInfo<CancelCase> &info) { return std::string(info.param.name); });

// The question is still asked for an empty order number; the check comes after the user has
// agreed. Nothing is queued, as no request may go out.
TEST_F(BookingResultTest, cancellingAnOrderWithoutANumberSaysTryAgainAndSendsNothing)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    page->cancelOrd("");
    EXPECT_EQ(platform::Alert::last()->message(), "确定要取消订单吗？");
    platform::Alert::last()->press(0);
    EXPECT_EQ(nextAlertTitle(), "网络异常请重试！");
    EXPECT_EQ(service().count("Set_Cannel_Order"), 0);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// Type "0" turns the page into its failure form and has to be set before showing. The list load
// fails here as well, yet the list exists at 5, unlike in aFailedLoadChangesNothing, where the
// type is left alone.
TEST_F(BookingResultTest, theFailureFormIsTitledAsAFailure)
{
    service().queue("App", "Get_Order_List", ret(QJsonObject{{"Sys_Order", QJsonArray{}}}));
    auto *page = new AP_MakeSureTheOrder;
    page->code = "R-77";
    page->type = "0";
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
    EXPECT_EQ(page->title(), "6/6 预定失败");
    EXPECT_TRUE(accessibleNames(window.get()).contains("6/6 预定失败"));
    EXPECT_EQ(page->mainTableView->y(), 5);
}

TEST_F(BookingResultTest, aSuccessfulCancellationReloadsTheOrders)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    service().queue("App", "Set_Cannel_Order", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(tapNamed(window.get(), "取消订单"));
    ASSERT_TRUE(waitForReplies("Set_Cannel_Order", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(nextAlertTitle(), "取消成功！");
    // Pressing the success alert's button starts the reload, not the cancellation's answer. The
    // new list must therefore be queued between the two presses.
    service().queue("App", "Get_Order_List",
                    ret(QJsonObject{{"Sys_Order", QJsonArray{anOrder("F-1", "已取消", "网上支付", kOneLeg)}}}));
    ASSERT_TRUE(waitForReplies("Get_Order_List", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(page->headerTitle->text(), "您的订单已取消。");
    // The row shrinks from 170 to 125, the height of a cancelled one-way order.
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTableView, {0, 0}), 125);
}

} // namespace

namespace {

// The second row is tapped so that a detail opened with the first order's number would fail.
TEST_F(BookingResultTest, aRowOpensTheDetailWhoseBackButtonReloads)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg), anOrder("F-2", "原始", "月结", kOneLeg)});
    ASSERT_TRUE(tapRow(page->mainTableView, {1, 0}));
    auto *detail = waitForTop<approvalDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderData(), "F-2");
    EXPECT_EQ(detail->controller(), "预定成功");
    EXPECT_EQ(detail->TickSuccessString(), "TickSuccess");
    service().queue("App", "Get_Order_List",
                    ret(QJsonObject{{"Sys_Order", QJsonArray{anOrder("F-1", "已取消", "网上支付", kOneLeg)}}}));
    // The reload brings one order where there were two. A count of 1 shows that the old rows were
    // replaced; adding to them would give 3.
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { tapNamed(window.get(), "返回"); }));
    EXPECT_EQ(page->mainDataArray.size(), 1);
}

TEST_F(BookingResultTest, aTappedRowStaysWhite)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kTwoLegs), anOrder("F-2", "原始", "网上支付", kTwoLegs)});
    ASSERT_TRUE(page->isReturnTicketRow(0));
    // Fetched before the tap, so the same cell is examined afterwards for traces of a selection.
    platform::TableViewCell *cell = page->mainTableView->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tapRow(page->mainTableView, {0, 0}));
    ASSERT_NE(waitForTop<approvalDetailsViewController>(), nullptr);
    EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(page->mainTableView->indexPathForSelectedRow().has_value());
}

// Each order is a section of its own, so two orders give footers for sections 0 and 1.
TEST_F(BookingResultTest, theListItsHeaderAndItsFooterHaveRoundedCorners)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg), anOrder("F-2", "原始", "月结", kOneLeg)});
    for (int section = 0; section < 2; ++section)
        EXPECT_EQ(page->heightForFooterInSection(page->mainTableView, section), 5);
    // The cast gives the braced list one element type, which the loop needs to deduce it.
    for (QWidget *view : {static_cast<QWidget *>(page->mainTableView), page->mainTableView->tableHeaderView(),
                          page->mainTableView->tableFooterView()}) {
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->metaObject()->className());
        EXPECT_EQ(platform::roundedCornerRadius(view), 5);
        // Clipped: the very corner is cut off, the middle is kept.
        EXPECT_FALSE(view->mask().contains(QPoint(0, 0)));
        // A point in the mask is drawn, one outside is cut off. The last pixel is at width - 1 and
        // height - 1.
        EXPECT_FALSE(view->mask().contains(QPoint(view->width() - 1, view->height() - 1)));
        EXPECT_TRUE(view->mask().contains(view->rect().center()));
    }
}

// post() is given a valid number and is refused all the same, because no order list has been
// loaded. The status "0" makes the load fail.
TEST_F(BookingResultTest, beforeAnyOrderTheDetailIsRefused)
{
    service().queue("App", "Get_Order_List", ret(QJsonObject{}, "0"));
    auto *page = new AP_MakeSureTheOrder;
    ASSERT_TRUE(waitForReplies("Get_Order_List", [&] { show(page); }));
    page->post("F-1");
    EXPECT_EQ(nextAlertTitle(), "网络异常请稍后再试！");
}

// The row's own number and payment type travel to the payment page.
TEST_F(BookingResultTest, paymentOpensWithTheOrdersPaymentType)
{
    open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    ASSERT_TRUE(tapNamed(window.get(), "立即支付"));
    auto *pay = waitForTop<OnlinePayViewController>();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->onlinePayOrderData(), "F-1");
    EXPECT_EQ(pay->onlinePayType(), "网上支付");
}

} // namespace

// Three orders give a gap with rows on both sides. The colour is read from a rendered picture of
// the list, as the gaps belong to section headers and footers and not to a cell.
TEST_F(BookingResultTest, theGapsBetweenOrdersShowThePageGrey)
{
    auto *page = open({anOrder("F-1", "原始", "月结", kOneLeg), anOrder("F-2", "原始", "月结", kOneLeg),
                       anOrder("F-3", "原始", "月结", kOneLeg)});
    platform::TableView *list = page->mainTableView;
    const QImage shot = list->grab().toImage();
    const QRect first = list->rectForRowAtIndexPath({0, 0}).toRect();
    // The footer of section 0 and the header of section 2, between the rows.
    const QColor grey(235, 235, 235);
    // QRect::bottom() is the row's last pixel, so + 3 is the third pixel below it, inside the
    // footer of height 5.
    EXPECT_EQ(shot.pixelColor(list->width() / 2, first.bottom() + 3), grey);
    const QRect third = list->rectForRowAtIndexPath({2, 0}).toRect();
    EXPECT_EQ(shot.pixelColor(list->width() / 2, third.top() - 3), grey);
}

// The image is set directly on the header, which spares a reload with a cancelled order.
TEST_F(BookingResultTest, theHeadersImageStandsClearOfItsTitle)
{
    auto *page = open({anOrder("F-1", "原始", "网上支付", kOneLeg)});
    // As a failed or refused order shows it.
    page->header->setImageName("icon_pay_wrong");
    ui::Button *title = page->headerTitle;
    ASSERT_FALSE(title->currentImage().isNull());
    // QRect::right() is the last pixel inside, hence the extra - 1. With an image ending at 19 and
    // a title starting at 30 the gap is 30 - 19 - 1 = 10.
    EXPECT_EQ(title->titleRect().left() - title->imageRect().right() - 1, 10);
}
