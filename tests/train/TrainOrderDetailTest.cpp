/*
 * Shows the order detail page on prepared Get_Order_Detail replies and checks its table, its
 * button bar and the pages it opens. The page reads the order each time it appears, so a test must
 * queue one reply for every appearance, including the return from a pushed page. Payment,
 * cancellation and refund set a change mark, isPayResult, which decides whether the orders tab is
 * told once the page is left. Delayed replies are used to look at the page while a request is
 * still under way. A second fixture pins the clock for texts that depend on today.
 */
#include "TrainOrderReplies.h"

#include "train/TrainPassengers_TableViewCell.h"
#include "train/Train_OnlinePayViewController.h"
#include "train/Train_OrderDetailViewController.h"
#include "train/Train_passengerViewController.h"
#include "train/Train_refundOrderViewController.h"
#include "train/train_OrderOneTableViewCell.h"
#include "train/train_PriceTableViewCell.h"
#include "train/train_numViewController.h"

#include "orders/detailsOneTableViewCell.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/WebView.h"
#include "support/ScreenTest.h"
#include "ui/Button.h"
#include "ui/readMassageViewController.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using namespace train_replies;

namespace {

// The pair covers both ways of drawing a ticket row: the first has a coach and is not refunded,
// the second has no coach, the seat text "无座" and a refund. Their order matters, as tests pick
// them by row.
const QJsonArray kTickets{ticket("TP-1", "李娜", "未退票"),
                          ticket("TP-2", "王强", "已退票", "", {{"TP_SEATNO", "无座"}})};

class TrainOrderDetailTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-7");
        show(new platform::ViewController);
    }

    // The set function runs before the push, so blocks and marks are in place when the page first
    // loads. The result is checked with EXPECT because googletest's ASSERT macros need a function
    // that returns void.
    Train_OrderDetailViewController *open(const QJsonObject &reply,
                                          const std::function<void(Train_OrderDetailViewController *)> &set = {})
    {
        service().queue("TrainApp", "Get_Order_Detail", reply);
        auto *page = new Train_OrderDetailViewController;
        page->setCoodeStr("TR-1");
        if (set)
            set(page);
        // The push happens inside the wait so that the reply it causes is the one waited for.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    // Shows the page again (as after a pushed page) with this reply.
    void reappear(const QJsonObject &reply)
    {
        service().queue("TrainApp", "Get_Order_Detail", reply);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] {
            push(new platform::ViewController);
            navigation->popViewControllerAnimated(false);
        }));
        runQueued();
    }

    // Scrolls first, since a row out of view may have no cell. The result is null if there is no
    // cell or it is of another class, so callers check it before use.
    template <class Cell>
    static Cell *cellAt(Train_OrderDetailViewController *page, int section, int row = 0)
    {
        page->approvalDetailsTabelView()->scrollToRowAtIndexPath({section, row},
                                                                 platform::TableView::ScrollPosition::Top, false);
        return qobject_cast<Cell *>(page->approvalDetailsTabelView()->cellForRowAtIndexPath({section, row}));
    }

    QStringList told;
};

