/*
 * Plays a traveller applying for a refund on the order's refund page, against a fake service.
 * open() queues the order detail and pushes the page, row() fetches a traveller's cell, and
 * apply() presses the refund button and answers the confirmation. Replies have to be queued before
 * the step that requests them. The tests follow the choice of a ticket, the confirmation, the
 * request sent and the reload after an accepted application, and then check what the page tells
 * its caller through the block that fills the list.
 */
#include "TrainOrderReplies.h"

#include "train/Train_SeleRefundPressengersTableViewCell.h"
#include "train/Train_refundOrderViewController.h"
#include "train/train_OrderOneTableViewCell.h"
#include "train/train_PriceTableViewCell.h"

#include "orders/detailsOneTableViewCell.h"
#include "support/ScreenTest.h"
#include "ui/Button.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using namespace train_replies;

namespace {

// Shared by the detail replies here. The fee is text with two decimals, which lets a test see that
// the price row keeps it as sent.
const QJsonObject kIssued = order("已出票", "已支付", "预付款", {{"TR_NO", "E123"}, {"TR_FEE", "1107.50"}});

class TrainRefundTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-7");
        show(new platform::ViewController);
    }

    // The reply is queued and the block set before the push, since pushing is what makes the page
    // ask for the detail. Pending events are then run so that the table has settled before a test
    // reads its rows.
    Train_refundOrderViewController *open(const QJsonArray &tickets)
    {
        service().queue("TrainApp", "Get_Order_Detail", detail(kIssued, tickets));
        auto *page = new Train_refundOrderViewController;
        page->setRefundCoodStr("TR-1");
        page->setTrain_refund_block([this](const QString &text) { told << text; });
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    // The travellers are in section 2, one row for each ticket in the order sent. The result is
    // null when there is no such cell or it has another type, so tests that read it closely assert
    // it first.
    static Train_SeleRefundPressengersTableViewCell *row(Train_refundOrderViewController *page, int index)
    {
        page->refoundDetailsTabelView()->scrollToRowAtIndexPath({2, index}, platform::TableView::ScrollPosition::Top,
                                                                false);
        return qobject_cast<Train_SeleRefundPressengersTableViewCell *>(
            page->refoundDetailsTabelView()->cellForRowAtIndexPath({2, index}));
    }

    // "退   票", then the confirmation's button.
    void apply(Train_refundOrderViewController *page, int button)
    {
        EXPECT_TRUE(tapNamed(page->view(), "退   票"));
        // A failed ASSERT returns from this helper only, not from the test that called it, and it
        // needs a void function. That is why open(), which returns a page, uses EXPECT instead.
        ASSERT_EQ(nextAlertTitle(), "是否确定退票");
        ASSERT_EQ(platform::Alert::last()->buttons(), (QStringList{"取消", "确定"}));
        // The index follows the button list above: 0 cancels and 1 confirms.
        platform::Alert::last()->press(button);
    }

    QStringList told;
};

TEST_F(TrainRefundTest, OnlyTheTwoWholeStatesTakeNoChoice)
{
    struct Case
    {
        QString state;
        bool choosable;
    };
    // The state is matched exactly: "退票申请中" followed by a space can still be chosen, and so can an
    // empty state. Only the two exact texts block the choice.
    const Case cases[] = {
        {"未退票", true}, {"退票申请中", false}, {"已退票", false}, {"退票申请中 ", true}, {"", true}};
    QJsonArray tickets;
    for (const Case &c : cases)
        tickets.append(ticket("TP-" + c.state, "乘客", c.state));
    auto *page = open(tickets);
    EXPECT_EQ(page->title(), "退票申请");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].state.toStdString());
        Train_SeleRefundPressengersTableViewCell *cell = row(page, i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->markImage, cases[i].choosable ? "icon_log_unremeber" : "icon_bukexuan");
        // A reader hears the traveller and the mark's state, never its image's name.
        QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(cell->seleBtn);
        EXPECT_EQ(mark->role(), QAccessible::CheckBox);
        EXPECT_EQ(mark->text(QAccessible::Name), "乘客");
        EXPECT_EQ(mark->text(QAccessible::Description), "");
        EXPECT_TRUE(mark->state().checkable);
        // From the second row on, this also shows that an earlier choice does not mark the other
        // rows.
        EXPECT_FALSE(mark->state().checked);
        // A ticket that cannot be refunded is heard as unavailable.
        EXPECT_EQ(mark->state().disabled, !cases[i].choosable);
        tap(cell->seleBtn);
        // For a blocked row this asks only that the tap did not choose that ticket. The choice
        // made on an earlier row may still stand, so the test does not expect an empty one.
        EXPECT_EQ(page->chosenTicket().has_value() && *page->chosenTicket() == "TP-" + cases[i].state,
                  cases[i].choosable);
        // The cell is fetched again after the tap, because the table may have replaced it while
        // showing the new choice.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row(page, i)->seleBtn)->state().checked, cases[i].choosable);
        if (cases[i].choosable) {
            EXPECT_EQ(row(page, i)->markImage, "remember");
        }
    }
}

