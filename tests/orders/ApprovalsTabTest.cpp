/*
 * Runs the approvals tab against the fake service and checks its requests, titles, rows and
 * footer. Two controls decide what is listed: one picks flights or hotels, the other pending or
 * approved, and together they select the endpoint and function asked. A test queues the replies
 * first, then opens the tab, taps a control or triggers the footer, and waits for the replies to
 * be taken in. Each record fills a section of its own with a single row, so a section number is
 * also the record's place in the list.
 */
#include "OrdersFixture.h"

#include "orders/AP_ApprovalViewController.h"
#include "orders/ApprovalOneTableViewCell.h"
#include "orders/Hotel_ApprovalTableViewCell.h"

#include "platform/ColorView.h"
#include "platform/Screen.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "ui/LoadAnimation.h"

#include <QJsonDocument>

#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using platform::LoadMoreFooter;

// Lets a test call the tab's layout with a chosen size, as often as it likes, without resizing a
// window.
struct ApprovalsTabTesting
{
    static void layout(AP_ApprovalViewController *tab, int W, int H) { tab->layout(W, H); }
};

class ApprovalsTabTest : public OrdersTest
{
protected:
    // One flight order as the service would send it. The segments are joined with '|', so 2 gives
    // two parts with one bar between them and 0 gives an empty ORDER_SAIL.
    static QJsonObject approval(const QString &id, const QString &state = "未审批", int segments = 1)
    {
        QStringList sail;
        for (int i = 0; i < segments; ++i)
            sail << segment();
        return {{"ORDER_ID", id},     {"ORDER_SHOULD_FEE", "980"},    {"ORDER_ACCEPTDATE", "2017-05-06 10:20:30"},
                {"ORDER_PE", "张三"}, {"ORDER_SAIL", sail.join('|')}, {"ORDER_CHECKSTATES", state}};
    }

    // Identifiers are padded to three digits: approvals(1, 10) gives A001 to A010. Passing 11 as
    // the first number continues the list as page two.
    static QJsonArray approvals(int first, int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(approval(QStringLiteral("A%1").arg(first + i, 3, 10, QChar('0'))));
        return list;
    }

    // The reply is queued before the tab is shown, because showing it sends the first request. On
    // return that reply has been handled. By default the tab then holds 10 records of a stated
    // total of 25.
    AP_ApprovalViewController *open(const QJsonObject &firstReply = page("Sys_Order", approvals(1, 10), "25"))
    {
        service().queue("App", "Get_Check_DataList", firstReply);
        auto *tab = new AP_ApprovalViewController;
        EXPECT_TRUE(waitForReplies("Get_Check_DataList", [&] { show(tab); }));
        return tab;
    }

    // Queue the next page before calling this; the footer sends the request at once.
    bool loadMore(AP_ApprovalViewController *tab, const QString &funName = "Get_Check_DataList")
    {
        return waitForReplies(funName, [&] { tab->RefreshView()->loadMoreFooter()->triggerLoadMore(); });
    }

    // Gives an empty object when the function was not asked yet, so a comparison fails cleanly
    // instead of reading a missing request.
    QJsonObject sent(const QString &funName = "Get_Check_DataList")
    {
        const auto last = service().last(funName);
        return last ? last->params() : QJsonObject();
    }

    // Returns null when the row has no cell or its cell is of another type, so callers assert on
    // the result.
    template <class Cell>
    Cell *cellAt(AP_ApprovalViewController *tab, int section)
    {
        // The row is scrolled into view first, since the table may hold no cell for a row out of
        // sight.
        tab->RefreshView()->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return qobject_cast<Cell *>(tab->RefreshView()->cellForRowAtIndexPath({section, 0}));
    }
};