TEST_F(TrainOrderDetailTest, TheBarComesFromTheWholeStateTexts)
{
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    struct Case
    {
        QJsonObject order;
        QString cancel, pay, refund; // empty: no such button
        int cancelWidth;
    };
    // Each row differs from a neighbour in what decides the bar. A paid order not yet issued can
    // be cancelled with "预付款" but not with "月结". After a failed issue it is TR_PAY_STATES_END that
    // decides, not the "已支付" both orders show. Cancel takes half the width beside a pay button and
    // the full width alone.
    const Case cases[] = {
        {order("原始订单", "未支付", "网上支付"), "取消订单", "立即支付", "", W / 2},
        {order("原始订单", "未支付", "月结"), "取消订单", "预付款支付", "", W / 2},
        {order("已出票", "未支付", "预付款"), "", "", "", 0},
        {order("原始订单", "已支付", "预付款"), "取消订单", "", "", W},
        {order("原始订单", "已支付", "月结"), "", "", "", 0},
        {order("已出票", "已支付", "网上支付"), "", "", "退   票", 0},
        {order("出票失败", "已支付", "预付款", {{"TR_PAY_STATES_END", "已支付"}}), "取消订单", "", "", W},
        {order("出票失败", "已支付", "预付款", {{"TR_PAY_STATES_END", "未支付"}}), "", "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QJsonDocument(c.order).toJson(QJsonDocument::Compact).toStdString());
        auto *page = open(detail(c.order));
        EXPECT_EQ(page->title(), "订单详情");
        // A missing button reads as a null QString, which Qt treats as equal to the empty text in
        // the table.
        EXPECT_EQ(page->cancelBtn() ? page->cancelBtn()->text() : QString(), c.cancel);
        EXPECT_EQ(page->payBtn() ? page->payBtn()->text() : QString(), c.pay);
        EXPECT_EQ(page->refoundBtn() ? page->refoundBtn()->text() : QString(), c.refund);
        if (page->cancelBtn()) {
            EXPECT_EQ(page->cancelBtn()->geometry(), QRect(0, H - 64 - 44, c.cancelWidth, 44));
        }
        // Pay need not be asked about, since in these cases it appears only together with cancel.
        // The table gives up the 44 that the bar occupies.
        const bool bar = !c.cancel.isEmpty() || !c.refund.isEmpty();
        EXPECT_EQ(page->approvalDetailsTabelView()->height(), H - 64 - (bar ? 44 : 0));
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainOrderDetailTest, SectionsHeadAndTicketRows)
{
    const QJsonArray steps{QJsonObject{{"CHECKEX_USER_NAME", "刘经理"}}};
    struct Case
    {
        QString isCheck;
        QJsonArray steps;
        QString ticketNo;
        int sections;
        int headHeight;
    };
    // The check flag alone adds the two approval sections: steps sent with "0" are ignored, and
    // "1" without steps still gives 8. A ticket number makes the head row taller, 133 instead of
    // 95.
    const Case cases[] = {
        {"0", steps, "", 6, 95},
        {"1", {}, "E123", 8, 133},
        {"1", steps, "E123", 8, 133},
    };
    for (const Case &c : cases) {
        auto *page = open(detail(order("已出票", "已支付", "预付款", {{"TR_NO", c.ticketNo}}), kTickets, c.isCheck,
                                 c.steps, {{"CHECK_CONTENT", "请批准"}, {"CHECK_ORG_NAME", "市场部"}}));
        platform::TableView *table = page->approvalDetailsTabelView();
        EXPECT_EQ(table->numberOfSections(), c.sections);
        EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 0}), c.headHeight);
        if (c.sections == 8) {
            // Each approval step adds 65 to a base of 75, so the row is 75 high with no steps and
            // 140 with one.
            EXPECT_EQ(page->heightForRowAtIndexPath(table, {7, 0}), 65 * c.steps.size() + 75);
        }
        auto *head = cellAt<detailsOneTableViewCell>(page, 0);
        ASSERT_TRUE(head);
        // The label is created only for a non-empty ticket number, so code using it has to allow
        // for null.
        EXPECT_EQ(head->ticketNumberLabel != nullptr, !c.ticketNo.isEmpty());
        EXPECT_EQ(table->numberOfRowsInSection(2), 2);
        auto *withCoach = cellAt<TrainPassengers_TableViewCell>(page, 2, 0);
        auto *withoutCoach = cellAt<TrainPassengers_TableViewCell>(page, 2, 1);
        ASSERT_TRUE(withCoach && withoutCoach);
        EXPECT_EQ(withCoach->seatLabel->accessibleName(), "二等座 05车 08A");
        EXPECT_EQ(withoutCoach->seatLabel->accessibleName(), "二等座无座");
        EXPECT_EQ(withCoach->priceLabel->text(), "票价(服务费) ¥ 553.5+5");
        // "未退票" creates no label at all, rather than an empty one.
        EXPECT_EQ(withCoach->refundLabel, nullptr);
        ASSERT_TRUE(withoutCoach->refundLabel);
        EXPECT_EQ(withoutCoach->refundLabel->text(), "已退票");
        auto *price = cellAt<train_PriceTableViewCell>(page, 3);
        ASSERT_TRUE(price);
        // The sums agree with two tickets at 553.5 plus a fee of 5 each: 1107 and 10, together
        // 1117. The refunded ticket is still included.
        EXPECT_EQ(price->allMoneyLab->text(), "¥ 1117.0");
        EXPECT_EQ(price->train_pariceLab->text(), "¥ 1107.0");
        EXPECT_EQ(price->service_PariceLab->text(), "¥ 10.0");
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainOrderDetailTest, RowsOpenTheirPagesAndOthersDoNothing)
{
    const QJsonObject full = detail(order("已出票", "已支付", "预付款", {{"TR_CONTENT", "靠窗"}}), kTickets, "1", {},
                                    {{"CHECK_CONTENT", "请批准"}});
    auto *page = open(full);
    platform::TableView *table = page->approvalDetailsTabelView();
    ASSERT_TRUE(tapRow(table, {4, 0}));           // the contact
    // Called directly because a row that does not exist cannot be tapped. The page has to check
    // both section and row: this order has two tickets and sections 0 to 7.
    page->didSelectRowAtIndexPath(table, {2, 5}); // no such ticket
    page->didSelectRowAtIndexPath(table, {9, 0}); // no such section
    EXPECT_EQ(topPage(), page);
    struct Case
    {
        platform::IndexPath row;
        QString title, text;
    };
    const Case cases[] = {{{5, 0}, "给服务商留言", "靠窗"}, {{6, 0}, "给审批人留言", "请批准"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(tapRow(table, c.row));
        auto *read = waitForTop<readMassageViewController>();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->titleStr, c.title);
        EXPECT_EQ(read->seleString, c.text);
        // Popping the reader makes the detail page appear again and load, so its reply has to be
        // waiting before the pop.
        service().queue("TrainApp", "Get_Order_Detail", full);
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { navigation->popViewControllerAnimated(false); }));
        runQueued();
    }
    ASSERT_TRUE(tapRow(table, {2, 1}));
    auto *passenger = waitForTop<Train_passengerViewController>();
    ASSERT_TRUE(passenger);
    // The row picks the passenger: row 1 is the second ticket.
    EXPECT_EQ(passenger->SelePassengerModel().TP_ID, "TP-2");
}

