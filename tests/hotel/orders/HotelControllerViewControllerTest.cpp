/*
 * Exercises the hotel order detail page as an order, as an approval still to be decided and as one
 * already handled. The fixture's open() queues the order's reply, sets the inputs that choose the
 * mode and pushes the page, which loads itself. Tests then tap rows and buttons and check the
 * requests, the alerts and the page stack. Results reach the opener by two callbacks: one given a
 * number through setBlock, and one given a text, which the fixture collects in told.
 */
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/orders/DetailedCell.h"
#include "hotel/orders/ExaminationCell.h"
#include "hotel/orders/Hotel_PassengerViewController.h"
#include "hotel/orders/MessageController.h"
#include "hotel/orders/PriceDay_View.h"
#include "orders/ApprovalPanel.h"

#include "hotel/booking/LocationController.h"
#include "platform/Alert.h"
#include "platform/TableView.h"
#include "platform/TextView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/writeViewController.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using Mode = HotelControllerViewController::Mode;

namespace {

// Only the nature and the state vary between cases. HO_GUID is the order and HO_HG_GUID the hotel,
// and they differ so that a test can tell which one was passed on.
QJsonObject orderOf(const QString &nature, const QString &state)
{
    return {{"HO_GUID", "G1"},
            {"HO_HOTEL_NAME", "上海浦东香格里拉"},
            {"HO_HG_GUID", "HG1"},
            {"HO_HOTEL_ADDRESS", "示例路1号"},
            {"HO_ROOM_NAME", "高级大床房"},
            {"HO_IN_DATE", "2026-12-11"},
            {"HO_OUT_DATE", "2026-12-13"},
            {"HO_STATES", state},
            {"HO_TOTAL_FEE", "478"},
            {"HO_LINK_PHONE", "13800138000"},
            {"HO_OUT_DATETIME", "18:00"},
            {"HO_CONTENT", "客户大会"},
            {"HO_TRAVELNO", "SQ1"},
            {"HO_G_OR_S", nature}};
}

// The defaults give a business order with approval, which has all seven sections. The first
// approver has decided and left a remark, the second has not. The first guest has no name on
// purpose: it gets no row, so the row numbers and the list indexes of the guests differ by one.
QJsonObject info(const QString &nature = "1", const QString &state = "新单", const QString &isCheck = "1")
{
    const QJsonObject night{
        {"HOPD_DATE", "2026-12-11 00:00:00"}, {"HOPD_PRICE", "119.5"}, {"HOPD_ROOM_NUM", "2"}, {"HOPD_AMOUNT", "478"}};
    // A copy with its own date; changing it leaves the first night as it was.
    QJsonObject second = night;
    second.insert("HOPD_DATE", "2026-12-12 00:00:00");
    return {{"Hotel_Order", orderOf(nature, state)},
            {"Is_Check", isCheck},
            {"Sys_Hotel_Order_Price_Details", QJsonArray{night, second}},
            {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "市场部"}, {"CHECK_CONTENT", "请审批"}}},
            {"Sys_Order_Check_Ex",
             QJsonArray{QJsonObject{{"CHECKEX_INDEX", "1"},
                                    {"CHECKEX_USER_NAME", "李经理"},
                                    {"CHECKEX_STATES", "1"},
                                    {"CHECKEX_HF_CONTENT", "1"},
                                    {"CHECKEX_HF_TIME", "2026-12-09 15:02:11"},
                                    {"CHECKEX_HF_CHECK_CONTENT", "同意"}},
                        QJsonObject{{"CHECKEX_INDEX", "2"},
                                    {"CHECKEX_USER_NAME", "周总监"},
                                    {"CHECKEX_STATES", "0"},
                                    {"CHECKEX_HF_CONTENT", "0"},
                                    {"CHECKEX_HF_TIME", ""}}}},
            {"Sys_Hotel_Passengers",
             QJsonArray{QJsonObject{{"HP_GUID", "P0"}, {"HP_USER_NAME", ""}},
                        QJsonObject{{"HP_GUID", "P1"}, {"HP_USER_NAME", "李娜"}, {"HP_USER_PHONE", "139"}}}}};
}

class HotelControllerViewControllerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // An empty page at the bottom of the stack, so the page under test is pushed above it and
        // can be popped.
        show(new platform::ViewController);
    }

    // The title and isExamination together choose the mode, so a test that wants the approval page
    // passes "审批详情".
    HotelControllerViewController *open(const QJsonObject &reply, const QString &title = "订单详情",
                                        int isExamination = 0)
    {
        service().queue("HotelApp", "Get_Order_Info", reply);
        auto *page = new HotelControllerViewController;
        // The inputs are set before the push, because pushing the page is what starts the load
        // that uses them.
        page->setOrder_ID("G1");
        page->setTitleName(title);
        page->setIsExamination(isExamination);
        page->setHotelDetail_Block([this](const QString &text) { told << text; });
        EXPECT_TRUE(waitForReplies("Get_Order_Info", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    // Searches the whole window, and gives null when the text belongs to something other than a
    // push button.
    QPushButton *button(const QString &name) const
    {
        return qobject_cast<QPushButton *>(widgetReadAs(window.get(), name));
    }

    // Presses a button of the latest alert, the first one by default. A failed ASSERT here leaves
    // only this helper, not the test that called it.
    static void press(int index = 0)
    {
        ASSERT_TRUE(lastAlert());
        lastAlert()->press(index);
        QCoreApplication::processEvents();
    }

    // Collects what the list callback was told, over all pages a test opens. Tests that loop clear
    // it before checking a new case.
    QStringList told;
};

TEST_F(HotelControllerViewControllerTest, LoadsTheOrderWithItsVersionAndShowsItsSections)
{
    auto *page = open(ret(info()));
    const auto request = service().last("Get_Order_Info");
    EXPECT_EQ(request->params(), (QJsonObject{{"ORDER_ID", "G1"}}));
    EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
    EXPECT_EQ(page->title(), "订单详情");
    EXPECT_EQ(page->mainTableView()->numberOfSections(), 7);
    EXPECT_EQ(page->mainTableView()->numberOfRowsInSection(2), 1) << "the nameless guest has no row";
    // The approval section has one leading row and then two for each approver, a step and its
    // remark: 1 + 2 × 2 = 5.
    EXPECT_EQ(page->mainTableView()->numberOfRowsInSection(6), 5);
    // The guest count also leaves out the nameless guest, though the reply lists two.
    EXPECT_TRUE(widgetReadAs(page->view(), "X 1"));
    EXPECT_TRUE(widgetReadAs(page->view(), "审批信息"));
    EXPECT_TRUE(widgetReadAs(page->view(), "上海浦东香格里拉"));
    EXPECT_TRUE(widgetReadAs(page->view(), "(2晚)"));
}

TEST_F(HotelControllerViewControllerTest, ModesDecideTheBottomOfThePage)
{
    // Under "订单详情" isExamination changes nothing, as the second case shows. Under "审批详情" it
    // separates Approval (0) from Approved (1). Cancelling is offered for 新单, 未确认 and 已确认, and not
    // for 已取消, 入住中 or 正常离店. The approval panel exists in Approval mode only.
    const struct
    {
        QString title;
        int isExamination;
        QString state;
        Mode mode;
        bool cancel;
        bool panel;
    } cases[] = {
        {"订单详情", 0, "新单", Mode::Order, true, false},    {"订单详情", 1, "未确认", Mode::Order, true, false},
        {"订单详情", 0, "已确认", Mode::Order, true, false},  {"订单详情", 0, "已取消", Mode::Order, false, false},
        {"订单详情", 0, "入住中", Mode::Order, false, false}, {"订单详情", 0, "正常离店", Mode::Order, false, false},
        {"审批详情", 0, "新单", Mode::Approval, false, true}, {"审批详情", 1, "新单", Mode::Approved, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state.toStdString() + " " + std::to_string(c.isExamination));
        auto *page = open(ret(info("1", c.state)), c.title, c.isExamination);
        EXPECT_EQ(page->mode(), c.mode);
        // The null test comes first, so the check also holds for a mode that has no cancel button.
        EXPECT_EQ(page->cancel() && page->cancel()->isVisible(), c.cancel);
        EXPECT_EQ(page->approTabBtn() != nullptr, c.panel);
        // The table gives up exactly the height of what stands below it: 603 with nothing there,
        // 559 above the cancel button, and 603 less the panel's height in an approval.
        const int bottom = c.cancel ? 44 : c.panel ? orders::ApprovalPanel::Height : 0;
        EXPECT_EQ(page->mainTableView()->height(), 667 - 64 - bottom);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(HotelControllerViewControllerTest, AFailedLoadSaysSoAndAnOrderlessReplyShowsNothing)
{
    // The reply holds a full order, so the Error alone makes the load fail. The user sees the
    // fixed network text and not "出错了".
    open(ret(info(), "1", "出错了"));
    EXPECT_EQ(nextAlertTitle(), "网络异常，请稍后重试");
    platform::Alert::dismissAll();
    // A reply without "Hotel_Order" is no failure: no sections appear and the cancel button exists
    // but stays hidden.
    auto *page = open(ret(QJsonObject{{"Is_Check", "1"}}));
    EXPECT_EQ(page->mainTableView()->numberOfSections(), 0);
    EXPECT_FALSE(page->cancel()->isVisible());
}

TEST_F(HotelControllerViewControllerTest, ACancelShowsTheServiceWordsAndReloadsOnConfirm)
{
    // FAG decides only what isCanCel becomes: "1" gives 1, while "0" and "2" give 0. The alert
    // with the service's words, the reload and the message to the list follow in all three cases.
    const struct
    {
        QString fag;
        int isCanCel;
    } cases[] = {{"1", 1}, {"0", 0}, {"2", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fag.toStdString());
        auto *page = open(ret(info()));
        // Starts at a value the callback is not expected to give, so a callback that never ran
        // cannot pass for 0.
        int leftWith = -1;
        page->setBlock([&](int value) { leftWith = value; });
        service().queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "取消订单成功！"}}, c.fag));
        ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] { tapNamed(page->view(), "取消订单"); }));
        EXPECT_EQ(service().last("Delete_Order_Info")->params(), (QJsonObject{{"ORDER_ID", "G1"}}));
        EXPECT_FALSE(service().last("Delete_Order_Info")->body.contains("Version"));
        EXPECT_EQ(nextAlertTitle(), "取消订单成功！");
        EXPECT_EQ(page->isCanCel(), c.isCanCel);
        // The rows stay until the reload's reply replaces them.
        service().queue("HotelApp", "Get_Order_Info", ret(info("1", "已取消")), 300);
        // Pressing the alert's button starts the reload, not the reply to the cancel. The delayed
        // answer leaves time to look at the old rows.
        ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] {
            press();
            EXPECT_EQ(page->mainTableView()->numberOfSections(), 7);
        }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(page->isHotelRefresh());
        EXPECT_FALSE(page->cancel()->isVisible());
        // Cleared just before leaving, so what is checked next comes from this case's pop alone.
        told.clear();
        navigation->popViewControllerAnimated(false);
        EXPECT_EQ(leftWith, c.isCanCel);
        EXPECT_EQ(told, QStringList{"酒店"}) << "the list behind reloads";
    }
}

