/*
 * Drives the approval page of a train order through its own widgets and compares what it shows and
 * sends with scripted service replies. The helper open() queues a detail reply, pushes the page
 * and waits for the answer, so a test starts with a loaded page; it then taps the choice, the
 * remark and the submit button and reads the request that went out. What the page reports through
 * its approval block collects in the shared list told, which has to stay empty until a successful
 * decision has been confirmed.
 */
#include "TrainOrderReplies.h"

#include "booking/train_OrderThreeTableViewCell.h"
#include "train/AP_Train_OrderViewController.h"
#include "train/Train_passengerViewController.h"
#include "train/confirm_OrderTwoTableViewCell.h"

#include "platform/TextView.h"
#include "support/ScreenTest.h"
#include "ui/Button.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using namespace train_replies;

namespace {

const QJsonArray kTickets{ticket("TP-1", "李娜", "未退票"), ticket("TP-2", "王强", "未退票")};

class TrainApprovalTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-7");
        // A plain page lies at the bottom of the stack, so the approval page can be popped, and a
        // stack depth of 1 later means that it has left.
        show(new platform::ViewController);
    }

    AP_Train_OrderViewController *open(const QJsonObject &reply)
    {
        // The reply, the order id and the block are in place before the push, because the push is
        // what makes the page ask for its order.
        service().queue("TrainApp", "Get_Order_Detail", reply);
        auto *page = new AP_Train_OrderViewController;
        page->setApprovalTrain_OrderData("TR-9");
        page->setTrain_Approval_Block([this](const QString &text) { told << text; });
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    template <class Cell>
    static Cell *cellAt(AP_Train_OrderViewController *page, int section, int row = 0)
    {
        // The row is scrolled into view before its cell is asked for. The cast gives null for a
        // missing cell or one of another type, so callers assert on the result first.
        page->fillInTrain_OrderTab()->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::Top,
                                                             false);
        return qobject_cast<Cell *>(page->fillInTrain_OrderTab()->cellForRowAtIndexPath({section, row}));
    }

    QStringList told;
};

TEST_F(TrainApprovalTest, ShowsTheOrderOnceWithMaskedDocuments)
{
    auto *page =
        open(detail(order("待审批", "未支付", "月结"), kTickets, "1",
                    {QJsonObject{{"CHECKEX_USER_NAME", "刘经理"}}, QJsonObject{{"CHECKEX_USER_NAME", "陈总监"}}},
                    {{"CHECK_CONTENT", "请批准"}, {"CHECK_ORG_NAME", "市场部"}}));
    EXPECT_EQ(page->title(), "审批详情");
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "TR-9"}}));
    platform::TableView *table = page->fillInTrain_OrderTab();
    EXPECT_EQ(table->numberOfSections(), 8);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 0}), 108);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {2, 0}), 70);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {7, 0}), 205);
    auto *seat = cellAt<confirm_OrderTwoTableViewCell>(page, 1);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->confirm_OrderTwo_seatLab->text(), "二等座");
    EXPECT_EQ(seat->confirm_OrderTwo_moneyLab->accessibleName(), "¥ 553.5+5(手续费)");
    EXPECT_EQ(seat->confirm_OrderTwo_numLab->text(), "x 2张");
    auto *traveller = cellAt<train_OrderThreeTableViewCell>(page, 2, 1);
    ASSERT_TRUE(traveller);
    EXPECT_EQ(traveller->train_orderThree_UserName->text(), "王强");
    // The first 14 characters of the number stay readable and four stars take the place of the
    // last four.
    EXPECT_EQ(traveller->train_orderThree_Certificate->text(), "身份证 11010119880101****");
    // isVisibleTo asks whether the button would show if its cell did, so the answer doesn't depend
    // on the cell being on screen.
    EXPECT_FALSE(traveller->train_orderTree_deleteBtn->isVisibleTo(traveller));
    QWidget *header = page->viewForHeaderInSection(table, 2);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->findChild<QLabel *>("passengerCount")->text(), "X 2");
    // The header was asked for directly and not by the table, so it is deleted here.
    delete header;

    // Back from a pushed page: nothing is loaded again.
    ASSERT_TRUE(tapRow(table, {2, 0}));
    auto *passenger = waitForTop<Train_passengerViewController>();
    ASSERT_TRUE(passenger);
    EXPECT_EQ(passenger->SelePassengerModel().TP_ID, "TP-1");
    navigation->popViewControllerAnimated(false);
    // Queued work runs before the count is read; a second load started on the way back would
    // otherwise be missed.
    runQueued();
    EXPECT_EQ(service().count("Get_Order_Detail"), 1);
}