TEST_F(TrainOrderDetailTest, TheOrdersTabHearsOfAChangeOnceTheDetailIsLeft)
{
    struct Case
    {
        QString what;
        bool fromResult;
        bool change;
        QStringList heard;
    };
    // Being told takes two things: a change, and a page not opened from the booking result. The
    // third case has the change but carries the "TrainSuccess" mark, so nothing is heard.
    const Case cases[] = {
        {"changed, from the orders tab", false, true, {"火车票"}},
        {"unchanged", false, false, {}},
        {"changed, from the booking result", true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        told.clear();
        auto *page = open(detail(order("原始订单", "未支付", "网上支付")), [&](Train_OrderDetailViewController *p) {
            p->setTrain_Pay_block([this](const QString &text) { told << text; });
            if (c.fromResult)
                p->setTrainSuccesssStr("TrainSuccess");
        });
        if (c.change) {
            // One tap uses both replies in turn: the cancellation succeeds, then the page reads
            // the order again. The wait is therefore for the second.
            service().queue("TrainApp", "Exit_Order_Data", change("1", "订单取消成功"));
            service().queue("TrainApp", "Get_Order_Detail", detail(order("无效订单", "未支付", "网上支付")));
            ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { EXPECT_TRUE(tapNamed(page->view(), "取消订单")); }));
            EXPECT_EQ(nextAlertTitle(), "订单取消成功");
            platform::Alert::last()->press(0);
            EXPECT_TRUE(page->isPayResult());
        }
        // Covered by a pushed page: not yet.
        reappear(detail(order("原始订单", "未支付", "网上支付")));
        EXPECT_TRUE(told.isEmpty());
        navigation->popViewControllerAnimated(false);
        EXPECT_EQ(told, c.heard);
    }
}