TEST_F(ApprovalsTabTest, opensOnPendingFlightsAndPagesToTheEnd)
{
    auto *tab = open();
    EXPECT_EQ(service().last("Get_Check_DataList")->endpoint, "App");
    EXPECT_EQ(sent(), (QJsonObject{{"Page_Index", "1"}, {"Page_Count", "10"}}));
    EXPECT_FALSE(service().last("Get_Check_DataList")->body.contains("Version"));
    EXPECT_EQ(tab->title(), "审批");
    // The total goes into the title of the status that was asked; the other keeps its bare title
    // until its own list has been loaded.
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（25）");
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(1), "已审批");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());

    // Pages two and three complete the 25 records. The last reply brings A026 to A030, beyond the
    // stated total, to show that they are not added.
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(11, 10), "25"));
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(21, 5), "25"));
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(26, 5), "25"));
    ASSERT_TRUE(loadMore(tab));
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(tab->recordCount(), 25);
    // Holding all 25 records does not yet end the paging. The footer stays idle until one more
    // request, for page 4, adds nothing.
    EXPECT_EQ(tab->RefreshView()->loadMoreFooter()->state(), LoadMoreFooter::State::Idle);
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(sent().value("Page_Index").toString(), "4");
    EXPECT_EQ(tab->recordCount(), 25);
    EXPECT_EQ(tab->RefreshView()->loadMoreFooter()->state(), LoadMoreFooter::State::NoMoreData);
    EXPECT_EQ(tab->flightRecords().last().ORDER_ID, "A025");
}

TEST_F(ApprovalsTabTest, flightAndHotelCardsDrawTheHairlineUnderTheirHead)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        // The size is set before the tab opens, so that the tab and its cells are laid out for
        // this width from the start.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        auto *tab = open();
        auto *flight = cellAt<OrderCardCell>(tab, 0);
        ASSERT_TRUE(flight);
        EXPECT_TRUE(drawsHairlineUnderHead(flight));

        // Hotels use the same function name on another endpoint, so the endpoint alone tells the
        // two replies apart.
        service().queue("HotelApp", "Get_Check_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
        ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { tap(tab->ApprovalSegment()->segment(1)); }));
        auto *hotel = cellAt<OrderCardCell>(tab, 0);
        ASSERT_TRUE(hotel);
        EXPECT_TRUE(drawsHairlineUnderHead(hotel));
    }
}

TEST_F(ApprovalsTabTest, layingOutAgainKeepsOneHairlineUnderEachControl)
{
    auto *tab = open();
    // The second layout must move the line made by the first, not add another. The expected line
    // is 414 wide and sits on the bottom pixel row of its control.
    ApprovalsTabTesting::layout(tab, 375, 667);
    ApprovalsTabTesting::layout(tab, 414, 896);
    for (platform::SegmentedControl *control : {tab->ApprovalSegment(), tab->statusSgement()}) {
        // Only direct children count, so that lines inside nested widgets do not disturb the
        // number.
        const auto lines = control->findChildren<platform::ColorView *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first()->geometry(), QRect(0, control->height() - 1, 414, 1));
    }
}

TEST_F(ApprovalsTabTest, approvedHotelsAskTheHotelEndpointWithTheirFilters)
{
    auto *tab = open();
    EXPECT_GE(tab->ApprovalSegment()->geometry().top(), 0);
    service().queue("HotelApp", "Get_Check_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    // The product is set in code and the status by a tap, so the request checked below carries
    // both choices.
    tab->ApprovalSegment()->setSelectedSegmentIndex(1);
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { tap(tab->statusSgement()->segment(1)); }));
    const auto last = service().last("Get_Check_DataList");
    EXPECT_EQ(last->endpoint, "HotelApp");
    // The filters go out as empty texts instead of being left out, and comparing the whole object
    // catches a missing or an extra one. A pending list of flights sends only the two paging
    // values.
    const QJsonObject expected{{"Page_Index", "1"}, {"Page_Count", "10"}, {"ORDER_FAG", "2"},
                               {"ORDER_ID", ""},    {"IN_NAME", ""},      {"IN_DATE", ""},
                               {"CITY_NAME", ""},   {"HOTEL_NAME", ""},   {"ORDER_STATES", ""}};
    EXPECT_EQ(last->params(), expected);
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(1), "已审批（1）");
    // The pending title keeps the 25 from the flights, as no pending list of hotels has been
    // asked.
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（25）");
    auto *cell = cellAt<Hotel_ApprovalTableViewCell>(tab, 0);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->stateLabel);
    EXPECT_EQ(cell->stateLabel->text(), "未审批");
    EXPECT_EQ(cell->stateLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(cell->hotel_ListAmount->text(), "¥ 358.0");
    EXPECT_EQ(cell->hotel_ListDetail->text(), "05-12至05-14 (共2晚/1间)");
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->RefreshView(), {0, 0}), 174);
}

