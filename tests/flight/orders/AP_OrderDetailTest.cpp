/*
 * Checks the approval detail page of a flight order, from the request it sends to the sections it
 * builds, the decision it submits and the pages it opens. A test queues a detail reply, pushes the
 * page and then reads its plan, which lists the kinds of its sections, or the cells in its table.
 * Section numbers depend on the data: each segment and each reason adds one, so the same index
 * means different rows in different tests. The segment selection passed in tells a pending order,
 * 0, from an approved one, 1.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/PriceTableViewCell.h"
#include "flight/orders/detailPathTableViewCell.h"

#include "pickers/approInformationTableViewCell.h"

#include "platform/Alert.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/readMassageViewController.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using Row = flightorders::DetailSection;

class AP_OrderDetailTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // A plain page lies at the bottom of the stack, so the detail page can be pushed and later
        // popped to a depth of one.
        show(new platform::ViewController);
    }

    // Opens the page on a given reply and returns it once the reply has been handled. The reply is
    // queued and the page set up before the push, which triggers the request. The page reports a
    // finished approval through its block, collected in told.
    AP_OrderDetailViewController *open(const QJsonObject &ret, int seleSegment = 0)
    {
        service().queue("App", "Get_Order_Detail", samples::reply(ret));
        auto *page = new AP_OrderDetailViewController;
        page->setApprovalOrderData("F1");
        page->setSeleSegment(seleSegment);
        page->setPlane_Approal_block([this](const QString &text) { told << text; });
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        // Lets events still pending after the reply run, so callers see a settled page.
        QCoreApplication::processEvents();
        return page;
    }

    // Two segments plus two reasons: ORDER_APTYPE gives the full fare reason and ORDER_TRAVELNO
    // the travel number. The sections are then 0 header, 1 and 2 segments, 3 price, 4 contact, 5
    // message, 6 and 7 reasons, 8 approval.
    static QJsonObject withReasons()
    {
        QJsonObject order = samples::order("F1");
        order.insert("ORDER_APTYPE", "会议");
        order.insert("ORDER_TRAVELNO", "TR1");
        return samples::withApproval(samples::twoSegments(order));
    }

    // The texts passed to the approval block, in order; empty as long as no approval has
    // succeeded.
    QStringList told;
};

TEST_F(AP_OrderDetailTest, showsTheOrderWithTheFullFareReasonBeforeTheTravelNumber)
{
    auto *page = open(withReasons());
    EXPECT_EQ(page->title(), "审批详情");
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "F1"}}));
    QList<Row> kinds;
    for (int s = 0; s < page->numberOfSections(page->approvalOrderTabelView()); ++s)
        kinds << page->plan().at(s)->kind;
    EXPECT_EQ(kinds,
              (QList<Row>{Row::Header, Row::Segment, Row::Segment, Row::Price, Row::Contact, Row::Message, Row::Reason,
                          Row::Reason, Row::Approval}));
    auto *table = page->approvalOrderTabelView();
    // The approval row grows by 65 for each step, and this order has two.
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {8, 0}), 65 * 2);
    // The reasons sit far down, so they are scrolled into view before their cells are read.
    table->scrollToRowAtIndexPath({6, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->cellForRowAtIndexPath({6, 0})->textLabel()->text(), "选择全价票原因");
    EXPECT_EQ(table->cellForRowAtIndexPath({7, 0})->textLabel()->text(), "差旅单号");
    // A pending order offers the decision bar.
    EXPECT_TRUE(page->approTabBtn());
}

TEST_F(AP_OrderDetailTest, withoutReasonsTheStepsFollowTheMessage)
{
    QJsonObject ret = samples::twoSegments();
    auto *page = open(ret, 1);
    // Two segments plus header, price, contact, message and approval. Without reasons the approval
    // moves up from 8 to 6.
    EXPECT_EQ(page->numberOfSections(page->approvalOrderTabelView()), 2 + 5);
    EXPECT_EQ(page->plan().at(6)->kind, Row::Approval);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->approvalOrderTabelView(), {6, 0}), 65);
    EXPECT_FALSE(page->approTabBtn()); // an approved order cannot be decided again
}

TEST_F(AP_OrderDetailTest, withoutADetailReplyTheCardsShowEmptyAndNothingIsSaid)
{
    // The open helper always queues a reply, so this test sets up the page by hand.
    service().queueDrop("App", "Get_Order_Detail");
    auto *page = new AP_OrderDetailViewController;
    page->setApprovalOrderData("F1");
    page->setSeleSegment(0);
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    QCoreApplication::processEvents();
    QList<Row> kinds;
    for (int s = 0; s < page->numberOfSections(page->approvalOrderTabelView()); ++s)
        kinds << page->plan().at(s)->kind;
    // Segments and reasons come from the reply and so have no sections here, while the price card
    // does not depend on it.
    EXPECT_FALSE(kinds.contains(Row::Segment));
    EXPECT_FALSE(kinds.contains(Row::Reason));
    EXPECT_TRUE(kinds.contains(Row::Price));
    EXPECT_EQ(alertText(), "");
}

TEST_F(AP_OrderDetailTest, choicesFlipTogether)
{
    auto *page = open(withReasons());
    // A fresh page starts with approval chosen.
    EXPECT_TRUE(page->yesBtn()->isChecked());
    EXPECT_FALSE(page->noBtn()->isChecked());
    ASSERT_TRUE(tapNamed(window.get(), "不同意"));
    EXPECT_FALSE(page->yesBtn()->isChecked());
    EXPECT_TRUE(page->noBtn()->isChecked());
    // The two choices act as one switch: a tap on the chosen one flips both, so there is never a
    // state with neither or both checked.
    ASSERT_TRUE(tapNamed(window.get(), "不同意")); // the chosen one chooses the other
    EXPECT_TRUE(page->yesBtn()->isChecked());
    EXPECT_FALSE(page->noBtn()->isChecked());
}

TEST_F(AP_OrderDetailTest, submissionParameters)
{
    struct Case
    {
        bool disagree;
        QString remark;
        QString yesOrNo, content;
    };
    // Agreeing is sent as 1 and disagreeing as 0. The last case has the placeholder as its remark,
    // which must be sent as empty text and not as if the user had written it.
    const Case cases[] = {{false, "", "1", ""}, {true, "超标", "0", "超标"}, {false, "请填写备注", "1", ""}};
    for (const Case &c : cases) {
        // Each case opens its own page on top of the last, so a choice made in one does not carry
        // over.
        auto *page = open(withReasons());
        if (c.disagree) {
            EXPECT_TRUE(tapNamed(window.get(), "不同意"));
        }
        page->setRemark(c.remark);
        // The 0 makes the submission fail, which is why the page stays open and nothing is
        // reported in told.
        service().queue("App", "SubMit_Check", samples::reply(QJsonObject{}, "0"));
        EXPECT_TRUE(waitForReplies("SubMit_Check", [&] { tapNamed(window.get(), "提交审批"); }));
        EXPECT_EQ(service().last("SubMit_Check")->params(),
                  (QJsonObject{{"ORDER_ID", "F1"}, {"Yes_Or_No", c.yesOrNo}, {"Check_Content", c.content}}));
        EXPECT_EQ(nextAlertTitle(), "审批失败,请重试");
        // Clears the alert, so the next round cannot read the title of this one.
        platform::Alert::dismissAll();
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(AP_OrderDetailTest, successTellsTheTabOnceAndTapsInFlightSendNothing)
{
    open(withReasons());
    service().queue("App", "SubMit_Check", samples::reply(QJsonObject{}), 300);
    ASSERT_TRUE(tapNamed(window.get(), "提交审批"));
    // The second tap falls while the first request is unanswered. The button still accepts it, but
    // only one request may go out.
    ASSERT_TRUE(tapNamed(window.get(), "提交审批"));
    ASSERT_TRUE(waitForReplyCount("SubMit_Check", 1));
    EXPECT_EQ(service().requests("SubMit_Check").size(), 1);
    EXPECT_EQ(nextAlertMessage(), "审批成功");
    // Closing the success message takes the page off the stack, down to the plain page underneath.
    platform::Alert::last()->press(0);
    waitUntil([&] { return stackDepth() == 1; });
    // Comparing the whole list also proves that the block ran just once.
    EXPECT_EQ(told, QStringList{"飞机票"});
}

TEST_F(AP_OrderDetailTest, theRemarkComesBackFromTheWritingPage)
{
    auto *page = open(withReasons());
    ASSERT_TRUE(tapNamed(window.get(), "审批备注"));
    auto *write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->seleString, "请填写备注");
    // Calls the block directly with a text, as though the writing page had finished with it.
    write->writeBlock("同意出行");
    EXPECT_EQ(page->remarkText(), "同意出行");
    // An empty text brings the placeholder back, which in turn is submitted as an empty remark.
    write->writeBlock("");
    EXPECT_EQ(page->remarkText(), "请填写备注");
}

TEST_F(AP_OrderDetailTest, totalsKeepEveryFraction)
{
    QJsonObject ret = samples::twoSegments();
    // Two passengers, one on each segment, with fractions that must survive the addition: 350.8 +
    // 980 = 1330.8 and 20 + 20.9 = 40.9.
    ret.insert("Sys_Passengers",
               QJsonArray{samples::passenger("P1", "S1", "王伟", "350.8", "20"),
                          samples::passenger("P2", "S2", "王伟", "980", "20.9")});
    auto *page = open(ret);
    auto *table = page->approvalOrderTabelView();
    // With two segments the price card is section 3.
    table->scrollToRowAtIndexPath({3, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *price = qobject_cast<PriceTableViewCell *>(table->cellForRowAtIndexPath({3, 0}));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->whatTicket->text(), "¥  1330.8");
    EXPECT_EQ(price->whatBoatIdea->text(), "¥  40.9");
    EXPECT_EQ(price->whatInfrastructureOrFuel->text(), "¥  100.0");
    EXPECT_EQ(price->whatServiceFee->text(), "¥  40.0");
    EXPECT_EQ(price->whatTotalAmount->text(), "¥ 2040.9");
}

TEST_F(AP_OrderDetailTest, eachCardsRulesAskForItsOwnSegmentFromUnderItsLine)
{
    auto *page = open(withReasons());
    auto *table = page->approvalOrderTabelView();
    // k is both the section of the card and the number of its segment, since the header takes
    // section 0.
    for (int k = 1; k <= 2; ++k) {
        table->scrollToRowAtIndexPath({k, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        auto *card = qobject_cast<detailPathTableViewCell *>(table->cellForRowAtIndexPath({k, 0}));
        ASSERT_TRUE(card) << k;
        // The first card has its rules button under the service line and the second under the fare
        // line.
        const QLabel *anchor = k == 1 ? card->servicePlan : card->farePlan;
        // QRect::bottom() is one less than the true lower edge, so + 1 reaches the edge and + 2 is
        // the gap.
        EXPECT_EQ(card->rulesButton->y(), anchor->geometry().bottom() + 1 + 2) << k;
        service().queue("App", "Get_Sail_TGQ", samples::reply(QJsonObject{}));
        EXPECT_TRUE(waitForReplies("Get_Sail_TGQ", [&] { tapNamed(card, "服务改签规则▼"); }));
        // The request must name the segment of the tapped card, S1 or S2, and not simply the
        // first.
        EXPECT_EQ(service().last("Get_Sail_TGQ")->params(), (QJsonObject{{"SAIL_ID", k == 1 ? "S1" : "S2"}})) << k;
    }
}

TEST_F(AP_OrderDetailTest, theTableSitsAsTheOrderNeeds)
{
    auto *pending = open(withReasons(), 0);
    EXPECT_EQ(pending->approvalOrderTabelView()->separatorColor(), QColor("#c7c7c7"));
    EXPECT_EQ(pending->approvalOrderTabelView()->y(), 0);
    auto *approved = open(withReasons(), 1);
    EXPECT_EQ(approved->approvalOrderTabelView()->separatorColor(), QColor("#c7c7c7"));
    // qRound takes halves upwards, so the table of an approved order starts at 3.
    EXPECT_EQ(approved->approvalOrderTabelView()->y(), qRound(2.5));
}

TEST_F(AP_OrderDetailTest, rowsOpenTheirTextsAndTheContactRowNothing)
{
    QJsonObject ret = withReasons();
    // A single step goes in under this key, which is why exactly one step view is expected at the
    // end.
    ret.insert(
        "Sys_Order_Check_Ex",
        QJsonArray{QJsonObject{{"CHECKEX_USER_NAME", "赵敏"}, {"CHECKEX_HF_CHECK_CONTENT", "同意，注意控制费用"}}});
    auto *page = open(ret, 1);
    auto *table = page->approvalOrderTabelView();
    ASSERT_EQ(page->plan().at(4)->kind, Row::Contact);
    struct Case
    {
        int section;
        QString title, text;
    };
    // Section numbers follow the layout with two segments and two reasons. Each row opens a
    // reading page with its own title and text.
    const Case cases[] = {{5, "给审批人留言", "请批准"}, {6, "选择全价票原因", "会议"}, {7, "差旅单号", "TR1"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(tapRow(table, {c.section, 0}));
        auto *text = waitForTop<readMassageViewController>();
        ASSERT_TRUE(text) << c.section;
        EXPECT_EQ(text->titleStr, c.title);
        EXPECT_EQ(text->seleString, c.text);
        text->navigationController()->popViewControllerAnimated(false);
        // The next tap needs the detail page back on top, so the test waits for the pop to finish.
        ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
    }
    ASSERT_TRUE(tapRow(table, {4, 0}));
    // Gives a wrongly opened page the chance to appear before the check that nothing changed.
    QCoreApplication::processEvents();
    EXPECT_EQ(topPage(), page);

    table->scrollToRowAtIndexPath({8, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *approval = qobject_cast<approInformationTableViewCell *>(table->cellForRowAtIndexPath({8, 0}));
    ASSERT_TRUE(approval);
    ASSERT_EQ(approval->stepViews().size(), 1);
    // The remark inside the step is tapped, not the row, and opens in the same reading page.
    ASSERT_TRUE(tapNamed(approval, "同意，注意控制费用"));
    auto *remark = waitForTop<readMassageViewController>();
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->titleStr, "审批备注");
    EXPECT_EQ(remark->seleString, "同意，注意控制费用");
}