TEST_F(TrainOrderDetailTest, AdvancePaymentAndCancellationOutcomes)
{
    struct Case
    {
        QString funName;
        QJsonObject reply;
        QString alert;
        bool changed;
    };
    // A reply without RET is treated differently by the two calls: payment shows a general error,
    // cancellation stays silent. With "0" the service's text is shown and nothing changes; with
    // "1" the order is marked changed and read again.
    const Case cases[] = {
        {"Pay_Order_Data", noRet(), "未知错误,请重试!", false},
        {"Pay_Order_Data", change("0", "余额不足"), "余额不足", false},
        {"Pay_Order_Data", change("1", "支付成功"), "支付成功", true},
        {"Exit_Order_Data", noRet(), "", false},
        {"Exit_Order_Data", change("0", "不能取消"), "不能取消", false},
        {"Exit_Order_Data", change("1", "订单取消成功"), "订单取消成功", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.funName + " " + c.alert).toStdString());
        auto *page = open(detail(order("原始订单", "未支付", "月结")));
        service().queue("TrainApp", c.funName, c.reply);
        if (c.changed)
            service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "已支付", "月结")));
        // Counts run on through all cases, so the number is taken just before the tap and compared
        // as a difference.
        const int loads = service().count("Get_Order_Detail");
        const QString button = c.funName == "Pay_Order_Data" ? "预付款支付" : "取消订单";
        ASSERT_TRUE(waitForReplies(c.funName, [&] { EXPECT_TRUE(tapNamed(page->view(), button)); }));
        EXPECT_EQ(service().last(c.funName)->params(), (QJsonObject{{"DATA", "TR-1"}}));
        if (c.changed) {
            // The second load starts only after the change has been answered, so waiting for that
            // answer alone would be too early.
            EXPECT_TRUE(waitForReplyCount("Get_Order_Detail", loads + 1));
        }
        runQueued();
        // alertText() closes each alert with a bar, so a second alert would show up here as extra
        // text.
        EXPECT_EQ(alertText(), c.alert.isEmpty() ? QString() : c.alert + "|");
        EXPECT_EQ(service().count("Get_Order_Detail"), loads + (c.changed ? 1 : 0));
        EXPECT_EQ(page->isPayResult(), c.changed);
        // The silent cancellation case may have no alert to press.
        if (platform::Alert::last())
            platform::Alert::last()->press(0);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainOrderDetailTest, TapsWhileAChangeIsOnItsWaySendNothing)
{
    auto *page = open(detail(order("原始订单", "未支付", "月结")));
    // The delay of 150 keeps both requests open during all six taps. Without it an early answer
    // could allow a second, rightful request.
    service().queue("TrainApp", "Exit_Order_Data", change("0", "稍后再试"), 150);
    service().queue("TrainApp", "Pay_Order_Data", change("0", "稍后再试"), 150);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tapNamed(page->view(), "取消订单"));
        EXPECT_TRUE(tapNamed(page->view(), "预付款支付"));
    }
    ASSERT_TRUE(waitForReplyCount("Exit_Order_Data", 1));
    ASSERT_TRUE(waitForReplyCount("Pay_Order_Data", 1));
    runQueued();
    // One of each is expected, so a waiting cancellation blocks further cancellations but not the
    // payment.
    EXPECT_EQ(service().count("Exit_Order_Data"), 1);
    EXPECT_EQ(service().count("Pay_Order_Data"), 1);
}

TEST_F(TrainOrderDetailTest, WebPaymentAndRefundMarkTheOrderChanged)
{
    auto *page = open(detail(order("原始订单", "未支付", "网上支付")));
    service().queue("TrainApp", "Set_Web_Pay_Ops", payPage());
    EXPECT_TRUE(waitForReplies("Set_Web_Pay_Ops", [&] { EXPECT_TRUE(tapNamed(page->view(), "立即支付")); }));
    auto *pay = waitForTop<Train_OnlinePayViewController>();
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->trainPayID(), "TR-1");
    // Opening the payment page is not yet a change; the mark comes when that page reports the end.
    EXPECT_FALSE(page->isPayResult());
    // The payment page goes on to its return address: paid, and the order is read again.
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "已支付", "网上支付")));
    // Asking for the return address ends the payment: the web page is refused, the payment page
    // reports and leaves, and the detail page appears again and loads.
    EXPECT_TRUE(waitForReplies("Get_Order_Detail",
                               [&] { EXPECT_FALSE(pay->OnelineWebView()->navigationRequested(QUrl(kBack))); }));
    EXPECT_TRUE(page->isPayResult());
    // Web payment must not also send the request used for advance payment.
    EXPECT_EQ(service().count("Pay_Order_Data"), 0);
    navigation->popToRootViewControllerAnimated(false);

    page = open(detail(order("已出票", "已支付", "网上支付"), kTickets));
    service().queue("TrainApp", "Get_Order_Detail", detail(order("已出票", "已支付", "网上支付"), kTickets));
    EXPECT_TRUE(tapNamed(page->view(), "退   票"));
    auto *refund = waitForTop<Train_refundOrderViewController>();
    ASSERT_TRUE(refund);
    EXPECT_EQ(refund->refundCoodStr(), "TR-1");
    // Calls the block as the refund page would, to show that the detail page has set one and that
    // it marks the order as changed.
    refund->train_refund_block()("有退票");
    EXPECT_TRUE(page->isPayResult());
}