TEST_F(ApprovalsTabTest, theWholeAmountShowsLeftOfTheDisclosureIndicator)
{
    QJsonArray list;
    // The fee serves as the order's identifier too. Whole numbers gain one decimal, so "597" shows
    // as 597.0, and the long 12345.6 tests the room left for the label.
    for (const char *fee : {"597", "980", "12345.6"}) {
        QJsonObject order = approval(fee);
        order["ORDER_SHOULD_FEE"] = fee;
        list.append(order);
    }
    auto *tab = open(page("Sys_Order", list, "3"));
    const QStringList shown{"¥  597.0", "¥  980.0", "¥  12345.6"};
    for (int section = 0; section < shown.size(); ++section) {
        auto *cell = cellAt<ApprovalOneTableViewCell>(tab, section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->approvalMoney->text(), shown[section]);
        // The text alone would be right even if the label were too narrow, so its fit is checked
        // separately.
        EXPECT_TRUE(textFits(cell->approvalMoney)) << shown[section].toStdString();
        EXPECT_TRUE(textFits(cell->ApprovalTimer));
    }
}

TEST_F(ApprovalsTabTest, flightRowsAndTheApprovedState)
{
    QJsonArray list{approval("A1", "未审批", 2), approval("A2", "否决", 1), approval("A3", "通过", 0)};
    // The third record is replaced by one with only an identifier and a state. It has no
    // ORDER_SAIL at all, which must count as no segments.
    list[2] = QJsonObject{{"ORDER_ID", "A3"}, {"ORDER_CHECKSTATES", "通过"}};
    auto *tab = open(page("Sys_Order", list, "3"));
    auto *pending = cellAt<ApprovalOneTableViewCell>(tab, 0);
    ASSERT_TRUE(pending);
    // The pending list shows no state, so the cell has no label for it; the approved list below
    // does.
    EXPECT_EQ(pending->stateLabel, nullptr);
    EXPECT_EQ(pending->ApprovalTimer->text(), "2017-05-06 10:20");
    EXPECT_EQ(pending->approvalMoney->text(), "¥  980.0");
    EXPECT_EQ(pending->ApprovalAmount->text(), "A1");
    EXPECT_EQ(pending->segmentLines.size(), 2);
    // Each segment adds the same height: 119 without any, 175 with two, which is 28 for each.
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->RefreshView(), {0, 0}), 175);
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->RefreshView(), {2, 0}), 119);

    // The same three records are served again, so any difference in the cells comes from the
    // chosen status. For flights that status also changes the function asked, not only a
    // parameter.
    service().queue("App", "Get_Check_OK_DataList", page("Sys_Order", list, "3"));
    ASSERT_TRUE(waitForReplies("Get_Check_OK_DataList", [&] { tap(tab->statusSgement()->segment(1)); }));
    EXPECT_EQ(service().last("Get_Check_OK_DataList")->endpoint, "App");
    // A record still marked "未审批" reads "审核中" in this list, while the other two states keep their
    // own text. Each state has its own colour.
    const struct
    {
        int row;
        const char *text;
        QColor colour;
    } cases[] = {{0, "审核中", QColor("#079ceb")}, {1, "否决", QColor(255, 0, 0)}, {2, "通过", QColor("#18A145")}};
    for (const auto &c : cases) {
        auto *cell = cellAt<ApprovalOneTableViewCell>(tab, c.row);
        ASSERT_TRUE(cell && cell->stateLabel);
        EXPECT_EQ(cell->stateLabel->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(cell->stateLabel->palette().color(QPalette::WindowText), c.colour);
    }
}

TEST_F(ApprovalsTabTest, aDecisionReloadsTheListFromTheFirstPageWithoutTheOverlay)
{
    auto *tab = open();
    // A second page is loaded first. Going back from 20 records to 10 then shows that the reload
    // replaced the list instead of adding to it.
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(11, 10), "25"));
    ASSERT_TRUE(loadMore(tab));
    QString opened;
    int status = -1;
    ui::AppRoutes::TextCallback decided;
    // The route is replaced by one that notes its arguments and keeps the callback, so the test
    // can report a decision later without the real detail page.
    ui::AppRoutes::shared().flightApproval = [&](const QString &id, int seleSegment, ui::AppRoutes::TextCallback cb) {
        opened = id;
        status = seleSegment;
        decided = cb;
        return new platform::ViewController;
    };
    ASSERT_TRUE(tapRow(tab->RefreshView(), {1, 0}));
    EXPECT_EQ(opened, "A002");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(topPage()->hidesBottomBarWhenPushed());
    // The detail page is closed before the decision is reported, so the tab is the page in view
    // when the reload starts.
    navigation->popViewControllerAnimated(false);
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(1, 10), "24"));
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] {
        // The overlay is checked inside the wait, right after the callback, while the reply is
        // still to come. Checked after the wait, it would be gone in any case.
        decided("飞机票");
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(tab->recordCount(), 10);
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（24）");
}

