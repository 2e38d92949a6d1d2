/*
 * Drives the page shown after an international ticket application against a fake service, checking
 * what it displays, requests and opens next. Each test queues or defaults replies, puts the page
 * on a navigation stack, then reads its labels, table and alerts. The page's type and order are
 * set before the push, because the push starts the load. Most successful loads go through one
 * fixture helper, whose stack layout the button tests rely on when they check depths.
 */
#include "intl/SuccessfulApplication.h"
#include "intl/IntTickOrderDetailViewController.h"
#include "intl/IntTicketViewController.h"
#include "intl/SuccessfulApplicationCell.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "net/NetworkStatus.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"
#include "ui/OrderCompletionHeaderView.h"

#include <QJsonArray>
#include <QLabel>

namespace {

// Only the trip type varies. The start date carries a time so that the row can be seen to drop it:
// "2027-04-01 00:00:00" is expected as "2027-04-01".
QJsonObject apply(const QString &type)
{
    return {{"IA_GUIDID", "G-9"},       {"IA_ID", "GJ9"},          {"IA_AIRTYPE", type},
            {"IA_SCITYNAME", "北京"},   {"IA_ECITYNAME", "东京"},  {"IA_SDATE", "2027-04-01 00:00:00"},
            {"IA_EDATE", "2027-04-08"}, {"IA_LINKNAME", "陈思远"}, {"IA_LINKPHONE", "13800138000"},
            {"IA_STATES", "新申请"}};
}

// Wraps an application and its travellers as one service reply. Each name becomes its own object,
// and an empty list yields an empty array, which the page shows as blank text.
QJsonObject detail(const QJsonObject &application, const QStringList &names)
{
    QJsonArray travellers;
    for (const QString &name : names)
        travellers << QJsonObject{{"IP_PENAME", name}};
    return FakeService::reply({{"Sys_InternationalApply", application}, {"Sys_International_Passengers", travellers}});
}

class SuccessfulApplicationTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1");
        // Answers the order list that the 订单列表 button can open; zero records keep it empty.
        service().setDefault("InternationalApp", "Get_Order_DataList", FakeService::reply({{"Record_Count", 0}}));
        // Covers detail requests beyond the one a test queues, such as that of the detail screen
        // opened by tapping the row.
        service().setDefault("InternationalApp", "Get_Order_Detail", FakeService::reply({}));
    }
    void TearDown() override
    {
        // The network status is shared across tests, so one that turned it off would otherwise
        // leave later tests offline.
        NetworkStatus::shared().setIsReachable(true);
        ScreenTest::TearDown();
    }
    // Home, the form's place, then the page.
    SuccessfulApplication *open(const QJsonObject &reply, const QString &order = "G-9", bool below = false)
    {
        // Starts a fresh stack, so a test may call this repeatedly. The page ends at depth 3, or
        // at depth 4 when a list sits below the form's place.
        show(new NoNavViewController);
        if (below)
            push(new IntTicketViewController);
        push(new NoNavViewController);
        // Must be queued before the push, which sends the request.
        service().queue("InternationalApp", "Get_Order_Detail", reply);
        auto *page = new SuccessfulApplication;
        page->type = "1";
        page->order = order;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        // Lets events still pending after the reply run before callers read cells and positions.
        QCoreApplication::processEvents();
        return page;
    }
    static SuccessfulApplicationCell *summary(SuccessfulApplication *page)
    {
        // Gives null when the row has no cell or one of another class.
        return qobject_cast<SuccessfulApplicationCell *>(page->mainTableView->cellForRowAtIndexPath({0, 0}));
    }
};

