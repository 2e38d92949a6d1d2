/*
 * Runs the approval page of a flight order against queued service replies, from the sections it
 * lists to the decision it submits. Each test opens the page through one helper, which queues the
 * order's reply, pushes the page over a blank one and waits for the answer, so the table is filled
 * when the test begins. The page reports back through a block whose texts the fixture collects in
 * told. A submission needs its own reply queued before the tap.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/AP_OrderDetailViewController.h"

#include "platform/Alert.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using Row = AP_OrderDetailViewController::Row;

class AP_OrderDetailTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // The order page is pushed over this one, so a finished approval can go back to a stack of
        // depth 1.
        show(new platform::ViewController);
    }

    AP_OrderDetailViewController *open(const QJsonObject &ret, int seleSegment = 0)
    {
        // The reply has to be waiting before the push sets off the request.
        service().queue("App", "Get_Order_Detail", samples::reply(ret));
        auto *page = new AP_OrderDetailViewController;
        page->setApprovalOrderData("F1");
        page->setSeleSegment(seleSegment);
        page->setPlane_Approal_block([this](const QString &text) { told << text; });
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    static QJsonObject withReasons()
    {
        QJsonObject order = samples::order("F1");
        // These two fields give the page its two reason rows, the fare reason in section 6 and the
        // travel number in section 7.
        order.insert("ORDER_APTYPE", "会议");
        order.insert("ORDER_TRAVELNO", "TR1");
        return samples::withApproval(samples::twoSegments(order));
    }

    QStringList told;
};

TEST_F(AP_OrderDetailTest, showsTheOrderWithTheFullFareReasonBeforeTheTravelNumber)
{
    auto *page = open(withReasons());
    EXPECT_EQ(page->title(), "审批详情");
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "F1"}}));
    QList<Row> kinds;
    for (int s = 0; s < page->numberOfSections(page->approvalOrderTabelView()); ++s)
        kinds << page->rowAt(s).kind;
    EXPECT_EQ(kinds,
              (QList<Row>{Row::Header, Row::Segment, Row::Segment, Row::Price, Row::Contact, Row::Message, Row::Reason,
                          Row::Reason, Row::Approval}));
    auto *table = page->approvalOrderTabelView();
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {8, 0}), 65 * 2);
    table->scrollToRowAtIndexPath({6, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->cellForRowAtIndexPath({6, 0})->textLabel()->text(), "选择全价票原因");
    EXPECT_EQ(table->cellForRowAtIndexPath({7, 0})->textLabel()->text(), "差旅单号");
    EXPECT_TRUE(page->approTabBtn());
}

TEST_F(AP_OrderDetailTest, withoutReasonsTheStepsFollowTheMessage)
{
    QJsonObject ret = samples::twoSegments();
    auto *page = open(ret, 1);
    // Two segments plus header, price, contact, message and approval make 7, so the approval row
    // moves up from section 8 to 6.
    EXPECT_EQ(page->numberOfSections(page->approvalOrderTabelView()), 2 + 5);
    EXPECT_EQ(page->rowAt(6).kind, Row::Approval);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->approvalOrderTabelView(), {6, 0}), 65);
    EXPECT_FALSE(page->approTabBtn()); // an approved order cannot be decided again
}

TEST_F(AP_OrderDetailTest, choicesFlipTogether)
{
    auto *page = open(withReasons());
    EXPECT_TRUE(page->yesBtn()->isChecked());
    EXPECT_FALSE(page->noBtn()->isChecked());
    tap(page->noBtn());
    EXPECT_FALSE(page->yesBtn()->isChecked());
    EXPECT_TRUE(page->noBtn()->isChecked());
    tap(page->noBtn()); // the chosen one chooses the other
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
    // Agreeing sends "1" and disagreeing "0". The third case sets the remark to the page's own
    // prompt, which counts as no remark and is sent as an empty string.
    const Case cases[] = {{false, "", "1", ""}, {true, "超标", "0", "超标"}, {false, "请填写备注", "1", ""}};
    for (const Case &c : cases) {
        auto *page = open(withReasons());
        if (c.disagree)
            tap(page->noBtn());
        page->setRemark(c.remark);
        // The "0" makes this a failed reply: the page shows the retry alert, and told is still
        // empty after all three cases.
        service().queue("App", "SubMit_Check", samples::reply(QJsonObject{}, "0"));
        EXPECT_TRUE(waitForReplies("SubMit_Check", [&] { tap(page->submitRow()); }));
        EXPECT_EQ(service().last("SubMit_Check")->params(),
                  (QJsonObject{{"ORDER_ID", "F1"}, {"Yes_Or_No", c.yesOrNo}, {"Check_Content", c.content}}));
        EXPECT_EQ(nextAlertTitle(), "审批失败,请重试");
        // Cleared so that the next round reads its own alert and not this one.
        platform::Alert::dismissAll();
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(AP_OrderDetailTest, successTellsTheTabOnceAndTapsInFlightSendNothing)
{
    auto *page = open(withReasons());
    // The delay of 300 keeps the first submission unanswered while the second tap lands, and that
    // tap must not send another request.
    service().queue("App", "SubMit_Check", samples::reply(QJsonObject{}), 300);
    tap(page->submitRow());
    tap(page->submitRow());
    ASSERT_TRUE(waitForReplyCount("SubMit_Check", 1));
    EXPECT_EQ(service().requests("SubMit_Check").size(), 1);
    EXPECT_EQ(nextAlertMessage(), "审批成功");
    platform::Alert::last()->press(0);
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(told, QStringList{"飞机票"});
}

TEST_F(AP_OrderDetailTest, theRemarkComesBackFromTheWritingPage)
{
    auto *page = open(withReasons());
    tap(page->remarkRow());
    auto *write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->seleString, "请填写备注");
    write->writeBlock("同意出行");
    EXPECT_EQ(page->remarkText(), "同意出行");
    // An empty text brings the prompt back, the same prompt that a submission sends as empty.
    write->writeBlock("");
    EXPECT_EQ(page->remarkText(), "请填写备注");
}