TEST_F(ApprovalsTabTest, aHotelRowOpensTheHotelPageInApprovalMode)
{
    auto *tab = open();
    service().queue("HotelApp", "Get_Check_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    ASSERT_TRUE(waitForReplies("Get_Check_DataList", [&] { tap(tab->ApprovalSegment()->segment(1)); }));
    QString key, title;
    std::optional<int> exam;
    // The optional number is kept as an optional, so the check below tells a 0 that was passed
    // from nothing passed.
    ui::AppRoutes::shared().hotelOrderDetail = [&](const QString &k, const QString &t, std::optional<int> e,
                                                   ui::AppRoutes::TextCallback) {
        key = k;
        title = t;
        exam = e;
        return new platform::ViewController;
    };
    ASSERT_TRUE(tapRow(tab->RefreshView(), {0, 0}));
    // The page is opened by "G-H1", a key of the record other than the "H1" it was made with.
    EXPECT_EQ(key, "G-H1");
    EXPECT_EQ(title, "审批详情");
    EXPECT_EQ(exam, 0);
}

TEST_F(ApprovalsTabTest, aFailedPageKeepsTitlesAndRecordsAndIsAskedAgain)
{
    auto *tab = open();
    // A body that is no JSON stands for any page that cannot be read. The total, the records and
    // the footer must be left as they were, so that the user can simply try again.
    service().queueRaw("App", "Get_Check_DataList", "garbage");
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(nextAlertTitle(), "网络异常");
    EXPECT_EQ(tab->recordCount(), 10);
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（25）");
    EXPECT_EQ(tab->RefreshView()->loadMoreFooter()->state(), LoadMoreFooter::State::Idle);
    platform::Alert::dismissAll();
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(11, 10), "25"));
    ASSERT_TRUE(loadMore(tab));
    // The page number moves on only with a page that was taken in: after the failure page 2 is
    // asked again, not page 3.
    EXPECT_EQ(sent().value("Page_Index").toString(), "2");
    EXPECT_EQ(tab->recordCount(), 20);
}