TEST_F(SuccessfulApplicationTest, AReturnApplicationShowsSixRowsAndAOneWayFive)
{
    struct Case
    {
        const char *what;
        QString type;
        int height;
        QString badge;
        QString trip;
        // Whether the return date and its caption are visible.
        bool back;
        int applicantY;
    };
    // A one-way trip loses one row of 27: the height falls from 216 to 189 and the applicant line
    // moves up from 158 to 131. An unrecognised type is laid out as a return.
    const Case cases[] = {
        {"return", "2", 216, "往返", "去        程:", true, 158},
        {"one way", "1", 189, "单程", "单        程:", false, 131},
        {"unknown type", "", 216, "往返", "去        程:", true, 158},
    };
    for (const Case &c : cases) {
        auto *page = open(detail(apply(c.type), {"CHEN SIYUAN", "LI LEI"}));
        EXPECT_EQ(page->title(), "申请成功");
        EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "申请成功");
        EXPECT_EQ(page->tableHeaderView->hotelConfirm->text(), "申请已提交，请耐心等待申请结果！谢谢");
        const auto request = service().last("Get_Order_Detail");
        EXPECT_EQ(request->endpoint, "InternationalApp");
        // The order identifier is the sole parameter, so any extra key fails the comparison.
        EXPECT_EQ(request->params(), QJsonObject({{"DATA", "G-9"}}));
        EXPECT_EQ(page->mainTableView->rectForRowAtIndexPath({0, 0}).height(), c.height) << c.what;
        auto *cell = summary(page);
        ASSERT_NE(cell, nullptr) << c.what;
        EXPECT_EQ(cell->identification->text(), c.badge) << c.what;
        EXPECT_EQ(cell->trip->text(), c.trip) << c.what;
        EXPECT_EQ(cell->start_City->text(), "北京  ———  东京");
        EXPECT_EQ(cell->start_Date->text(), "2027-04-01");
        EXPECT_EQ(cell->end_Date->isVisible(), c.back) << c.what;
        EXPECT_EQ(cell->Return->isVisible(), c.back) << c.what;
        EXPECT_EQ(cell->userArr->text(), "CHEN SIYUAN,LI LEI");
        EXPECT_EQ(cell->current_User->text(), "陈思远  联系手机：13800138000");
        EXPECT_EQ(cell->current_User->y(), c.applicantY) << c.what;
        EXPECT_EQ(cell->apply->text(), "GJ9");
    }
}

TEST_F(SuccessfulApplicationTest, TheApplicantsNameGivesWayToTheWholePhoneNumber)
{
    // One name that is short and one too long for the line, so the second has to be shortened.
    const QString names[] = {"CHEN SIYUAN", "ALEXANDRA KONSTANTINOPOULOU-WHITTINGTON"};
    for (const QString &name : names) {
        QJsonObject application = apply("2");
        application["IA_LINKNAME"] = name;
        auto *cell = summary(open(detail(application, {"LI LEI"})));
        ASSERT_NE(cell, nullptr);
        QLabel *line = cell->current_User;
        EXPECT_TRUE(testing_support::textFits(line)) << line->text().toStdString();
        EXPECT_TRUE(line->text().endsWith("  联系手机：13800138000")) << line->text().toStdString();
        // Only the first four characters must survive shortening, "CHEN" or "ALEX", leaving the
        // exact cut to the label's width.
        EXPECT_TRUE(line->text().startsWith(name.left(4))) << line->text().toStdString();
        // A screen reader still hears the whole name.
        EXPECT_EQ(testing_support::accessibleText(line), name + "  联系手机：13800138000");
    }
}

TEST_F(SuccessfulApplicationTest, FailedLoadsAlertAndMayEmptyThePage)
{
    struct Case
    {
        const char *what;
        // Sets up the failure, and has to run before the page is pushed.
        std::function<void()> fail;
        QString alert;
        // True when 暂无信息 replaces the table. A refusal that gives a reason leaves the table
        // visible, though with no rows.
        bool empty;
    };
    const Case cases[] = {
        {"refused with a reason",
         [this] { service().queue("InternationalApp", "Get_Order_Detail", FakeService::reply({}, "0", "单据不存在")); },
         "单据不存在", false},
        {"refused without one",
         [this] { service().queue("InternationalApp", "Get_Order_Detail", FakeService::reply({}, "0")); },
         "网络异常请稍后重试！！", true},
        {"dropped", [this] { service().queueDrop("InternationalApp", "Get_Order_Detail"); }, "网络异常请稍后重试！！",
         true},
    };
    for (const Case &c : cases) {
        show(new NoNavViewController);
        c.fail();
        auto *page = new SuccessfulApplication;
        page->type = "1";
        ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); })) << c.what;
        // The text is carried by the alert's title; its message stays blank.
        EXPECT_EQ(nextAlertTitle(), c.alert) << c.what;
        EXPECT_EQ(nextAlertMessage(), "") << c.what;
        EXPECT_EQ(testing_support::widgetReadAs(page->view(), "暂无信息") != nullptr, c.empty) << c.what;
        EXPECT_EQ(page->mainTableView->isVisible(), !c.empty) << c.what;
        EXPECT_EQ(page->mainTableView->numberOfRowsInSection(0), 0) << c.what;
        // Sent without an identifier, the request still goes out.
        EXPECT_EQ(service().last("Get_Order_Detail")->params().value("DATA"), QJsonValue("")) << c.what;
    }
}

