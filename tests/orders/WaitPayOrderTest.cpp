/*
 * Drives the list of orders waiting for payment against a scripted service and checks both what it
 * requests and what it shows. A reply is queued first, then something that makes the list load is
 * done: showing it, pulling either way, coming back to it or finishing a payment. waitForReplies
 * runs that action and waits for the reply, after which the rows, the footer and the last request
 * can be read. A reply queued after the action would come too late for its request.
 */
#include "OrdersFixture.h"

#include "orders/AP_WaitPayOrderViewController.h"
#include "orders/orderViewCell.h"

#include "platform/TableView.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

class WaitPayOrderTest : public OrdersTest
{
protected:
    // The reply is queued before show because showing the list sends its first request. The wait
    // is checked with EXPECT, as the ASSERT macros return without a value and cannot be used in a
    // function that returns a pointer.
    AP_WaitPayOrderViewController *open(const QJsonObject &firstReply)
    {
        service().queue("App", "Get_Sign_DataList_For_Sign", firstReply);
        auto *list = new AP_WaitPayOrderViewController;
        EXPECT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { show(list); }));
        return list;
    }

    QJsonObject sent() { return service().last("Get_Sign_DataList_For_Sign")->params(); }

    static QStringList ids(AP_WaitPayOrderViewController *page)
    {
        QStringList out;
        for (int i = 0; i < page->WaitModeArr().count(); ++i)
            out << page->WaitModeArr().at(i)->ORDER_ID;
        return out;
    }

    // Each order is a section of its own with a single row, so the section number is the order's
    // position. The row is scrolled into view first; the result is null when the cell is missing
    // or of another class.
    orderViewCell *cellAt(AP_WaitPayOrderViewController *page, int section)
    {
        page->WaitPayTabView()->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return qobject_cast<orderViewCell *>(page->WaitPayTabView()->cellForRowAtIndexPath({section, 0}));
    }
};

TEST_F(WaitPayOrderTest, opensWithThreeOrdersInTheServersOrder)
{
    // The numbers run C3, C1, C2, so a list that sorted them would be caught.
    QJsonArray list{flight("C3", "已取消"), flight("C1", "已出票,退票申请中"),
                    flight("C2", "原始", "易宝支付", "未付款")};
    auto *page = open(OrdersTest::page("Sys_Order", list, "3"));
    EXPECT_EQ(page->title(), "改签待支付订单");
    EXPECT_EQ(service().last("Get_Sign_DataList_For_Sign")->endpoint, "App");
    EXPECT_EQ(sent(), (QJsonObject{{"Page_Index", "1"}, {"Page_Count", "10"}}));
    EXPECT_EQ(ids(page), (QStringList{"C3", "C1", "C2"}));
    const struct
    {
        int row;
        QColor colour;
    } colours[] = {{0, QColor("#FF0000")}, {1, QColor("#FD8231")}, {2, QColor("#079ceb")}};
    for (const auto &c : colours) {
        auto *cell = cellAt(page, c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->orderStatus->palette().color(QPalette::WindowText), c.colour);
    }
    auto *cell = cellAt(page, 2);
    EXPECT_EQ(cell->orderDate->text(), "2016-05-02 10:45");
    EXPECT_EQ(cell->Amount->text(), "¥  1230");
    EXPECT_EQ(page->heightForRowAtIndexPath(page->WaitPayTabView(), {2, 0}), 174);
    EXPECT_EQ(page->WaitPayTabView()->refreshControl()->title(), "刷新完成");
    EXPECT_EQ(page->WaitPayTabView()->refreshControl()->titleForState(platform::RefreshControl::State::Pulling),
              "下拉刷新");

    QString id, type;
    ui::AppRoutes::TextCallback done;
    // Keeps the arguments and the callback so that the test can finish the payment itself. It
    // writes to this test's locals by reference, so it must not run after the test ends.
    ui::AppRoutes::shared().flightPayment = [&](const QString &i, const QString &t, ui::AppRoutes::TextCallback cb) {
        id = i;
        type = t;
        done = cb;
        return new platform::ViewController;
    };
    ASSERT_TRUE(cell->payBtn);
    tap(cell->payBtn);
    EXPECT_EQ(id, "C2");
    EXPECT_EQ(type, "易宝支付");
    service().queue("App", "Get_Sign_DataList_For_Sign", OrdersTest::page("Sys_Order", {flight("C1")}, "1"));
    // Calling back with this text makes the list load page 1 again, and the single order replaces
    // the three held before.
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { done("刷新"); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(ids(page), QStringList{"C1"});
}

TEST_F(WaitPayOrderTest, pagesOnAndNeverRepeatsAnOrder)
{
    auto *page = open(OrdersTest::page("Sys_Order", flights(1, 10), "13"));
    // Page 2 holds F009 to F013. With the ten rows already held that makes 15 records, two of them
    // known by their number, so 13 rows remain.
    service().queue("App", "Get_Sign_DataList_For_Sign", OrdersTest::page("Sys_Order", flights(9, 5), "13"));
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign",
                               [&] { page->WaitPayTabView()->loadMoreFooter()->triggerLoadMore(); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "2");
    EXPECT_EQ(page->WaitModeArr().count(), 13); // F009 and F010 came again

    // Coming back starts from the first page and replaces the rows.
    push(new platform::ViewController);
    service().queue("App", "Get_Sign_DataList_For_Sign", OrdersTest::page("Sys_Order", flights(1, 10), "13"));
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { navigation->popViewControllerAnimated(false); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(page->WaitModeArr().count(), 10);
}

TEST_F(WaitPayOrderTest, thePullUpStopsOnceTheTotalIsHeld)
{
    auto *page = open(OrdersTest::page("Sys_Order", flights(1, 10), "13"));
    platform::LoadMoreFooter *footer = page->WaitPayTabView()->loadMoreFooter();
    EXPECT_EQ(footer->state(), platform::LoadMoreFooter::State::Idle);
    service().queue("App", "Get_Sign_DataList_For_Sign", OrdersTest::page("Sys_Order", flights(11, 3), "13"));
    // Ten of 13 are held before this load and 13 of 13 after it, which is what turns the footer
    // from Idle to NoMoreData.
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { footer->triggerLoadMore(); }));
    EXPECT_EQ(footer->state(), platform::LoadMoreFooter::State::NoMoreData);
    EXPECT_EQ(footer->title(), "没有更多数据！");
    footer->triggerLoadMore();
    // Waiting for the network to go quiet gives a wrongly sent request time to be counted; the two
    // expected are the first page and the pull-up.
    EXPECT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count("Get_Sign_DataList_For_Sign"), 2);

    // A pull-down starts again from the first page, and the pull-up with it.
    service().queue("App", "Get_Sign_DataList_For_Sign", OrdersTest::page("Sys_Order", flights(1, 10), "14"));
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { page->headerLoadData(); }));
    EXPECT_EQ(footer->state(), platform::LoadMoreFooter::State::Idle);
}