TEST_F(TrainOrderDetailTest, AFailedLoadKeepsTheOrderAndDecidesTheBarAgain)
{
    auto *page = open(detail(order("原始订单", "未支付", "网上支付"), kTickets));
    ASSERT_TRUE(page->cancelBtn());
    // The delay leaves time to see the page before the answer. The reply has no RET, so the load
    // counts as failed.
    service().queue("TrainApp", "Get_Order_Detail", noRet(), 150);
    push(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    // Gone while the load is on its way.
    EXPECT_EQ(page->cancelBtn(), nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 2));
    runQueued();
    // The failed load must not empty the page: both passengers of the first reply are still there.
    EXPECT_EQ(page->detail().passengers.size(), 2);
    EXPECT_EQ(page->approvalDetailsTabelView()->numberOfRowsInSection(2), 2);
    // The buttons were taken away when the load began, so they must be rebuilt from the kept order
    // even on failure. Otherwise a failed load would leave the user unable to pay or cancel.
    ASSERT_TRUE(page->cancelBtn());
    EXPECT_EQ(page->payBtn()->text(), "立即支付");
}

TEST_F(TrainOrderDetailTest, AReplyToAnOlderLoadIsDropped)
{
    // The first answer is held back by 200 and the second is not, so the older one arrives last
    // and would overwrite the newer order if it were accepted.
    service().queue("TrainApp", "Get_Order_Detail", detail(order("原始订单", "未支付", "网上支付"), kTickets), 200);
    service().queue("TrainApp", "Get_Order_Detail", detail(order("已出票", "已支付", "网上支付"), {kTickets.at(0)}));
    // Built by hand, because open() would wait for the first reply and the two loads would no
    // longer overlap.
    auto *page = new Train_OrderDetailViewController;
    page->setCoodeStr("TR-1");
    push(page);
    push(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForReplyCount("Get_Order_Detail", 2));
    runQueued();
    EXPECT_EQ(page->detail().order.TR_STATES, "已出票");
    // One passenger, not two, shows that the ticket list also comes from the newer reply.
    EXPECT_EQ(page->detail().passengers.size(), 1);
    ASSERT_TRUE(page->refoundBtn());
}

} // namespace

namespace {

// Adds a fixed clock to the helpers of the detail fixture. Deriving from it does not run that
// fixture's tests again, as googletest ties each test to the class it names.
class TrainOrderJourneyTest : public TrainOrderDetailTest
{
protected:
    void SetUp() override
    {
        TrainOrderDetailTest::SetUp();
        // "今日" depends on the current date, so the day is pinned to 9 May 2027.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 9), QTime(7, 0)));
    }
    void TearDown() override
    {
        // The clock is shared by the whole process and would stay fixed for later tests.
        platform::Clock::reset();
        TrainOrderDetailTest::TearDown();
    }
};

TEST_F(TrainOrderJourneyTest, TheJourneyRowShowsTheTrainAndItsStopsOpenTheTimetable)
{
    struct Case
    {
        QString date, duration;
        QString day, time;
    };
    // The first date equals the pinned day and reads "今日"; the next day gets its weekday, and a
    // date without a time is accepted. 72 minutes become 1 hour 12. An empty date and a duration
    // of "0" both give empty texts, not a zero or a broken date.
    const Case cases[] = {
        {"2027-05-09 08:00:00", "72", "2027年05月09日 今日 开", "1小时12分"},
        {"2027-05-10", "45", "2027年05月10日 周一 开", "45分"},
        {"", "0", "", ""},
    };
    for (const Case &c : cases) {
        auto *page =
            open(detail(order("已出票", "已支付", "预付款", {{"TR_FDATE", c.date}, {"TR_DURATION", c.duration}})));
        auto *journey = cellAt<train_OrderOneTableViewCell>(page, 1);
        ASSERT_TRUE(journey);
        EXPECT_EQ(journey->train_One_numLab->text(), "G7");
        EXPECT_EQ(journey->train_One_startLab->text(), "上海虹桥");
        EXPECT_EQ(journey->train_One_arriveDateLab->text(), "09:12");
        EXPECT_EQ(journey->train_One_dateLab->text(), c.day);
        EXPECT_EQ(journey->train_One_TimeLabe->text(), c.time);
        navigation->popViewControllerAnimated(false);
    }
    auto *page = open(detail(order("已出票", "已支付", "预付款")));
    // An empty list of stations is enough, since the test checks that the timetable page opens and
    // not what it shows.
    service().queue("TrainApp", "Query_Tarin_Code", ret(QJsonObject{{"Train_Station", QJsonArray{}}}));
    EXPECT_TRUE(tapNamed(cellAt<train_OrderOneTableViewCell>(page, 1), "经停"));
    auto *stops = waitForTop<train_numViewController>();
    ASSERT_TRUE(stops);
    // Opening the timetable sends a request that nothing above waits for, so it is allowed to
    // finish before the fixture is taken down.
    waitForIdleNetwork();
}

} // namespace