TEST_F(TrainRefundTest, TheRowsShowTheOrderAsSent)
{
    // The empty last argument leaves nothing in front of "车" in the seat text expected below.
    auto *page = open({ticket("TP-1", "李娜", "未退票", "")});
    auto *head =
        qobject_cast<detailsOneTableViewCell *>(page->refoundDetailsTabelView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->ticketNumberLabel, nullptr);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->refoundDetailsTabelView(), {0, 0}), 95);
    Train_SeleRefundPressengersTableViewCell *cell = row(page, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->seatLabel->accessibleName(), "二等座 车 08A");
    EXPECT_EQ(cell->priceLabel->text(), "票价 ¥553.5");
    EXPECT_EQ(cell->serviceFeeLabel->text(), "服务费 ¥5");
    page->refoundDetailsTabelView()->scrollToRowAtIndexPath({3, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *price =
        qobject_cast<train_PriceTableViewCell *>(page->refoundDetailsTabelView()->cellForRowAtIndexPath({3, 0}));
    ASSERT_TRUE(price);
    // The fare keeps its trailing zero, so it is shown as the text that was sent and not as a
    // number formatted again.
    EXPECT_EQ(price->train_pariceLab->text(), "¥ 1107.50");
    EXPECT_EQ(price->allMoneyLab->text(), "¥ 1117");
}

TEST_F(TrainRefundTest, TheConfirmationComesBeforeAskingForATraveller)
{
    auto *page = open({ticket("TP-1", "李娜", "未退票"), ticket("TP-2", "王强", "已退票")});
    apply(page, 0);
    // Gives anything the cancelled confirmation might have queued a chance to run, so that the
    // empty alert text below means something.
    runQueued();
    EXPECT_EQ(alertText(), "");
    apply(page, 1);
    // The missing choice is noticed only after "确定", not when the refund button is pressed.
    EXPECT_EQ(nextAlertTitle(), "请选择退票人");
    platform::Alert::last()->press(0);
    tap(row(page, 0)->seleBtn);
    apply(page, 0);
    runQueued();
    // Cancelling with a ticket chosen keeps the choice and sends nothing.
    EXPECT_EQ(page->chosenTicket(), QString("TP-1"));
    EXPECT_EQ(service().count("SubMit_Refound_Data"), 0);
}

TEST_F(TrainRefundTest, ApplicationsOneTicketAtATime)
{
    struct Case
    {
        QJsonObject reply;
        QString alert;
        bool accepted;
    };
    // Without "RET" the page falls back on its own text; otherwise it shows the service's words,
    // whether the application was refused or accepted.
    const Case cases[] = {
        {noRet(), "未知错误!", false},
        {change("0", "已过退票时间"), "已过退票时间", false},
        {change("1", "退票申请已提交"), "退票申请已提交", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alert.toStdString());
        // The list belongs to the fixture and would otherwise carry texts over from the case
        // before.
        told.clear();
        auto *page = open({ticket("TP-1", "李娜", "未退票"), ticket("TP-2", "王强", "未退票")});
        tap(row(page, 1)->seleBtn);
        service().queue("TrainApp", "SubMit_Refound_Data", c.reply);
        // An accepted application loads the order again, so a second detail is queued, now with
        // TP-2 pending. A refusal loads nothing.
        if (c.accepted)
            service().queue("TrainApp", "Get_Order_Detail",
                            detail(kIssued, {ticket("TP-1", "李娜", "未退票"), ticket("TP-2", "王强", "退票申请中")}));
        // Counted after open() has had its own detail, so one more than this can only be the
        // reload.
        const int loads = service().count("Get_Order_Detail");
        ASSERT_TRUE(waitForReplies("SubMit_Refound_Data", [&] { apply(page, 1); }));
        // Both tickets could be refunded, yet only the id of the chosen one goes out with the
        // order number.
        EXPECT_EQ(service().last("SubMit_Refound_Data")->params(), (QJsonObject{{"NO", "TR-1"}, {"TP_ID", "TP-2"}}));
        if (c.accepted) {
            EXPECT_TRUE(waitForReplyCount("Get_Order_Detail", loads + 1));
        }
        EXPECT_EQ(nextAlertTitle(), c.alert);
        platform::Alert::last()->press(0);
        runQueued();
        // Acceptance clears the choice; a refusal keeps it, so the same ticket can be applied for
        // again at once.
        EXPECT_EQ(page->chosenTicket().has_value(), !c.accepted);
        EXPECT_EQ(page->isRefund(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(row(page, 1)->markImage, "icon_bukexuan");
            EXPECT_EQ(row(page, 0)->markImage, "icon_log_unremeber");
        }
        // Left by "取消": the detail is told each time the flag is read (twice).
        EXPECT_TRUE(tapNamed(page->view(), "取消"));
        waitUntil([&] { return stackDepth() == 1; });
        EXPECT_EQ(told, c.accepted ? QStringList({"有退票", "有退票"}) : QStringList());
    }
}

TEST_F(TrainRefundTest, TapsWhileAnApplicationIsOnItsWaySendNothing)
{
    auto *page = open({ticket("TP-1", "李娜", "未退票")});
    tap(row(page, 0)->seleBtn);
    service().queue("TrainApp", "SubMit_Refound_Data", change("0", "稍后再试"), 150);
    apply(page, 1);
    // The second confirmation still opens and is confirmed, since apply() checks its title. It is
    // the sending that must be held back while the first request is unanswered.
    apply(page, 1);
    ASSERT_TRUE(waitForReplyCount("SubMit_Refound_Data", 1));
    runQueued();
    EXPECT_EQ(service().count("SubMit_Refound_Data"), 1);
}

} // namespace

namespace {

TEST_F(TrainRefundTest, TheJourneyRowsStopsButtonDoesNothingHere)
{
    auto *page = open({ticket("TP-1", "李娜", "未退票")});
    auto *journey =
        qobject_cast<train_OrderOneTableViewCell *>(page->refoundDetailsTabelView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(journey);
    EXPECT_EQ(journey->train_One_numLab->text(), "G7");
    EXPECT_TRUE(tapNamed(journey, "经停"));
    runQueued();
    // The button is there and takes the tap, but no page is pushed and, as the next check shows,
    // no stops are requested.
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(service().count("Query_Tarin_Code"), 0);
}

} // namespace