TEST_F(WaitPayOrderTest, anEmptyListAndAFailure)
{
    auto *page = open(OrdersTest::page("Sys_Order", {}, "0"));
    EXPECT_TRUE(page->isShowingNoData());
    // An object without the expected contents counts as a failure, unlike the empty list above: it
    // raises an alert, and the empty view stays.
    service().queueRaw("App", "Get_Sign_DataList_For_Sign", "{}");
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_For_Sign", [&] { page->headerLoadData(); }));
    EXPECT_EQ(nextAlertTitle(), "网络异常");
    EXPECT_TRUE(page->isShowingNoData());
}

TEST_F(WaitPayOrderTest, aReplyWhoseRecordsAreNoDictionaryHoldsNoOrders)
{
    // An empty string, an empty array, a text and a number in place of the records all mean no
    // orders, with no alert.
    const QJsonObject replies[] = {ret(QString()), ret(QJsonArray{}), ret(QString("无数据")), ret(0)};
    for (const QJsonObject &reply : replies) {
        auto *page = open(reply);
        EXPECT_EQ(alertText(), "") << QJsonDocument(reply).toJson().toStdString();
        EXPECT_EQ(page->WaitModeArr().count(), 0);
        EXPECT_TRUE(page->isShowingNoData());
        service().clear();
    }
}

TEST_F(WaitPayOrderTest, aRowOpensTheOrderDetailWithoutACallback)
{
    auto *page = open(OrdersTest::page("Sys_Order", flights(1, 2), "2"));
    QString opened;
    // Starts as true so that false can only come from the route having been called with an empty
    // function.
    bool hasCallback = true;
    ui::AppRoutes::shared().flightOrderDetail = [&](const QString &id, std::function<void()> changed) {
        opened = id;
        hasCallback = bool(changed);
        return new platform::ViewController;
    };
    ASSERT_TRUE(tapRow(page->WaitPayTabView(), {1, 0}));
    EXPECT_EQ(opened, "F002");
    EXPECT_FALSE(hasCallback);
}