TEST_F(HotelControllerViewControllerTest, ACancelInFlightIsSentOnceAndAFailureKeepsThePage)
{
    auto *page = open(ret(info()));
    // DATA and FAG look like a success, but the Error makes it a failure, and the fixed text is
    // shown in place of the service's words.
    service().queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "x"}}, "1", "出错了"), 200);
    ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] {
        tapNamed(page->view(), "取消订单");
        tapNamed(page->view(), "取消订单");
    }));
    EXPECT_EQ(service().count("Delete_Order_Info"), 1);
    EXPECT_EQ(nextAlertTitle(), "网络异常，请稍后重试");
    // After the failure the button works again, so the user can retry on the same page.
    EXPECT_TRUE(page->cancel()->isEnabled());
    EXPECT_EQ(page->isCanCel(), 0);
    // The one request counted here is the load made by open().
    EXPECT_EQ(service().count("Get_Order_Info"), 1) << "no reload";
}

TEST_F(HotelControllerViewControllerTest, LeavingTellsEachOpenerItsOwnWay)
{
    // The submitted page: told isCanCel under a pushed page too; the list callback never.
    auto *page = open(ret(info()));
    // Set after opening and before leaving. With "YES" the page reports through the number
    // callback alone, even after a cancel.
    page->setHotelSuccessString("YES");
    QList<int> left;
    page->setBlock([&](int value) { left << value; });
    ASSERT_TRUE(tapRow(page->mainTableView(), {5, 2})); // 差旅事项
    ASSERT_TRUE(waitForTop<MessageController>());
    // The callback runs when another page covers this one, not only when it is popped. Nothing was
    // cancelled yet, so it gets 0.
    EXPECT_EQ(left, QList<int>{0});
    navigation->popViewControllerAnimated(false);
    service().queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "取消订单成功！"}}));
    ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] { tapNamed(page->view(), "取消订单"); }));
    service().queue("HotelApp", "Get_Order_Info", ret(info("1", "已取消")));
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { press(); }));
    navigation->popViewControllerAnimated(false);
    // One value for each time the page was left: 0 under the pushed page, 1 at the final pop after
    // the cancel.
    EXPECT_EQ(left, (QList<int>{0, 1}));
    EXPECT_TRUE(told.isEmpty());

    // The orders tab: nothing to reload without a cancel.
    open(ret(info()));
    // With nothing cancelled the page has no reason to make the list reload.
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(HotelControllerViewControllerTest, RowsOpenTheirOwnPages)
{
    auto *page = open(ret(info()));
    // Row 0 has to lead to P1, which is at index 1 of the reply, because P0 has no name and no
    // row.
    ASSERT_TRUE(tapRow(page->mainTableView(), {2, 0}));
    auto *guest = waitForTop<Hotel_PassengerViewController>();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->seleModel.HP_GUID, "P1") << "the row's own guest, not the one at its index";
    navigation->popViewControllerAnimated(false);

    const struct
    {
        platform::IndexPath row;
        QString title; // empty: nothing opens
        QString text;
    } cases[] = {
        {{5, 0}, "给审批人留言", "请审批"},
        {{5, 1}, "差旅授权号", "SQ1"},
        {{5, 2}, "差旅事项", "客户大会"},
        {{6, 2}, "审批备注", "同意"},
        {{6, 4}, "", ""}, // an empty remark
        {{3, 0}, "", ""}, // the phone does not dial
        {{6, 0}, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row.section * 10 + c.row.row);
        // Taken before the tap. When nothing should open there is no page to wait for, so the test
        // lets events run and compares the depth.
        const int depth = stackDepth();
        ASSERT_TRUE(tapRow(page->mainTableView(), c.row));
        QCoreApplication::processEvents();
        if (c.title.isEmpty()) {
            EXPECT_EQ(stackDepth(), depth);
            continue;
        }
        auto *message = waitForTop<MessageController>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->title(), c.title);
        EXPECT_EQ(message->messageStr, c.text);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(HotelControllerViewControllerTest, StepsAndTheMatterRowAreDrawnAsProgress)
{
    auto *page = open(ret(info()));
    // Scrolled to the last row, so that the rows of both approvers have cells to look up.
    page->mainTableView()->scrollToRowAtIndexPath({6, 4}, platform::TableView::ScrollPosition::Bottom, false);
    QCoreApplication::processEvents();
    auto *decided = qobject_cast<ExaminationCell *>(page->mainTableView()->cellForRowAtIndexPath({6, 1}));
    auto *waiting = qobject_cast<ExaminationCell *>(page->mainTableView()->cellForRowAtIndexPath({6, 3}));
    ASSERT_TRUE(decided && waiting);
    EXPECT_EQ(decided->title->text(), "1级审批人");
    // Name and time share one label, and the time loses its year and seconds: "2026-12-09
    // 15:02:11" becomes "12-09 15:02". The second approver has no time, so the name stands alone.
    EXPECT_EQ(decided->date->text(), "李经理 12-09 15:02");
    EXPECT_EQ(decided->isNO->text(), "已通过");
    EXPECT_EQ(waiting->date->text(), "周总监");
    EXPECT_EQ(waiting->isNO->text(), "未审批");

    // A business order without approval: "差旅事项" is the last section's odd row.
    auto *plain = open(ret(info("1", "新单", "0")));
    // Is_Check "0" removes the approval section and the message to the approver, so the texts
    // become section 5 and 差旅事项 moves from row 2 to row 1.
    EXPECT_EQ(plain->mainTableView()->numberOfSections(), 6);
    plain->mainTableView()->scrollToRowAtIndexPath({5, 1}, platform::TableView::ScrollPosition::Bottom, false);
    QCoreApplication::processEvents();
    auto *matter = qobject_cast<ExaminationCell *>(plain->mainTableView()->cellForRowAtIndexPath({5, 1}));
    ASSERT_TRUE(matter);
    EXPECT_EQ(matter->title->text(), "差旅事项");
    EXPECT_TRUE(matter->date->text().isEmpty());
    // The matter row borrows the cell of an approval step, so the date has to be empty and the
    // verdict hidden.
    EXPECT_TRUE(matter->isNO->isHidden());
}

