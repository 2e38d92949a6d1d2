/*
 * Exercises the order detail page against scripted replies: the sections it plans, its totals, the
 * payment countdown, cancelling, paying and the pages its rows open. The page loads the order and
 * its rebooking fees in two requests and loads them again when it reappears, so many tests push
 * and pop a blank page or close a text page to cause a reload. Section numbers depend on the data,
 * since fee sections come directly after the header and move everything below. A fixed clock makes
 * the countdown predictable, and its timer is either fired by hand or left to run. Replies must be
 * queued before the step that sends the request.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/PriceTableViewCell.h"
#include "flight/orders/approvalDetailsViewController.h"

#include "pickers/approInformationTableViewCell.h"
#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "platform/Timer.h"
#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/readMassageViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimeZone>

#include <optional>

using namespace testing_support;
using Row = flightorders::DetailSection;

class ApprovalDetailsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
    }

    // The detail is passed bare and wrapped here, while the fees are passed as a finished reply,
    // so a test can choose their flag. By default the fee list is empty and the page has no fee
    // section.
    approvalDetailsViewController *open(
        const QJsonObject &detailRet, const QJsonObject &fees = samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}))
    {
        service().queue("App", "Get_Sign_Pay_DataList", fees);
        service().queue("App", "Get_Order_Detail", samples::reply(detailRet));
        auto *page = new approvalDetailsViewController;
        page->setOrderData("F1");
        // Replaces the current time before the page is shown, since the first reply already
        // decides whether the countdown runs.
        page->setClock([] { return now(); });
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(page); }));
        // Waits until the fee request has been sent, not until its answer is processed. Tests that
        // need the fees wait for changePayArr() to reach its size.
        waitUntil([&] { return service().last("Get_Sign_Pay_DataList").has_value(); });
        QCoreApplication::processEvents();
        return page;
    }

    // A fixed moment with an explicit zone, so results do not depend on when or where the tests
    // run.
    static QDateTime now() { return QDateTime(QDate(2026, 12, 17), QTime(15, 0, 0), QTimeZone("Asia/Shanghai")); }
    // Wall-clock text without a zone, as the order's stamp has it. acceptedAgo(2699) is 44 minutes
    // 59 seconds before 15:00:00, that is 14:15:01.
    static QString acceptedAgo(qint64 seconds) { return now().addSecs(-seconds).toString("yyyy-MM-dd HH:mm:ss"); }

    // The page's parts as a user finds them.
    static platform::TableView *table(approvalDetailsViewController *page)
    {
        return partReadAs<platform::TableView>(page->view(), "订单详情");
    }
    // Also serves as a test for existence: the result is null when the page offers no such button.
    static QPushButton *button(approvalDetailsViewController *page, const QString &name)
    {
        return partReadAs<QPushButton>(page->view(), name);
    }
    // One second of the payment window going by; false without a running clock.
    static bool tick(approvalDetailsViewController *page)
    {
        // Fires the first valid timer and returns at once, so one call is one second even if the
        // page had more than one timer.
        for (auto *timer : page->findChildren<platform::Timer *>())
            if (timer->isValid()) {
                timer->fire();
                return true;
            }
        return false;
    }
    // The bar's back arrow.
    bool back() { return tapNamed(window.get(), "返回"); }

    // Reads the kinds from the page's plan but takes the count from the table's data source. The
    // index into the plan thereby also checks that the two agree.
    static QList<Row> kinds(approvalDetailsViewController *page)
    {
        QList<Row> out;
        for (int s = 0; s < page->numberOfSections(table(page)); ++s)
            out << page->plan().at(s)->kind;
        return out;
    }

    // The row is scrolled into view and the events are run before the lookup, so its cell is on
    // screen when asked for.
    static platform::TableViewCell *cellAt(approvalDetailsViewController *page, int section)
    {
        table(page)->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return table(page)->cellForRowAtIndexPath({section, 0});
    }
};

TEST_F(ApprovalDetailsTest, sendsTheOrderAndShowsItsSections)
{
    auto *page = open(samples::twoSegments());
    EXPECT_EQ(page->title(), "订单详情");
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "F1"}}));
    EXPECT_EQ(service().last("Get_Order_Detail")->endpoint, "App");
    EXPECT_EQ(service().last("Get_Sign_Pay_DataList")->params(), (QJsonObject{{"DATA", "F1"}}));
    // The basic layout without fees, texts or approval. Other tests count from it: segments at 1
    // and 2, price at 3, contact at 4.
    EXPECT_EQ(kinds(page), (QList<Row>{Row::Header, Row::Segment, Row::Segment, Row::Price, Row::Contact}));
    EXPECT_EQ(page->heightForRowAtIndexPath(table(page), {1, 0}), 270);
    EXPECT_EQ(page->OL_phone(), "13800138000");
}

TEST_F(ApprovalDetailsTest, approvalAddsMessageAndStepsAndReasonsKeepTheirOrder)
{
    QJsonObject order = samples::order("F1");
    order.insert("ORDER_CONTENT", "备注");
    order.insert("ORDER_TRAVELNO", "TR1");
    const QJsonObject ret = samples::withApproval(samples::twoSegments(order), {"赵敏", "钱多"});
    auto *page =
        open(ret,
             samples::reply(QJsonObject{
                 {"Sys_Sign",
                  QJsonArray{QJsonObject{
                      {"Sign_CONTENT", "王伟|北京-上海改期到上海-北京"}, {"Sign_All_Fee", "120"}, {"SSID", "SS1"}}}}}));
    // Optional sections have fixed places: the fee directly after the header, then after the
    // contact the message, the reasons and the approval. That makes ten sections, with the
    // approval at index 9.
    EXPECT_EQ(kinds(page),
              (QList<Row>{Row::Header, Row::Fee, Row::Segment, Row::Segment, Row::Price, Row::Contact, Row::Message,
                          Row::Reason, Row::Reason, Row::Approval}));
    // 75 for the frame plus 65 for each approval step; the two approvers give 205.
    EXPECT_EQ(page->heightForRowAtIndexPath(table(page), {9, 0}), 75 + 65 * 2);
    auto *reason = cellAt(page, 7);
    ASSERT_TRUE(reason);
    // The travel number comes before the order remark, although the test set the remark first.
    // Section 7 is the first reason row and 8 the second.
    EXPECT_EQ(reason->textLabel()->text(), "差旅单号");
    EXPECT_EQ(cellAt(page, 8)->textLabel()->text(), "订单备注");
    EXPECT_EQ(cellAt(page, 6)->detailTextLabel()->text(), "请批准");
}

TEST_F(ApprovalDetailsTest, priceTotalsKeepTheInsuranceFraction)
{
    QJsonObject ret = samples::twoSegments();
    // Two passengers on the same segment. The ticket prices 980 and 1020.5 make 2000.5, and the
    // insurance 20 and 20.9 makes 40.9; a sum in whole numbers would lose both fractions.
    ret.insert("Sys_Passengers",
               QJsonArray{samples::passenger("P1", "S1", "王伟", "980", "20"),
                          samples::passenger("P2", "S1", "李娜", "1020.5", "20.9")});
    auto *page = open(ret);
    auto *price = qobject_cast<PriceTableViewCell *>(cellAt(page, 3));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->whatTotalAmount->text(), "¥ 2040.9");
    EXPECT_EQ(price->whatTicket->text(), "¥  2000.5");
    EXPECT_EQ(price->whatBoatIdea->text(), "¥  40.9");
}

TEST_F(ApprovalDetailsTest, aReplyToAnOlderLoadIsDroppedAndNothingIsAddedTwice)
{
    auto *page = open(samples::twoSegments());
    QJsonObject older = samples::twoSegments(samples::order("OLD"));
    // The second load gets the older order after 400 ms and the third gets the current one at
    // once, so the replies arrive in the reverse order of the requests.
    service().queue("App", "Get_Order_Detail", samples::reply(older), 400);
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    // Seen again twice over: two loads, the older answered last.
    for (int i = 0; i < 2; ++i) {
        // Covering the page and uncovering it again makes it appear anew, which starts another
        // load.
        push(new platform::ViewController);
        navigation->popViewControllerAnimated(false);
    }
    // Three replies: the one from opening the page and two from the rounds above. Waiting for all
    // of them makes sure the late one has had its chance to do damage.
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 3));
    QCoreApplication::processEvents();
    // Two segments, not four, and a ticket total of 1960, not 3920: a reload replaces what the
    // previous one had collected.
    EXPECT_EQ(page->orderDetailsModeArr().size(), 2);
    EXPECT_EQ(page->StatusModel()->ORDER_ID, "F1");
    EXPECT_DOUBLE_EQ(page->totals().ticket, 1960);
}

TEST_F(ApprovalDetailsTest, aFailedReloadKeepsTheOrderHeldAndShowsNoFeesNorAMessage)
{
    const QJsonObject fee{{"Sign_CONTENT", "王伟|A改期到B"}, {"Sign_All_Fee", "120"}, {"SSID", "SS1"}};
    auto *page = open(samples::twoSegments(), samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{fee}}}));
    ASSERT_EQ(page->changePayArr().size(), 1);
    // Seen again: the order goes unanswered and the fees come with "FAG" "0".
    service().queueDrop("App", "Get_Order_Detail");
    service().queue("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{fee}}}, "0"));
    push(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 2));
    ASSERT_TRUE(waitForReplyCount("Get_Sign_Pay_DataList", 2));
    // Neither request brings usable data, so the checks wait until nothing is under way any more
    // and no late change can follow.
    ASSERT_TRUE(waitForIdleNetwork());
    ASSERT_TRUE(page->StatusModel());
    EXPECT_EQ(page->StatusModel()->ORDER_ID, "F1");
    // The order's status record survives the failed load, but the segment list is cleared at the
    // start or end of it. Code that finds a StatusModel must not conclude that there are segments.
    EXPECT_TRUE(page->orderDetailsModeArr().isEmpty());
    EXPECT_TRUE(page->changePayArr().isEmpty());
    EXPECT_FALSE(kinds(page).contains(Row::Fee));
    EXPECT_EQ(alertText(), "");
}

TEST_F(ApprovalDetailsTest, countdownRunsInsideThePaymentWindowOnly)
{
    struct Case
    {
        QString payType;
        qint64 ago;
        bool runs;
    };
    // The window is 2700 seconds, or 45 minutes, with its end excluded: after 2699 one second
    // remains and the clock runs, after 2700 none does. An order on "月结" has no countdown even ten
    // seconds after acceptance.
    const Case cases[] = {{"网上支付", 2699, true}, {"网上支付", 2700, false}, {"月结", 10, false}};
    for (const Case &c : cases) {
        auto *page = open(samples::twoSegments(samples::order("F1", "原始", c.payType, "未付款", acceptedAgo(c.ago))));
        EXPECT_EQ(page->isCountdown(), c.runs) << c.payType.toStdString() << c.ago;
        // The first header makes room for the countdown text, 40 high, and shrinks to 2.5 without
        // it.
        EXPECT_EQ(page->heightForHeaderInSection(table(page), 0), c.runs ? 40 : 2.5);
    }
}

// The detail counts as the result page does, whatever the device's clock and zone.
TEST_F(ApprovalDetailsTest, theCountdownReadsTheStampAsTheResultPageDoes)
{
    // The remaining time is 2700 minus the seconds since acceptance, read as China time: 14:50 to
    // 15:00 leaves 2100, and 02:15 to 02:20 leaves 2400. A stamp five minutes ahead of the clock
    // counts as no time passed, so the result stays at 2700 and does not grow to 3000.
    const struct
    {
        const char *zone;
        QString accepted;
        QDateTime now;
        qint64 remaining;
    } cases[] = {
        // The device's clock five minutes behind China time.
        {"Asia/Shanghai", "2026-12-17 15:05:00", now(), 2700},
        {"Asia/Shanghai", "2026-12-17 14:50:00", now(), 2100},
        // 02:30 does not exist on the device that night: the stamp is China's.
        {"America/New_York", "2027-03-14 02:30:00",
         QDateTime(QDate(2027, 3, 14), QTime(2, 40), QTimeZone("Asia/Shanghai")), 2100},
        {"Europe/Berlin", "2027-03-28 02:15:00",
         QDateTime(QDate(2027, 3, 28), QTime(2, 20), QTimeZone("Asia/Shanghai")), 2400},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so each device zone is in place before its page is built and
        // ends with its round.
        const testing_support::DeviceTimeZone zone(c.zone);
        service().queue("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
        service().queue(
            "App", "Get_Order_Detail",
            samples::reply(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", c.accepted))));
        auto *page = new approvalDetailsViewController;
        page->setOrderData("F1");
        // Copied, and captured by value below, so the page's clock does not refer to the loop's
        // variable.
        const QDateTime at = c.now;
        page->setClock([at] { return at; });
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(page); }));
        EXPECT_TRUE(page->isCountdown()) << c.zone << " " << c.accepted.toStdString();
        EXPECT_EQ(page->remainingTimer(), c.remaining) << c.zone << " " << c.accepted.toStdString();
    }
}

TEST_F(ApprovalDetailsTest, theLastSecondReloadsTheOrder)
{
    // 2699 of 2700 seconds have gone by, so a single tick reaches zero.
    auto *page = open(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", acceptedAgo(2699))));
    ASSERT_EQ(page->remainingTimer(), 1);
    // Before the first tick the text has blanks where the digits go; the numbers appear only once
    // the timer has fired.
    EXPECT_EQ(page->countdownLabText(), "    请您在  分  秒之内进行支付，否则此订单将被取消。");
    // Queued before the tick, because reaching zero itself sends the request. The reloaded order
    // has no payment window, which is why the countdown is off at the end.
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { EXPECT_TRUE(tick(page)); }));
    EXPECT_EQ(page->countdownLabText(), "    请您在00分00秒之内进行支付，否则此订单将被取消。");
    EXPECT_FALSE(page->isCountdown());
}

TEST_F(ApprovalDetailsTest, bottomBarFollowsTheOrder)
{
    // Three states, three bars: an unpaid online order can be cancelled or paid, an issued one
    // rebooked or refunded, and a cancelled one offers none of these.
    auto *unpaid = open(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", acceptedAgo(10))));
    ASSERT_TRUE(button(unpaid, "取消订单") && button(unpaid, "立即支付"));
    EXPECT_EQ(button(unpaid, "立即支付")->text(), "立即支付");
    auto *issued = open(samples::twoSegments());
    EXPECT_FALSE(button(issued, "取消订单"));
    EXPECT_TRUE(button(issued, "改   期") && button(issued, "退   票"));
    auto *cancelled = open(samples::twoSegments(samples::order("F1", "已取消")));
    EXPECT_FALSE(button(cancelled, "取消订单") || button(cancelled, "改   期") || button(cancelled, "立即支付"));
}

TEST_F(ApprovalDetailsTest, aFailedCancelIsNeverSilent)
{
    // No reply: the connection drops.
    const std::optional<QJsonObject> replies[] = {samples::reply(QJsonObject{{"DATA", "0"}}, "0"),
                                                  samples::reply(QJsonObject{{"DATA", "2"}}),
                                                  samples::reply(QJsonObject{}), std::nullopt};
    for (const std::optional<QJsonObject> &reply : replies) {
        auto *page = open(samples::twoSegments(samples::order("F1", "原始", "月结", "未付款")));
        if (reply)
            service().queue("App", "Set_Cannel_Order", *reply);
        else
            service().queueDrop("App", "Set_Cannel_Order");
        tap(button(page, "取消订单"));
        EXPECT_EQ(nextAlertTitle(), "确定要取消订单吗?");
        // Button 1 of the question confirms. The request goes out on this press and not on the tap
        // that opened the question.
        EXPECT_TRUE(waitForReplies("Set_Cannel_Order", [&] { platform::Alert::last()->press(1); }));
        EXPECT_EQ(nextAlertTitle(), "取消订单发生错误,请重试");
        // Clears the error message so that the next round reads its own question and not a
        // leftover alert.
        platform::Alert::dismissAll();
        EXPECT_EQ(service().last("Set_Cannel_Order")->params(), (QJsonObject{{"Order_ID", "F1"}}));
        // After a failure the order can still be cancelled, so the button stays, and isRefresh
        // stays false because nothing has changed for the opener.
        EXPECT_TRUE(button(page, "取消订单"));
        EXPECT_FALSE(page->isRefresh());
    }
}

TEST_F(ApprovalDetailsTest, aCancelInFlightSendsNothingMoreAndSuccessReloads)
{
    auto *page = open(samples::twoSegments(samples::order("F1", "原始", "月结", "未付款")));
    // The 300 ms delay keeps the first cancellation under way while the button is tapped a second
    // time.
    service().queue("App", "Set_Cannel_Order", samples::reply(QJsonObject{{"DATA", "1"}}), 300);
    tap(button(page, "取消订单"));
    platform::Alert::last()->press(1);
    // Asked again while the first cancellation is on its way: no second question.
    platform::Alert::dismissAll();
    tap(button(page, "取消订单"));
    // The alerts were dismissed just before the tap, so a null here means the tap raised no new
    // question.
    EXPECT_EQ(platform::Alert::last(), nullptr);
    ASSERT_TRUE(waitForReplyCount("Set_Cannel_Order", 1));
    EXPECT_EQ(nextAlertMessage(), "订单取消成功");
    EXPECT_EQ(service().requests("Set_Cannel_Order").size(), 1);
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments(samples::order("F1", "已取消"))));
    // The reload waits for the user to close the success message, so its reply is queued before
    // the press.
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { platform::Alert::last()->press(0); }));
    EXPECT_TRUE(page->isRefresh());
    EXPECT_FALSE(button(page, "取消订单"));
}

TEST_F(ApprovalDetailsTest, closingCallsTheOpenersCallbackOnlyAfterAChange)
{
    struct Case
    {
        QString tickSuccess;
        bool changed;
        int refreshes;
        bool callback = true; // the rebooked-orders list gives none
    };
    // Only a changed order without "TickSuccess" calls the opener's refresh. With "TickSuccess"
    // the closing goes to the pop block instead. In the last row the order changed but no callback
    // was set, and closing must cope with that.
    const Case cases[] = {{"", true, 1}, {"", false, 0}, {"TickSuccess", true, 0}, {"", true, 0, false}};
    for (const Case &c : cases) {
        // A fresh root for each case, so the back arrow has a page to return to and the stack ends
        // at depth 1.
        show(new platform::ViewController);
        service().queue("App", "Get_Order_Detail",
                        samples::reply(samples::twoSegments(samples::order("F1", "原始", "月结", "未付款"))));
        auto *page = new approvalDetailsViewController;
        page->setOrderData("F1");
        int refreshes = 0;
        if (c.callback)
            page->setAirTickets_block([&] { ++refreshes; });
        page->setTickSuccessString(c.tickSuccess);
        int pops = 0;
        page->setController(c.tickSuccess.isEmpty() ? "" : "预定成功");
        page->setPopBlock([&] { ++pops; });
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        if (c.changed) {
            // The complete path of a cancellation: confirm, success message, then the reload that
            // follows closing it. Only after that has the page recorded a change.
            service().queue("App", "Set_Cannel_Order", samples::reply(QJsonObject{{"DATA", "1"}}));
            ASSERT_TRUE(button(page, "取消订单"));
            tap(button(page, "取消订单"));
            EXPECT_TRUE(waitForReplies("Set_Cannel_Order", [&] { platform::Alert::last()->press(1); }));
            ASSERT_EQ(nextAlertMessage(), "订单取消成功");
            service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
            EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { platform::Alert::last()->press(0); }));
        }
        ASSERT_TRUE(back());
        // Closing may take a while, so the counters are read only when the root is the sole page
        // left.
        waitUntil([&] { return stackDepth() == 1; });
        EXPECT_EQ(refreshes, c.refreshes) << c.tickSuccess.toStdString() << c.changed;
        // The pop block is set in each case, yet it may run only when the page was opened with
        // "TickSuccess", and then exactly once.
        EXPECT_EQ(pops, c.tickSuccess.isEmpty() ? 0 : 1);
    }
}

TEST_F(ApprovalDetailsTest, payButtonsOpenThePaymentPageForTheOrderOrTheFee)
{
    auto *page =
        open(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", acceptedAgo(10))),
             samples::reply(QJsonObject{
                 {"Sys_Sign",
                  QJsonArray{QJsonObject{{"Sign_CONTENT", "王伟|A改期到B"}, {"Sign_All_Fee", "120"}, {"SSID", ""}}}}}));
    // The payment page sends its own request on opening. A default reply with the flag "0" answers
    // it, however often it is asked.
    service().setDefault("App", "OnLine_Pay_Ticket", samples::reply(QJsonObject{}, "0"));
    tap(button(page, "立即支付"));
    auto *pay = waitForTop<OnlinePayViewController>();
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->onlinePayOrderData(), "F1");
    EXPECT_EQ(pay->onlinePayType(), "网上支付");
    // An absent identifier marks a payment for the order itself. The fee rows set one even when it
    // is empty, as the next test shows.
    EXPECT_FALSE(pay->changePaySSid());
    // Plays the payment page's part by calling the block it was given; "刷新" makes the detail page
    // note that its opener has to refresh.
    pay->List_Block()("刷新");
    EXPECT_TRUE(page->isRefresh());
}

TEST_F(ApprovalDetailsTest, aFeeRowPaysTheFeeByItsOwnIdentifier)
{
    struct Case
    {
        QString ssid, payType, funName;
    };
    // Two identifiers times two payment types. The type picks the service function, and the
    // identifier goes along as it is, empty or not.
    const Case cases[] = {{"", "网上支付", "OnLine_Pay_Sign"},
                          {"SS7", "网上支付", "OnLine_Pay_Sign"},
                          {"", "易宝支付", "Yee_Pay_Sign"},
                          {"SS7", "易宝支付", "Yee_Pay_Sign"}};
    for (const Case &c : cases) {
        const std::string label = (c.ssid + "/" + c.payType).toStdString();
        auto *page = open(samples::twoSegments(samples::order("F1", "已出票", c.payType)),
                          samples::reply(QJsonObject{{"Sys_Sign",
                                                      QJsonArray{QJsonObject{{"Sign_CONTENT", "王伟|A改期到B"},
                                                                             {"Sign_All_Fee", "120"},
                                                                             {"SSID", c.ssid},
                                                                             {"ORDER_ID", "F1"}}}}}));
        // open() does not wait for the fee reply to be processed, and without the fee there is no
        // row at section 1 to tap.
        ASSERT_TRUE(waitUntil([&] { return page->changePayArr().size() == 1; })) << label;
        auto *fee = qobject_cast<reschedulingTableViewCell *>(cellAt(page, 1));
        ASSERT_TRUE(fee) << label;
        service().queue("App", c.funName, samples::reply(QJsonObject{}, "0"));
        EXPECT_TRUE(waitForReplies(c.funName, [&] { tapNamed(fee, "去支付¥120元"); })) << label;
        auto *pay = topPageAs<OnlinePayViewController>();
        ASSERT_TRUE(pay) << label;
        // Two separate checks: the value must be present, and it may be an empty string. Treating
        // empty as absent would turn the fee into a payment for the whole order.
        ASSERT_TRUE(pay->changePaySSid()) << label;
        EXPECT_EQ(*pay->changePaySSid(), c.ssid) << label;
        EXPECT_TRUE(pay->onlinePayOrderData().isEmpty()) << label;
        EXPECT_EQ(pay->onlinePayType(), c.payType) << label;
        EXPECT_EQ(service().last(c.funName)->params(), (QJsonObject{{"DATA", c.ssid}})) << label;
        // Neither of the functions that pay for the ticket may have been called, in this round or
        // an earlier one.
        EXPECT_TRUE(service().requests("OnLine_Pay_Ticket").isEmpty() && service().requests("Yee_Pay_Ticket").isEmpty())
            << label;
        pay->List_Block()("刷新");
        EXPECT_TRUE(page->isRefresh()) << label;
        platform::Alert::dismissAll();
    }
}

TEST_F(ApprovalDetailsTest, theSecondCardsRulesAskForTheSecondSegment)
{
    const QJsonObject noFees = samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}});
    const QJsonObject twoFees =
        samples::reply(QJsonObject{{"Sys_Sign",
                                    QJsonArray{QJsonObject{{"Sign_CONTENT", "王伟|A改期到B"}, {"SSID", "SS1"}},
                                               QJsonObject{{"Sign_CONTENT", "李娜|A改期到B"}, {"SSID", "SS2"}}}}});
    struct Case
    {
        QJsonObject fees;
        int fees_;
    };
    // Once without fees and once with two, because each fee puts a section ahead of the segments.
    const Case cases[] = {{noFees, 0}, {twoFees, 2}};
    for (const Case &c : cases) {
        auto *page = open(samples::twoSegments(), c.fees);
        ASSERT_TRUE(waitUntil([&] { return page->changePayArr().size() == c.fees_; }));
        for (int k = 1; k <= 2; ++k) {
            // With two fees the segment cards are at sections 3 and 4, without any at 1 and 2. A
            // page that took the section number for the segment number would ask for the wrong
            // rules.
            auto *card = qobject_cast<detailPathTableViewCell *>(cellAt(page, c.fees_ + k));
            ASSERT_TRUE(card) << c.fees_ << "/" << k;
            // Queued once per tap, so a second request in the same round would not find this
            // reply.
            service().queue("App", "Get_Sail_TGQ", samples::reply(QJsonObject{}));
            EXPECT_TRUE(waitForReplies("Get_Sail_TGQ", [&] { tapNamed(card, "服务改签规则▼"); }));
            EXPECT_EQ(service().last("Get_Sail_TGQ")->params(), (QJsonObject{{"SAIL_ID", k == 1 ? "S1" : "S2"}}))
                << c.fees_ << "/" << k;
        }
    }
}

TEST_F(ApprovalDetailsTest, rowsOpenTheirTextsAndTheContactRowNothing)
{
    QJsonObject order = samples::order("F1");
    order.insert("ORDER_TRAVELNO", "TR1");
    order.insert("ORDER_CONTENT", "出差开会，需要早班机");
    QJsonObject ret = samples::twoSegments(order);
    ret.insert("Is_Check", "1");
    ret.insert("Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "财务部"}, {"CHECK_CONTENT", "请批准"}});
    ret.insert(
        "Sys_Order_Check_Ex",
        QJsonArray{QJsonObject{{"CHECKEX_USER_NAME", "赵敏"}, {"CHECKEX_HF_CHECK_CONTENT", "同意，注意控制费用"}}});
    show(new platform::ViewController);
    // Defaults and not queued replies, since the order is loaded again after each text page is
    // closed.
    service().setDefault("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
    service().setDefault("App", "Get_Order_Detail", samples::reply(ret));
    auto *page = new approvalDetailsViewController;
    page->setOrderData("F1");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    ASSERT_EQ(page->plan().at(4)->kind, Row::Contact);
    platform::TableView *rows = table(page);

    struct Case
    {
        int section;
        QString title, text;
    };
    // The sections follow from the data: header, two segments, price and contact take 0 to 4, then
    // the message is 5, the reasons are 6 and 7, and the approval is 8.
    const Case cases[] = {
        {5, "给审批人留言", "请批准"}, {6, "差旅单号", "TR1"}, {7, "订单备注", "出差开会，需要早班机"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(tapRow(rows, {c.section, 0}));
        auto *text = waitForTop<readMassageViewController>();
        ASSERT_TRUE(text) << c.section;
        EXPECT_EQ(text->titleStr, c.title);
        EXPECT_EQ(text->seleString, c.text);
        // Closing the text page makes the order load again. Waiting for that reply keeps the
        // reload from replacing rows during the next tap.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail",
                                   [&] { text->navigationController()->popViewControllerAnimated(false); }));
    }

    ASSERT_TRUE(tapRow(rows, {4, 0}));
    QCoreApplication::processEvents();
    // The root and the order page make two; a third would mean the contact row had opened
    // something.
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_EQ(topPage(), page);

    auto *approval = qobject_cast<approInformationTableViewCell *>(cellAt(page, 8));
    ASSERT_TRUE(approval);
    ASSERT_EQ(approval->stepViews().size(), 1);
    // The tap goes to the remark inside an approval step and not to the row as a whole, and opens
    // the same text page under its own title.
    ASSERT_TRUE(tapNamed(approval, "同意，注意控制费用"));
    auto *remark = waitForTop<readMassageViewController>();
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->titleStr, "审批备注");
    EXPECT_EQ(remark->seleString, "同意，注意控制费用");
}

TEST_F(ApprovalDetailsTest, theCountdownLivesWithThePage)
{
    show(new platform::ViewController);
    service().setDefault("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
    service().setDefault(
        "App", "Get_Order_Detail",
        samples::reply(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", acceptedAgo(10)))));
    auto *page = new approvalDetailsViewController;
    page->setOrderData("F1");
    // This clock stands still. Any fall in the remaining time later on therefore comes from the
    // timer's ticks and not from reading the time again.
    page->setClock([] { return now(); });
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    ASSERT_TRUE(page->countdownTimerRuns());

    // Covered by a pushed page it keeps ticking.
    push(new platform::ViewController);
    EXPECT_TRUE(page->countdownTimerRuns());
    const qint64 before = page->remainingTimer();
    // Waits for the real timer here instead of firing it by hand, which shows that it keeps
    // working while another page is on top.
    EXPECT_TRUE(waitUntil([&] { return page->remainingTimer() < before; }));
    EXPECT_TRUE(page->countdownTimerRuns());
    ASSERT_TRUE(waitForReplies("Get_Order_Detail",
                               [&] { topPage()->navigationController()->popViewControllerAnimated(false); }));
    // Coming back loads the order again, and the countdown must be running after that reload too.
    EXPECT_TRUE(page->countdownTimerRuns());

    // Closed, it stops at once, nothing changed or not.
    ASSERT_TRUE(back());
    // Read straight after the tap without waiting, so the timer has to be stopped by the closing
    // itself.
    EXPECT_FALSE(page->countdownTimerRuns());
}

TEST_F(ApprovalDetailsTest, theTickedCountdownShowsMinutesAndSecondsInCourierOrange)
{
    auto *page = open(samples::twoSegments(samples::order("F1", "原始", "网上支付", "未付款", acceptedAgo(10))));
    auto *header = qobject_cast<QLabel *>(table(page)->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), "    请您在  分  秒之内进行支付，否则此订单将被取消。");
    // Ten seconds had passed, leaving 2690, and this tick makes it 2689, to be shown as 44分49秒.
    ASSERT_TRUE(tick(page));
    auto *label = qobject_cast<QLabel *>(table(page)->headerViewForSection(0));
    // The label is the same object before and after: a tick changes its text and does not build a
    // new header.
    ASSERT_EQ(label, header) << "the shown header ticks";
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    const QString html = label->text();
    // Drawn as rich text, the four blanks before the sentence still show.
    QTextDocument drawn;
    // Rich text normally collapses leading blanks. Rendering it and reading it back as plain text
    // shows what the user gets: four blanks exactly, as the check for five confirms.
    drawn.setHtml(html);
    EXPECT_TRUE(drawn.toPlainText().startsWith("    请您在")) << drawn.toPlainText().toStdString();
    EXPECT_FALSE(drawn.toPlainText().startsWith("     ")) << drawn.toPlainText().toStdString();
    EXPECT_TRUE(html.contains("color:#ec6a41")) << html.toStdString();
    EXPECT_TRUE(html.contains("font-size:16px")) << html.toStdString();
    EXPECT_TRUE(html.contains("font-family:'Courier'")) << html.toStdString();
    const qint64 left = page->remainingTimer();
    // Both numbers are padded to two digits with zeros, so seven seconds would read 00分07秒.
    const QString shown = QString("%1分%2秒").arg(left / 60, 2, 10, QChar('0')).arg(left % 60, 2, 10, QChar('0'));
    // The closing tag directly before the rest of the sentence shows that the coloured part ends
    // with the seconds.
    EXPECT_TRUE(html.contains(">" + shown + "</span>之内进行支付")) << html.toStdString();
    delete header;
}