TEST_F(TrainApprovalTest, TheChoiceAndTheRemarkMakeTheDecision)
{
    struct Case
    {
        QList<int> taps; // 50 "同意", 51 "不同意"
        QString remark;  // written on the remark page; empty leaves the placeholder
        QString fag, content;
    };
    // The page starts on 同意, which is sent as FAG "1", and a tap flips the choice whichever button
    // it lands on. {51} gives "0", {50} gives "0" as well, and {50, 51} flips twice and ends at
    // "1" again.
    const Case cases[] = {
        {{}, "", "1", ""},
        {{51}, "超标准", "0", "超标准"},
        {{50}, "", "0", ""},     // a tap on the chosen one chooses the other
        {{50, 51}, "", "1", ""}, // and back
    };
    for (const Case &c : cases) {
        auto *page = open(detail(order("待审批", "未支付", "月结"), kTickets));
        EXPECT_TRUE(page->yesBtn()->isChecked());
        EXPECT_FALSE(page->noBtn()->isChecked());
        for (int tag : c.taps)
            EXPECT_TRUE(tapNamed(page->view(), tag == 50 ? "同意" : "不同意"));
        EXPECT_NE(page->yesBtn()->isChecked(), page->noBtn()->isChecked());
        EXPECT_TRUE(tapNamed(page->view(), "审批备注"));
        auto *write = waitForTop<writeViewController>();
        ASSERT_TRUE(write);
        EXPECT_EQ(write->titleStr, "审批备注");
        EXPECT_EQ(write->seleString, "请填写备注");
        // The remark page opens with the placeholder as its text, so it is cleared before typing.
        // With an empty remark the placeholder shows again on the approval page, yet CONTENT goes
        // out as "".
        write->textView()->clear();
        type(write->textView(), c.remark);
        ASSERT_TRUE(tapNamed(window.get(), "确定"));
        ASSERT_EQ(waitForTop<AP_Train_OrderViewController>(), page);
        EXPECT_EQ(page->remarkText(), c.remark.isEmpty() ? QString("请填写备注") : c.remark);
        // A refusal keeps the page open behind an alert, so one round can check the request, the
        // alert and that the page stays.
        service().queue("TrainApp", "Get_Check_Ops", QJsonObject{{"FAG", "0"}, {"Error", "x"}});
        ASSERT_TRUE(waitForReplies("Get_Check_Ops", [&] { EXPECT_TRUE(tapNamed(page->view(), "提交审批")); }));
        EXPECT_EQ(service().last("Get_Check_Ops")->params(),
                  (QJsonObject{{"ORDER_ID", "TR-9"}, {"FAG", c.fag}, {"CONTENT", c.content}}));
        EXPECT_EQ(nextAlertTitle(), "审批失败,请重试");
        platform::Alert::last()->press(0);
        EXPECT_EQ(topPage(), page);
        navigation->popViewControllerAnimated(false);
    }
    // told gathers over the four rounds, so this covers each refusal above.
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(TrainApprovalTest, AnAcceptedDecisionTellsTheTabOnConfirmationAndLeaves)
{
    auto *page = open(detail(order("待审批", "未支付", "月结"), kTickets));
    service().queue("TrainApp", "Get_Check_Ops", QJsonObject{{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{}}}, 100);
    EXPECT_TRUE(tapNamed(page->view(), "提交审批"));
    // The second tap comes before the reply is waited for, and the third below while the success
    // alert is open. Neither may send again, which the final count of 1 proves.
    EXPECT_TRUE(tapNamed(page->view(), "提交审批"));
    ASSERT_TRUE(waitForReplyCount("Get_Check_Ops", 1));
    EXPECT_EQ(nextAlertTitle(), "温馨提示:");
    EXPECT_EQ(nextAlertMessage(), "审批成功");
    // Success alone reports nothing; the block is called when the alert's button is pressed.
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(tapNamed(page->view(), "提交审批"));
    platform::Alert::last()->press(0);
    EXPECT_EQ(told, QStringList{"火车票"});
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_EQ(service().count("Get_Check_Ops"), 1);
}

TEST_F(TrainApprovalTest, NoReplyIsAFailedDecision)
{
    auto *page = open(detail(order("待审批", "未支付", "月结"), kTickets));
    // The request gets no answer at all, and the page must treat that like a refusal, with the
    // same alert and no report.
    service().queueDrop("TrainApp", "Get_Check_Ops");
    ASSERT_TRUE(waitForReplies("Get_Check_Ops", [&] { EXPECT_TRUE(tapNamed(page->view(), "提交审批")); }));
    EXPECT_EQ(nextAlertTitle(), "审批失败,请重试");
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