TEST_F(ApprovalsTabTest, aFailedListAfterAControlChangeDrawsNoRowsOfTheListBefore)
{
    // One control change for each row: the name tapped, and the endpoint and function that the
    // changed choice must ask.
    struct Case
    {
        const char *name;
        QString tapped;
        QString endpoint;
        QString funName;
    };
    const Case cases[] = {
        {"hotels", "酒店", "HotelApp", "Get_Check_DataList"},
        {"approved", "已审批", "App", "Get_Check_OK_DataList"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *tab = open();
        ASSERT_EQ(tab->RefreshView()->numberOfSections(), 10);
        service().queueRaw(c.endpoint, c.funName, "", 500);
        ASSERT_TRUE(waitForReplies(c.funName, [&] { tapNamed(tab->view(), c.tapped); }));
        EXPECT_EQ(nextAlertTitle(), "网络异常");
        // Keeping the records is right for a failed further page, as in the test before, but not
        // here: the old rows belong to a list that is no longer chosen.
        EXPECT_EQ(tab->RefreshView()->numberOfSections(), 0);
        EXPECT_TRUE(tab->RefreshView()->visibleCells().isEmpty());
        EXPECT_TRUE(tab->isShowingNoData());
        platform::Alert::dismissAll();
        // Clears what the service holds, so the next case opens its tab with replies of its own.
        service().clear();
    }
}

TEST_F(ApprovalsTabTest, aControlChangeDrawsTheListEmptyWhileTheOtherListLoads)
{
    struct Case
    {
        const char *name;
        QString tapped;
        QString endpoint;
        QString funName;
        QJsonObject reply;
    };
    const Case cases[] = {
        {"hotels", "酒店", "HotelApp", "Get_Check_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1")},
        {"approved", "已审批", "App", "Get_Check_OK_DataList", page("Sys_Order", approvals(31, 2), "2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *tab = open();
        ASSERT_EQ(tab->RefreshView()->numberOfSections(), 10);
        ASSERT_FALSE(tab->RefreshView()->visibleCells().isEmpty());
        // Holding the reply for 300 ms leaves a moment in which the new list is chosen but not yet
        // loaded, and the checks that follow look at that moment.
        service().queue(c.endpoint, c.funName, c.reply, 300);
        ASSERT_TRUE(tapNamed(tab->view(), c.tapped));
        // Before the slow reply: nothing of the pending flights under the chosen list.
        EXPECT_EQ(tab->RefreshView()->numberOfSections(), 0);
        EXPECT_TRUE(tab->RefreshView()->visibleCells().isEmpty());
        EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
        // The overlay goes as the reply is taken in.
        ASSERT_TRUE(waitUntil([&] { return !LoadAnimation::isLoadAnimationShown(); }));
        // The expected number comes from the reply itself: 1 for the hotels and 2 for the approved
        // flights. Both fit on one page, so the total equals the rows drawn.
        EXPECT_EQ(tab->RefreshView()->numberOfSections(), c.reply.value("RET")["Record_Count"].toString().toInt());
        service().clear();
    }
}

TEST_F(ApprovalsTabTest, aReplyWhoseRecordsAreNoDictionaryHoldsNoApprovals)
{
    // An empty text, an empty array, a plain text and a number in place of the records. All four
    // are read as an empty list with a total of 0, not as a failure, hence no alert.
    const QJsonObject replies[] = {ret(QString()), ret(QJsonArray{}), ret(QString("无数据")), ret(0)};
    for (const QJsonObject &reply : replies) {
        auto *tab = open(reply);
        EXPECT_EQ(alertText(), "") << QJsonDocument(reply).toJson().toStdString();
        EXPECT_EQ(tab->recordCount(), 0);
        EXPECT_TRUE(tab->isShowingNoData());
        EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（0）");
        EXPECT_EQ(tab->RefreshView()->loadMoreFooter()->state(), LoadMoreFooter::State::NoMoreData);
        service().clear();
    }
}

TEST_F(ApprovalsTabTest, anEmptyPendingListShowsThePicture)
{
    // Here the records are well formed and merely empty; the outcome matches that of the malformed
    // replies above.
    auto *tab = open(page("Sys_Order", {}, "0"));
    EXPECT_TRUE(tab->isShowingNoData());
    EXPECT_EQ(tab->statusSgement()->titleForSegmentAtIndex(0), "待审批（0）");
    EXPECT_EQ(tab->RefreshView()->loadMoreFooter()->state(), LoadMoreFooter::State::NoMoreData);
}

TEST_F(ApprovalsTabTest, aReplyOfTheOtherProductIsSetAside)
{
    auto *tab = open();
    // The flight page is held for 300 ms and the hotel reply is not, so the flight page arrives
    // after the product has changed. Added then, it would mix flights into the list of hotels.
    service().queue("App", "Get_Check_DataList", page("Sys_Order", approvals(11, 10), "25"), 300);
    service().queue("HotelApp", "Get_Check_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    tab->RefreshView()->loadMoreFooter()->triggerLoadMore();
    tab->ApprovalSegment()->setSelectedSegmentIndex(1);
    // The index was set in code, so the control's action is run by hand to load the newly chosen
    // product.
    tab->selectorAct();
    // Three replies in all: the opening list, the late flight page and the hotels. Waiting for
    // fewer could end the test before the late one arrives.
    ASSERT_TRUE(waitForReplyCount("Get_Check_DataList", 3));
    EXPECT_EQ(tab->shownProduct(), 1);
    EXPECT_EQ(tab->recordCount(), 1);
    EXPECT_EQ(tab->hotelRecords().size(), 1);
    EXPECT_TRUE(tab->flightRecords().isEmpty());
}

TEST_F(ApprovalsTabTest, aCustomerWithoutHotelsSeesOnlyTheStatusControl)
{
    // The second argument makes this a customer without hotels. It must be set before the tab
    // opens, since the tab arranges its controls for the signed-in customer.
    signIn("U-1001", "0099");
    auto *tab = open();
    // The product control is still there but lies wholly above the visible area, and the status
    // control takes the top edge in its place.
    EXPECT_LT(tab->ApprovalSegment()->geometry().bottom(), 0);
    EXPECT_EQ(tab->statusSgement()->geometry().top(), 0);
}