TEST_F(SuccessfulApplicationTest, NetworkDownShowsTheEmptyState)
{
    show(new NoNavViewController);
    // Switched off before the push so that the page finds no network when it loads.
    NetworkStatus::shared().setIsReachable(false);
    auto *page = new SuccessfulApplication;
    page->type = "1";
    push(page);
    EXPECT_EQ(nextAlertTitle(), "网络异常请稍后重试！！");
    EXPECT_NE(testing_support::widgetReadAs(page->view(), "暂无信息"), nullptr);
    // The empty state offers no order list button, unlike the failure page, which keeps it.
    EXPECT_EQ(testing_support::widgetReadAs(page->view(), "订单列表"), nullptr);
}

TEST_F(SuccessfulApplicationTest, AFailurePageAsksForNothing)
{
    show(new NoNavViewController);
    auto *page = new SuccessfulApplication;
    // Type "0" selects the failure page, where "1" selects success and loads the order.
    page->type = "0";
    push(page);
    EXPECT_EQ(page->title(), "申请失败");
    EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "申请失败");
    EXPECT_EQ(page->tableHeaderView->hotelConfirm->text(), "申请失败，请稍后再试!");
    EXPECT_EQ(service().count("Get_Order_Detail"), 0);
    EXPECT_EQ(page->mainTableView->numberOfRowsInSection(0), 0);
    EXPECT_NE(testing_support::widgetReadAs(page->view(), "订单列表"), nullptr);
}

TEST_F(SuccessfulApplicationTest, TheButtonsLeadOn)
{
    // 订单列表 with a list below goes back to it.
    auto *page = open(detail(apply("1"), {}), "G-9", true);
    EXPECT_EQ(summary(page)->userArr->text(), "");
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "订单列表"));
    EXPECT_NE(waitForTop<IntTicketViewController>(), nullptr);
    // Home and the existing list remain; the form's place and the page are popped.
    EXPECT_EQ(stackDepth(), 2);

    // Without one it opens a new list above.
    page = open(detail(apply("1"), {}));
    // The inner ASSERT leaves only the lambda; the outer one stops the test.
    ASSERT_TRUE(waitForReplies("Get_Order_DataList",
                               [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "订单列表")); }));
    EXPECT_NE(waitForTop<IntTicketViewController>(), nullptr);
    // Home, the form's place, the page and the new list: nothing is popped.
    EXPECT_EQ(stackDepth(), 4);

    page = open(detail(apply("1"), {}));
    ASSERT_EQ(page->navigationItem().leftBarButtonItems().size(), 1);
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().constFirst()->title(), "返回首页");
    ASSERT_EQ(page->navigationItem().rightBarButtonItems().size(), 1);
    EXPECT_EQ(page->navigationItem().rightBarButtonItems().constFirst()->title(), "继续申请");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { testing_support::tapRow(page->mainTableView, {0, 0}); }));
    auto *opened = waitForTop<IntTickOrderDetailViewController>();
    ASSERT_NE(opened, nullptr);
    // The detail screen gets the identifier "G-9", not the number "GJ9" displayed in the row.
    EXPECT_EQ(opened->IntTickOrderNumStr, "G-9");
    // Brings the page back to the top without animation, so its right button can be tapped next.
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(testing_support::tapRightBarButton(page));
    // 继续申请 pops just the page, from depth 3 to 2, landing on the form's place.
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 2; }));

    // The previous page has been popped, so the home button needs a new one.
    page = open(detail(apply("1"), {}));
    page->navigationItem().leftBarButtonItems().constFirst()->trigger();
    // 返回首页 unwinds the whole stack, leaving home alone.
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

} // namespace