TEST_F(HotelControllerViewControllerTest, TheNightsSlideInOnDetailAndOutOnATap)
{
    auto *page = open(ret(info()));
    auto *state = qobject_cast<DetailedCell *>(page->mainTableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->price->text(), "¥ 478");
    EXPECT_FALSE(state->describe->text().isEmpty());
    ASSERT_TRUE(tapNamed(page->view(), "明细"));
    // The panel slides in, so the test waits for it to become visible before reading it.
    ASSERT_TRUE(waitUntil([&] { return page->priceView() && page->priceView()->isVisible(); }));
    EXPECT_EQ(page->priceView()->mainTableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(page->priceView()->detailedPrice->text(), "¥ 478");
    EXPECT_EQ(widgetReadAs(window.get(), "费用明细"), page->priceView()) << "the panel reads as its title";
    ASSERT_TRUE(tapNamed(window.get(), "费用明细"));
    // Once closed, the panel is gone and priceView() is null again. A pointer taken earlier must
    // not be used after this.
    EXPECT_TRUE(waitUntil([&] { return page->priceView() == nullptr; }));
}

TEST_F(HotelControllerViewControllerTest, TheMapButtonOpensTheHotelPage)
{
    auto *page = open(ret(info()));
    tap(button("地图"));
    auto *location = waitForTop<LocationController>();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->NAME, "上海浦东香格里拉");
    // The hotel's own GUID from HO_HG_GUID, not the order's "G1".
    EXPECT_EQ(location->GUID, "HG1");
    EXPECT_EQ(location->type, "详情");
    (void)page;
}

