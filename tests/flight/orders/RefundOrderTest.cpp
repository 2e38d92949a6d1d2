/*
 * Drives the refund application page through its own widgets against a scripted service. A test
 * queues a reply, opens order F1, taps passengers' heads, submits, then compares the request sent
 * and the alerts shown. A reply has to be queued before the step that asks for it. Some tests
 * build a segment row alone to check its heights, badges and marks, and the last one travels from
 * the order's detail page to the refund page and back.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/approvalDetailsViewController.h"
#include "flight/orders/changeHeaderBtn.h"
#include "flight/orders/refundOrderViewController.h"
#include "flight/orders/refundPathTableViewCell.h"

#include "orders/detailsOneTableViewCell.h"
#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TextView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/TableViewPop.h"
#include "ui/servseView.h"
#include "ui/writeViewController.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace testing_support;
using Row = refundOrderViewController::Row;

namespace {

// One segment S1 with the given passengers, or the two-segment order.
QJsonObject oneSegment(const QJsonArray &passengers)
{
    // insert() replaces the value of a key that is already there, so both arrays of the
    // two-segment order give way here. Passengers passed in should name S1, the one segment left.
    QJsonObject ret = samples::twoSegments();
    ret.insert("Sys_Passengers", passengers);
    ret.insert("Sys_Sail", QJsonArray{samples::sail("S1")});
    return ret;
}

// The names differ because tapHead() finds a head by the name it reads as, while the ids are what
// the request carries.
QJsonArray threeTravellers()
{
    return {samples::passenger("PA", "S1", "王伟"), samples::passenger("PB", "S1", "李娜"),
            samples::passenger("PC", "S1", "张强")};
}

} // namespace

class RefundOrderTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
    }

    // Shows the page for F1 with the given detail and returns it once the reply is in. The order
    // id and the callback are set before the page is shown, and the reply is queued first, because
    // showing the page sends the request.
    refundOrderViewController *open(const QJsonObject &detailRet)
    {
        service().queue("App", "Get_Order_Detail", samples::reply(detailRet));
        auto *page = new refundOrderViewController;
        page->setRefundOrderData("F1");
        page->setRefund_block([this](const QString &text) { callbacks << text; });
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(page); }));
        // Runs the events still pending after the reply, so that the caller works on a settled
        // page.
        QCoreApplication::processEvents();
        return page;
    }

    // Scrolls the section to the top first, as the table has no cell for a row out of view. The
    // result is null for a row of another kind. Scrolling can replace a row, so fetch it again
    // after each scroll rather than keep the pointer.
    static refundPathTableViewCell *segmentRow(refundOrderViewController *page, int section)
    {
        page->refundOrderTabelView()->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top,
                                                             false);
        QCoreApplication::processEvents();
        return qobject_cast<refundPathTableViewCell *>(
            page->refundOrderTabelView()->cellForRowAtIndexPath({section, 0}));
    }

    // Finds the head by passenger id through the record it holds. Null means that the row or the
    // passenger is not there, so callers test the result first.
    static changeHeaderBtn *head(refundOrderViewController *page, int section, const QString &peId)
    {
        refundPathTableViewCell *row = segmentRow(page, section);
        if (!row)
            return nullptr;
        for (changeHeaderBtn *button : row->heads())
            if (button->SeleModel().PE_ID == peId)
                return button;
        return nullptr;
    }

    // Taps the head of the segment's row that reads as the passenger.
    void tapHead(refundOrderViewController *page, const QString &passenger, int section = 1)
    {
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on. A
        // missed tap therefore shows up again in later checks of the choice.
        refundPathTableViewCell *row = segmentRow(page, section);
        ASSERT_TRUE(row);
        ASSERT_TRUE(tapNamed(row, passenger)) << passenger.toStdString();
    }

    // Submits and confirms; the reply of "Add_Refound" delivered.
    bool submit()
    {
        // Returns false without sending anything if the button is not found or the alert is
        // another one, such as the request to choose a passenger. Button 1 of the alert confirms
        // and button 0 cancels. Queue the reply to "Add_Refound" before calling this.
        if (!tapNamed(window.get(), "同意退改签规则并退票") || nextAlertTitle() != "退票确认")
            return false;
        EXPECT_EQ(nextAlertMessage(), "确定退票吗?");
        return waitForReplies("Add_Refound", [] { platform::Alert::last()->press(1); });
    }

    // The texts passed to the page's callback, in order; it stays empty until a refund has
    // succeeded.
    QStringList callbacks;
};

TEST_F(RefundOrderTest, loadsTheOrderIntoSegmentRowsAndValueRows)
{
    auto *page = open(samples::twoSegments(samples::order("F1", "已出票", "网上支付")));
    EXPECT_EQ(page->title(), "退票申请");
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "F1"}}));
    EXPECT_EQ(service().last("Get_Order_Detail")->endpoint, "App");
    EXPECT_FALSE(service().last("Get_Order_Detail")->body.contains("Version"));
    platform::TableView *table = page->refundOrderTabelView();
    // Section 0 is the order's header, each segment then has its own section, and contact, nature
    // and message close the list. Two segments give 1 + 2 + 3 = 6. With a single segment the value
    // rows move up to sections 2, 3 and 4, the numbers used in the tests further down.
    ASSERT_EQ(page->numberOfSections(table), 6);
    EXPECT_EQ(page->rowAt(2), Row::Segment);
    EXPECT_EQ(page->rowAt(3), Row::Contact);
    EXPECT_EQ(page->rowAt(5), Row::Message);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 0}), 95);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {1, 0}), 266);
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {4, 0}), 40);
    EXPECT_EQ(page->OL_phone(), "13800138000");
    EXPECT_EQ(page->refundBtn()->text(), "同意退改签规则并退票");
    EXPECT_EQ(page->natureArr(), (QStringList{"自愿退票", "非自愿退票"}));

    auto *header = qobject_cast<detailsOneTableViewCell *>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->orderDetailsAmount->text().contains("F1"));

    refundPathTableViewCell *second = segmentRow(page, 2);
    ASSERT_TRUE(second);
    // Segments are numbered from 1, so the number on the row equals its section.
    EXPECT_EQ(second->refunddetailPLabel->text(), "2");
    EXPECT_EQ(second->refunddetailYearDate->text(), "2026-12-20  周日");
    EXPECT_EQ(second->refundplanNameLabel->text(), "中国国航CA1501");
    EXPECT_EQ(second->refundgoCityLabel->text(), "上海");
    EXPECT_EQ(second->refundgoAirport->text(), "首都机场T3");
    EXPECT_EQ(second->refundintervalLabel->text(), "2小时15分");
    EXPECT_EQ(second->hintLabel->text(), "请点击头像选择");

    platform::TableViewCell *contact = table->cellForRowAtIndexPath({3, 0});
    // The contact row may lie below the visible part after the scroll to the second segment, and
    // then it has no cell until it is scrolled into view.
    if (!contact) {
        table->scrollToRowAtIndexPath({3, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        contact = table->cellForRowAtIndexPath({3, 0});
    }
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->textLabel()->text(), "联系手机");
    EXPECT_EQ(contact->detailTextLabel()->text(), "13800138000");
}

TEST_F(RefundOrderTest, segmentRowsGrowByNinetySixPerRowOfFour)
{
    // The base height of 266 already holds one row of up to four heads, and an order without
    // passengers keeps it. Each further row begun adds 96: nine passengers need three rows, 266 +
    // 2 * 96 = 458.
    const std::pair<int, int> cases[] = {{0, 266}, {1, 266}, {4, 266}, {5, 362}, {8, 362}, {9, 458}};
    for (const auto &[passengers, height] : cases)
        EXPECT_EQ(refundOrderViewController::segmentRowHeight(passengers), height) << passengers;

    QList<passengersModel> five;
    for (int i = 0; i < 5; ++i)
        five << net::recordFrom<passengersModel>(samples::passenger(QString("P%1").arg(i), "S1"));
    refundPathTableViewCell row(platform::TableViewCell::Style::Default, "refundPathCell", five);
    const auto heads = row.heads();
    ASSERT_EQ(heads.size(), 5);
    // With four to a row, index 3 still stands level with index 0, and index 4 opens the second
    // row.
    EXPECT_EQ(heads[4]->y() - heads[0]->y(), 96);
    EXPECT_EQ(heads[3]->y(), heads[0]->y());
    EXPECT_EQ(heads[4]->property("tag").toInt(), 1504);
    // The heads have to start below the hint, and the last must end within 362, the height
    // segmentRowHeight() gives for five passengers. The row and the table have to agree on this,
    // or the heads would be cut off.
    EXPECT_GT(heads[0]->y(), row.hintLabel->geometry().bottom());
    EXPECT_LE(heads[4]->geometry().bottom(), 362);

    refundPathTableViewCell empty(platform::TableViewCell::Style::Default, "refundPathCell", {});
    EXPECT_TRUE(empty.heads().isEmpty());
    EXPECT_EQ(empty.hintLabel->text(), "请点击头像选择");
}

// The head grows with the screen; its choice mark stays whole inside it and
// the head inside its row of 96 points, on the small and the large phone.
TEST_F(RefundOrderTest, aHeadShowsItsWholeChoiceMarkAtEveryWidth)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        platform::Screen::setSize(screen.width(), screen.height());
        QList<passengersModel> five;
        for (int i = 0; i < 5; ++i)
            five << net::recordFrom<passengersModel>(samples::passenger(QString("P%1").arg(i), "S1"));
        refundPathTableViewCell row(platform::TableViewCell::Style::Default, "refundPathCell", five);
        for (changeHeaderBtn *head : row.heads()) {
            EXPECT_TRUE(head->rect().contains(head->selectBtn->geometry())) << screen.width();
            EXPECT_LE(head->height(), 96) << screen.width();
        }
    }
    // The screen size is shared by all tests in the process, so it is put back. The checks above
    // are EXPECTs, which let the test run on to this line even when they fail.
    platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
}

TEST_F(RefundOrderTest, headsFollowTheRefundAndRebookingStates)
{
    struct Case
    {
        QJsonValue refound; // Undefined: the reply leaves the key out
        QJsonValue signState;
        bool badge;
        QString badgeText;
        bool choosable;
    };
    // An absent key has to behave like an empty one. "已退票" takes the badge over "有改升" and locks
    // the head. "有改升" alone only labels it, while "改期中" labels and locks it.
    const Case cases[] = {
        {"", "", false, "", true},
        {QJsonValue::Undefined, "", false, "", true},
        {QJsonValue::Undefined, QJsonValue::Undefined, false, "", true},
        {"已退票", "有改升", true, "已退票", false},
        {"", "有改升", true, "有改升", true},
        {QJsonValue::Undefined, "改期中", true, "改期中", false},
    };
    for (const Case &c : cases) {
        QJsonObject passenger = samples::passenger("PA", "S1");
        // Both keys are removed first, so that an Undefined case really lacks the key whatever the
        // sample record brings along.
        passenger.remove("PE_REFOUND");
        passenger.remove("PE_Sign_States");
        if (!c.refound.isUndefined())
            passenger.insert("PE_REFOUND", c.refound);
        if (!c.signState.isUndefined())
            passenger.insert("PE_Sign_States", c.signState);
        const QList<passengersModel> list{net::recordFrom<passengersModel>(passenger)};
        refundPathTableViewCell row(platform::TableViewCell::Style::Default, "refundPathCell", list);
        row.resize(375, 266);
        row.show();
        changeHeaderBtn *button = row.heads().value(0);
        ASSERT_TRUE(button);
        // toString() falls back to its argument for a value that is no string, so the trace tells
        // an absent key from an empty one.
        const std::string trace =
            (c.refound.toString("(absent)") + "/" + c.signState.toString("(absent)")).toStdString();
        EXPECT_EQ(button->detailStatusLabel->isVisibleTo(&row), c.badge) << trace;
        if (c.badge) {
            EXPECT_EQ(button->detailStatusLabel->text(), c.badgeText) << trace;
            EXPECT_TRUE(textFits(button->detailStatusLabel)) << trace;
        }
        EXPECT_EQ(button->isEnabled(), c.choosable) << trace;
        EXPECT_EQ(button->selectBtn->isVisibleTo(&row), c.choosable) << trace;
        // The tap is also made on a locked head, which must be found by name but stay unmarked.
        ASSERT_TRUE(tapNamed(&row, "王伟"));
        EXPECT_EQ(button->isMarked(), c.choosable) << trace;
    }
}

TEST_F(RefundOrderTest, chosenPassengersAreSentInTheOrderChosen)
{
    auto *page = open(oneSegment(threeTravellers()));
    // The second tap on 李娜 takes her out again. The choice runs PA; PA,PB; PA,PB,PC and ends as
    // PA,PC, the others keeping their places.
    for (const QString &passenger :
         {QStringLiteral("王伟"), QStringLiteral("李娜"), QStringLiteral("张强"), QStringLiteral("李娜")})
        tapHead(page, passenger);
    changeHeaderBtn *b = head(page, 1, "PB");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->isMarked());
    EXPECT_TRUE(b->isEnabled()); // tappable again after the toggle

    // A reply coded "2" is no success and leaves the page open, so its fields can still be read
    // after submit().
    service().queue("App", "Add_Refound", samples::reply(QJsonObject{{"DATA", "1"}}, "2"));
    ASSERT_TRUE(submit());
    EXPECT_EQ(page->refundPE_IDSStr(), "PA,PC");
    // The whole object is compared, so an extra key would fail as well. Nature and message were
    // not touched and still go out, as empty strings, and the phone is the one from the order.
    EXPECT_EQ(service().last("Add_Refound")->params(),
              (QJsonObject{{"Order_ID", "F1"},
                           {"PE_IDS", "PA,PC"},
                           {"Link_Phone", "13800138000"},
                           {"Refound_Type", ""},
                           {"Refound_Content", ""}}));
    EXPECT_EQ(service().last("Add_Refound")->endpoint, "App");
    EXPECT_FALSE(service().last("Add_Refound")->body.contains("Version"));
}

TEST_F(RefundOrderTest, aRowRebuiltAfterScrollingShowsItsMarksAndStillUnchooses)
{
    QJsonObject ret = oneSegment(threeTravellers());
    // Three segments make the list long enough for the first segment row to leave the view; the
    // passengers are spread over them by segment id.
    ret.insert("Sys_Passengers",
               QJsonArray{samples::passenger("PA", "S1", "王伟"), samples::passenger("PB", "S1", "李娜"),
                          samples::passenger("PC", "S2", "张强"), samples::passenger("PD", "S3", "赵敏")});
    ret.insert("Sys_Sail", QJsonArray{samples::sail("S1"), samples::sail("S2"), samples::sail("S3")});
    auto *page = open(ret);
    tapHead(page, "李娜");
    tapHead(page, "王伟");
    // A QPointer becomes null if the table destroys the row, so the comparison further down does
    // not rest on a dangling pointer.
    QPointer<refundPathTableViewCell> before = segmentRow(page, 1);
    ASSERT_TRUE(before);

    platform::TableView *table = page->refundOrderTabelView();
    const int last = page->numberOfSections(table) - 1;
    table->scrollToRowAtIndexPath({last, 0}, platform::TableView::ScrollPosition::Bottom, false);
    QCoreApplication::processEvents();
    // If the row stayed in view it would not be rebuilt, and the rest of the test would prove
    // nothing.
    ASSERT_FALSE(table->cellForRowAtIndexPath({1, 0})) << "the first segment row stays in view";
    // A choice made in another segment while the first row is away must join the same list, which
    // now reads PB, PA, PC.
    tapHead(page, "张强", 2);

    refundPathTableViewCell *after = segmentRow(page, 1);
    ASSERT_TRUE(after);
    EXPECT_NE(after, before.data());
    // The new row has to take its marks from the choice the page keeps, as the widgets that were
    // tapped are no longer the ones shown.
    for (const QString &peId : {QStringLiteral("PA"), QStringLiteral("PB")}) {
        changeHeaderBtn *chosen = head(page, 1, peId);
        ASSERT_TRUE(chosen) << peId.toStdString();
        EXPECT_TRUE(chosen->isMarked()) << peId.toStdString();
    }
    // Tapping a mark on the rebuilt row must remove the earlier choice, not add a second one: PB,
    // PA, PC becomes PA, PC.
    tapHead(page, "李娜");

    service().queue("App", "Add_Refound", samples::reply(QJsonObject{}, "0"));
    ASSERT_TRUE(submit());
    EXPECT_EQ(service().last("Add_Refound")->params().value("PE_IDS").toString(), "PA,PC");
}

// A reader hears each head as a choice by the passenger's name, and whether it is chosen.
TEST_F(RefundOrderTest, aHeadReadsAsAChoiceWithItsState)
{
    auto *page = open(oneSegment(threeTravellers()));
    // Each pass reads the state first and taps at its end, so the first pass sees the head
    // unchosen and the second sees it chosen.
    for (bool chosen : {false, true}) {
        changeHeaderBtn *pa = head(page, 1, "PA");
        ASSERT_TRUE(pa);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(pa);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text(QAccessible::Name), pa->SeleModel().PE_NAME);
        EXPECT_TRUE(read->state().checkable);
        EXPECT_EQ(read->state().checked, chosen);
        tapHead(page, "王伟");
    }
}

TEST_F(RefundOrderTest, withoutAChoiceNothingIsSentAndCancelSendsNothing)
{
    auto *page = open(oneSegment(threeTravellers()));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    EXPECT_EQ(nextAlertTitle(), "请选择退票人");
    EXPECT_EQ(alertText(), "请选择退票人|");
    platform::Alert::dismissAll();

    tapHead(page, "张强");
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    ASSERT_EQ(nextAlertTitle(), "退票确认");
    // Cancelling keeps the choice. 张强 stays chosen from before, 王伟 is added behind him, and the
    // second attempt therefore holds PC,PA.
    platform::Alert::last()->press(0);
    tapHead(page, "王伟");
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    ASSERT_EQ(nextAlertTitle(), "退票确认");
    EXPECT_EQ(page->refundPE_IDSStr(), "PC,PA");
    platform::Alert::last()->press(0);
    // Waits for the network to fall idle before counting, so that a request sent late would still
    // be caught.
    EXPECT_TRUE(waitForIdleNetwork());
    EXPECT_TRUE(service().requests("Add_Refound").isEmpty());
}

TEST_F(RefundOrderTest, withoutADetailReplyOnlyTheValueRowsShow)
{
    service().queueDrop("App", "Get_Order_Detail");
    auto *page = new refundOrderViewController;
    page->setRefundOrderData("F1");
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(page); }));
    // Without an order there are no segment sections, which leaves the header and the three value
    // rows. No passenger can be chosen then, so submitting has to end at the alert below.
    EXPECT_EQ(page->numberOfSections(page->refundOrderTabelView()), 4);
    EXPECT_FALSE(page->refundOrderStatsModel());
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    EXPECT_EQ(nextAlertTitle(), "请选择退票人");
    EXPECT_EQ(alertText(), "请选择退票人|");
}

TEST_F(RefundOrderTest, repliesOtherThanSuccessKeepThePageAndTheChoice)
{
    struct Case
    {
        std::optional<QJsonObject> reply; // none: the connection drops
        QString message;
    };
    // Only code "2" has a message of its own. A failure code, an unknown code and a dropped
    // connection share the general one. The second entry carries the same DATA as a successful
    // reply, which shows that the code decides and not DATA.
    const Case cases[] = {
        {samples::reply(QJsonObject{}, "2"), "系统服务商正在处理该订单,不可退票"},
        {samples::reply(QJsonObject{{"DATA", "1"}}, "0"), "退票失败,请重试"},
        {QJsonObject{{"FAG", "9"}}, "退票失败,请重试"},
        {std::nullopt, "退票失败,请重试"},
    };
    for (const Case &c : cases) {
        auto *page = open(oneSegment(threeTravellers()));
        tapHead(page, "李娜");
        if (c.reply)
            service().queue("App", "Add_Refound", *c.reply);
        else
            service().queueDrop("App", "Add_Refound");
        ASSERT_TRUE(submit());
        EXPECT_EQ(nextAlertTitle(), "温馨提示");
        EXPECT_EQ(nextAlertMessage(), c.message);
        // Clears the message, so that the next submit() meets its own confirmation and not this
        // alert.
        platform::Alert::dismissAll();
        EXPECT_EQ(topPage(), page);
        // `callbacks` belongs to the test and is not emptied between cases, so no case so far may
        // have reported a refund.
        EXPECT_TRUE(callbacks.isEmpty());
        // The page stays as it was: the same choice goes out again.
        service().queue("App", "Add_Refound", samples::reply(QJsonObject{}, "0"));
        ASSERT_TRUE(submit());
        EXPECT_EQ(service().last("Add_Refound")->params().value("PE_IDS").toString(), "PB");
        platform::Alert::dismissAll();
    }
}

TEST_F(RefundOrderTest, successCallsBackWithTheTicketKindAndCloses)
{
    // The page is pushed onto another controller here instead of going through open(), since it
    // needs something beneath it to close back to.
    show(new platform::ViewController);
    service().queue("App", "Get_Order_Detail", samples::reply(oneSegment(threeTravellers())));
    auto *page = new refundOrderViewController;
    page->setRefundOrderData("F1");
    page->setRefund_block([this](const QString &text) { callbacks << text; });
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    tapHead(page, "王伟");
    service().queue("App", "Add_Refound", samples::reply(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(submit());
    EXPECT_EQ(nextAlertTitle(), "温馨提示");
    EXPECT_EQ(nextAlertMessage(), "退票成功");
    // The page stays on the stack until the success message is answered, and only then does the
    // depth fall from 2 to 1.
    EXPECT_EQ(stackDepth(), 2);
    platform::Alert::last()->press(0);
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
    // Comparing the whole list also shows that the callback ran just once.
    EXPECT_EQ(callbacks, QStringList{"飞机票"});
}

TEST_F(RefundOrderTest, tapsWhileAnApplicationIsInFlightSendNothing)
{
    auto *page = open(oneSegment(threeTravellers()));
    tapHead(page, "王伟");
    // The delay keeps the application open while the taps below are made. The failure code lets
    // the page stay, so the last alert can be checked.
    service().queue("App", "Add_Refound", samples::reply(QJsonObject{}, "0"), 400);
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并退票"));
    ASSERT_EQ(nextAlertTitle(), "退票确认");
    // Confirmed by hand and not through submit(), which would wait for the reply and leave nothing
    // in flight.
    platform::Alert::last()->press(1);
    // Tries each way in twice: the button, the confirmation if one appears, and submitOrder()
    // called directly. The results of the taps are not checked, as the page may refuse at any of
    // these steps; only the number of requests counts.
    for (int i = 0; i < 2; ++i) {
        tapNamed(window.get(), "同意退改签规则并退票");
        if (platform::Alert *alert = platform::Alert::last())
            alert->press(1);
        page->submitOrder();
    }
    // Waits for the one reply and then for an idle network, so that a second request would be in
    // the count.
    ASSERT_TRUE(waitForReplyCount("Add_Refound", 1));
    EXPECT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().requests("Add_Refound").size(), 1);
    EXPECT_EQ(nextAlertMessage(), "退票失败,请重试");
}

TEST_F(RefundOrderTest, valueRowsTakeTheNatureTheContactAndTheMessage)
{
    auto *page = open(oneSegment(threeTravellers()));
    platform::TableView *table = page->refundOrderTabelView();

    // With one segment, section 3 is the nature row, between the contact in 2 and the message in
    // 4.
    ASSERT_TRUE(tapRow(table, {3, 0}));
    auto *pop = window->findChild<TableViewPop *>();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->titleLabel()->text(), "退票性质");
    EXPECT_EQ(pop->dataSource(), (QStringList{"自愿退票", "非自愿退票"}));
    // Picking the second entry has to reach both the value kept for the request and the text shown
    // in the row.
    ASSERT_TRUE(tapRow(pop->dataTableView(), {0, 1}));
    EXPECT_EQ(page->refundTypeStr(), "非自愿退票");
    EXPECT_EQ(table->cellForRowAtIndexPath({3, 0})->detailTextLabel()->text(), "非自愿退票");

    // Contact and message share one editor, told apart by its title and starting text: the contact
    // starts from the order's phone, the message from nothing.
    const std::pair<int, QString> editors[] = {{2, "13900001111"}, {4, "请尽快处理"}};
    for (const auto &[section, text] : editors) {
        ASSERT_TRUE(tapRow(table, {section, 0}));
        auto *write = waitForTop<writeViewController>();
        ASSERT_TRUE(write);
        EXPECT_EQ(write->titleStr, section == 2 ? "联系手机" : "给服务商留言");
        EXPECT_EQ(write->seleString, section == 2 ? "13800138000" : "");
        write->textView()->setText(text);
        ASSERT_TRUE(tapNamed(window.get(), "确定"));
        // Confirming must return to the same page object, as a new one would have lost the values
        // entered so far.
        ASSERT_EQ(waitForTop<refundOrderViewController>(), page);
    }
    tapHead(page, "王伟");
    service().queue("App", "Add_Refound", samples::reply(QJsonObject{}, "0"));
    ASSERT_TRUE(submit());
    // The request has to carry what was entered on the page, with the new phone in place of the
    // order's own.
    const QJsonObject params = service().last("Add_Refound")->params();
    EXPECT_EQ(params.value("Link_Phone").toString(), "13900001111");
    EXPECT_EQ(params.value("Refound_Type").toString(), "非自愿退票");
    EXPECT_EQ(params.value("Refound_Content").toString(), "请尽快处理");
}

TEST_F(RefundOrderTest, theRulesButtonAsksForItsOwnSegment)
{
    auto *page = open(samples::twoSegments());
    service().queue(
        "App", "Get_Sail_TGQ",
        samples::reply(QJsonObject{
            {"Sys_Sail_Gq", QJsonObject{{"SAIL_GQ_T", "收取20%"}, {"SAIL_GQ_G", "免费"}, {"SAIL_GQ_Q", "不得签转"}}}}));
    // The second segment is used on purpose: a button that always asked for the first would send
    // S1 and fail below.
    refundPathTableViewCell *second = segmentRow(page, 2);
    ASSERT_TRUE(second);
    auto *rules = second->findChild<QPushButton *>("rulesButton");
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->text(), "退改签事项▼");
    EXPECT_TRUE(waitForReplies("Get_Sail_TGQ", [&] { tapNamed(second, "退改签事项▼"); }));
    EXPECT_EQ(service().last("Get_Sail_TGQ")->params(), (QJsonObject{{"SAIL_ID", "S2"}}));
    EXPECT_EQ(page->refundStal_id(), "S2");
    auto *popup = window->findChild<servseView *>();
    ASSERT_TRUE(popup);
    // The popup lists the T, G and Q texts of the reply in this order, each under its heading with
    // a blank line between the parts.
    EXPECT_EQ(popup->dataSource(), "\n退票规定:\n收取20%\n\n更改规定:\n免费\n\n签转条件:\n不得签转");
    ASSERT_TRUE(tapNamed(window.get(), "关闭"));
}

TEST_F(RefundOrderTest, theDetailsRefundButtonOpensThePageAndReturnsToAReloadedDetail)
{
    // An answer for a list that this test does not look into; the empty array adds no entries to
    // the detail page.
    service().setDefault("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    auto *detail = new approvalDetailsViewController;
    detail->setOrderData("F1");
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
    ASSERT_TRUE(partReadAs<QPushButton>(detail->view(), "退   票"));
    EXPECT_EQ(partReadAs<QPushButton>(detail->view(), "退   票")->text(), "退   票");

    // The refund page loads the order itself and does not take it over from the detail page, so a
    // second reply has to be ready before the button is tapped.
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    refundOrderViewController *page = nullptr;
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] {
        tap(partReadAs<QPushButton>(detail->view(), "退   票"));
        // Fetched inside the action, while the reply is still awaited, so the pointer is set once
        // waitForReplies() returns.
        page = waitForTop<refundOrderViewController>();
    }));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->refundOrderData(), "F1");
    EXPECT_EQ(page->refundOrderModeArr().size(), 2);
    EXPECT_FALSE(detail->isRefresh());

    // Section 2 is the second segment, so this passenger is chosen there and not in the first.
    tapHead(page, "王伟", 2);
    service().queue("App", "Add_Refound", samples::reply(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(submit());
    ASSERT_EQ(nextAlertMessage(), "退票成功");
    // Queued before the alert is answered, because closing the refund page makes the detail load
    // again. The new status text, checked last, can only come from this reply.
    service().queue("App", "Get_Order_Detail",
                    samples::reply(samples::twoSegments(samples::order("F1", "已出票,退票申请中"))));
    EXPECT_TRUE(waitForReplies("Get_Order_Detail", [] { platform::Alert::last()->press(0); }));
    EXPECT_EQ(topPage(), detail);
    EXPECT_TRUE(detail->isRefresh());
    EXPECT_EQ(detail->StatusModel()->ORDER_STATES, "已出票,退票申请中");
}