TEST_F(HotelControllerViewControllerTest, TheApproverDecides)
{
    // The panel starts on agree. Tapping either button flips the choice, even the button already
    // chosen: one tap on "同意" sends "0", and two taps on "不同意" end at "1" again. A cleared remark
    // is sent as an empty text, not left out.
    const struct
    {
        const char *name;
        std::function<void(orders::ApprovalPanel *)> act;
        QString yesOrNo;
        QString content;
    } cases[] = {
        {"untouched", [](orders::ApprovalPanel *) {}, "1", ""},
        {"disagree", [](orders::ApprovalPanel *p) { tapNamed(p, "不同意"); }, "0", ""},
        {"tap the chosen", [](orders::ApprovalPanel *p) { tapNamed(p, "同意"); }, "0", ""},
        {"twice", [](orders::ApprovalPanel *p) { tapNamed(p, "不同意"), tapNamed(p, "不同意"); }, "1", ""},
        {"remark", [](orders::ApprovalPanel *p) { p->setRemark("超标"); }, "1", "超标"},
        {"remark cleared", [](orders::ApprovalPanel *p) { p->setRemark("超标"), p->setRemark(""); }, "1", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        auto *page = open(ret(info()), "审批详情", 0);
        orders::ApprovalPanel *panel = page->approTabBtn();
        ASSERT_TRUE(panel);
        c.act(panel);
        // Exactly one of the two buttons is checked, whatever was tapped before.
        EXPECT_NE(panel->yesBtn->isChecked(), panel->noBtn->isChecked());
        service().queue("HotelApp", "Hotel_Check_Ops", ret(QJsonObject{{"DATA", "1"}}));
        const int depth = stackDepth();
        ASSERT_TRUE(waitForReplies("Hotel_Check_Ops", [&] { tapNamed(page->view(), "提交审批"); }));
        const auto request = service().last("Hotel_Check_Ops");
        EXPECT_EQ(request->params(),
                  (QJsonObject{{"ORDER_ID", "G1"}, {"Yes_Or_No", c.yesOrNo}, {"Check_Content", c.content}}));
        EXPECT_FALSE(request->body.contains("Version"));
        EXPECT_EQ(nextAlertTitle(), "温馨提示:");
        EXPECT_EQ(nextAlertMessage(), "审批成功");
        // The list is told and the page popped once the alert has been confirmed.
        press();
        EXPECT_EQ(told, QStringList{"酒店"});
        EXPECT_EQ(stackDepth(), depth - 1);
    }
}

TEST_F(HotelControllerViewControllerTest, AFailedDecisionKeepsChoiceAndRemark)
{
    auto *page = open(ret(info()), "审批详情", 0);
    orders::ApprovalPanel *panel = page->approTabBtn();
    tapNamed(page->view(), "不同意");
    panel->setRemark("超标");
    // A decision succeeds only with DATA "1" and no Error. The three replies break this in turn:
    // DATA "0", an Error beside DATA "1", and no DATA at all. They all lead to the same alert.
    const QJsonObject failures[] = {ret(QJsonObject{{"DATA", "0"}}), ret(QJsonObject{{"DATA", "1"}}, "1", "出错了"),
                                    ret(QJsonObject{})};
    for (const QJsonObject &failure : failures) {
        service().queue("HotelApp", "Hotel_Check_Ops", failure, 200);
        ASSERT_TRUE(waitForReplies("Hotel_Check_Ops", [&] {
            tapNamed(page->view(), "提交审批");
            // The delayed reply keeps the first request open, so this second tap sends nothing.
            // Six taps in all make the three requests counted at the end.
            tapNamed(page->view(), "提交审批");
        }));
        EXPECT_EQ(nextAlertTitle(), "审批失败,请重试");
        platform::Alert::dismissAll();
        // Choice and remark survive the failure, so the approver can submit again without filling
        // them in anew.
        EXPECT_TRUE(panel->noBtn->isChecked());
        EXPECT_EQ(panel->remark(), "超标");
        EXPECT_EQ(topPage(), page);
    }
    EXPECT_EQ(service().count("Hotel_Check_Ops"), 3) << "one request per tap while in flight";
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(HotelControllerViewControllerTest, TheRemarkIsWrittenOnItsOwnPage)
{
    auto *page = open(ret(info()), "审批详情", 0);
    ASSERT_TRUE(tapNamed(page->view(), "审批备注"));
    auto *write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->titleStr, "审批备注");
    EXPECT_EQ(write->seleString, "请填写备注");
    type(write->textView(), "行程合理");
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    // Confirming returns to the same page object, not to a new one, so the rest of the decision is
    // still there.
    ASSERT_EQ(waitForTop<HotelControllerViewController>(), page);
    EXPECT_EQ(page->approTabBtn()->remarkShown(), "行程合理");
    // Written again and emptied, the row asks for a remark again.
    ASSERT_TRUE(tapNamed(page->view(), "审批备注"));
    write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    // Confirming an empty text clears the remark, and the row then shows the same prompt that the
    // writing page uses as its placeholder.
    write->textView()->clear();
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    ASSERT_EQ(waitForTop<HotelControllerViewController>(), page);
    EXPECT_EQ(page->approTabBtn()->remarkShown(), "请填写备注");
}

} // namespace
