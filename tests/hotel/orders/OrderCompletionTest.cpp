/*
 * Drives the page shown after an order is submitted, against a fake service: loading the order,
 * cancelling it, opening its detail and leaving for the home page, the order list or the hotel
 * search. A test queues a reply first, then pushes the page or taps a button inside
 * waitForReplies, and finally checks the widgets, the recorded request and the alerts. The order
 * matters, because the page loads as soon as it appears. The fixture signs in and offers helpers
 * to open the page, fetch its single row and press a navigation bar button.
 */
#include "hotel/orders/OrderCompletion.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/orders/OrderCompletionCell.h"
#include "hotel/orders/OrderCompletionFooterView.h"
#include "hotel/search/ChiHotel.h"

#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"

#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationItem.h"
#include "platform/NotificationCenter.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/OrderCompletionHeaderView.h"
#include "ui/OrderFinishedNotification.h"

#include <QImage>
#include <QLabel>

using namespace testing_support;

namespace {

// A reply with one order whose stay crosses the year's end, so a slip of one day would change
// month and year too. The state can be replaced to test how the header reacts.
QJsonObject order(const QString &state = "新单")
{
    return {{"Hotel_Order",
             QJsonObject{{"HO_GUID", "G-1"},
                         {"HO_HOTEL_NAME", "广州花园酒店"},
                         {"HO_HOTEL_ADDRESS", "环市东路368号"},
                         {"HO_IN_DATE", "2026-12-31 00:00:00"},
                         {"HO_OUT_DATE", "2027-01-01"},
                         {"HO_RZTS", "1"},
                         {"HO_ROOM_COUNT", "2"},
                         {"HO_TOTAL_FEE", "599.00"},
                         {"HO_STATES", state}}}};
}

class OrderCompletionTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the screen and the service before the sign-in uses them.
        ScreenTest::SetUp();
        signIn();
    }

    // The submitted page on a stack whose root stands for the home page.
    OrderCompletion *open(const QJsonObject &reply = ret(order()))
    {
        show(new platform::ViewController);
        // Queued before the push, since appearing on the stack is what sends the request.
        service().queue("HotelApp", "Get_Order_Info", reply);
        auto *page = new OrderCompletion;
        page->ordNumber = "G-1";
        page->isSuccess = 1;
        // EXPECT rather than ASSERT: a fatal assertion needs a function returning void, and this
        // one returns the page.
        EXPECT_TRUE(waitForReplies("Get_Order_Info", [&] { push(page); }));
        return page;
    }

    static OrderCompletionCell *row(OrderCompletion *page)
    {
        // Null when there is no cell or it has another type, so a caller has to check it before
        // reading labels.
        return qobject_cast<OrderCompletionCell *>(page->mainTableView->cellForRowAtIndexPath({0, 0}));
    }

    static void press(OrderCompletion *page, bool left)
    {
        const auto &items =
            left ? page->navigationItem().leftBarButtonItems() : page->navigationItem().rightBarButtonItems();
        // A failure here leaves this helper but not the calling test, which goes on to its next
        // statement.
        ASSERT_EQ(items.size(), 1);
        items.first()->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(OrderCompletionTest, loadsTheOrderWithoutVersionAndShowsItsRow)
{
    // West of China's zone, where a date converted through a point in time could fall on the
    // previous day. 12月31日 and 01月01日 must still appear.
    DeviceTimeZone zone("America/New_York");
    OrderCompletion *page = open();
    const auto request = service().last("Get_Order_Info");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->body.contains("Version"));
    EXPECT_EQ(request->params(), (QJsonObject{{"ORDER_ID", "G-1"}}));
    EXPECT_EQ(page->title(), "提交成功");
    OrderCompletionCell *cell = row(page);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->hotelName->text(), "广州花园酒店");
    EXPECT_EQ(cell->hotelAddress->text(), "环市东路368号");
    EXPECT_EQ(cell->in_Date->text(), "12月31日");
    EXPECT_EQ(cell->out_Date->text(), "01月01日");
    // One night from 31 December to 1 January, and two rooms from HO_ROOM_COUNT.
    EXPECT_EQ(cell->numberDayRoom->text(), "(共1晚/2间)");
    EXPECT_EQ(cell->playPrice->text(), "¥ 599.00");
    EXPECT_EQ(cell->accessoryType(), platform::TableViewCell::AccessoryType::DisclosureIndicator);
    EXPECT_TRUE(cell->img->isHidden());
    EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "恭喜您,订单提交成功!");
    EXPECT_EQ(page->footer->orderDetails->title(ui::Button::Normal), "取消订单");
    EXPECT_EQ(page->footer->myOrder->title(ui::Button::Normal), "订单列表");
}

TEST_F(OrderCompletionTest, theButtonsStandOnThePagesGrey)
{
    OrderCompletion *page = open();
    const QImage drawn = page->view()->grab().toImage();
    const QColor grey(235, 235, 235);
    // Left of, between and right of the two buttons.
    QWidget *buttons[] = {page->footer->orderDetails, page->footer->myOrder};
    // Halfway down the button at its left edge. Mapped into the page and moved 5 pixels outwards,
    // it lands beside the button and not on it.
    const QPoint middle(0, buttons[0]->height() / 2);
    const QPoint points[] = {buttons[0]->mapTo(page->view(), middle) - QPoint(5, 0),
                             buttons[1]->mapTo(page->view(), middle) - QPoint(5, 0),
                             buttons[1]->mapTo(page->view(), middle + QPoint(buttons[1]->width() + 5, 0))};
    // The points are in logical pixels and the grabbed image is in device pixels. On a screen with
    // ratio 2, a point at x 10 is therefore read at x 20.
    for (const QPoint &at : points)
        EXPECT_EQ(QColor(drawn.pixel(at * drawn.devicePixelRatio())), grey) << at.x();
}

TEST_F(OrderCompletionTest, anOrderTheServiceCancelledKeepsItsCancelButton)
{
    OrderCompletion *page = open(ret(order("已取消")));
    EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "您的订单已取消");
    EXPECT_EQ(page->tableHeaderView->img->imageName(), "icon_pay_wrong");
    // A cancelled state that comes with the loaded order changes the header and its icon, but not
    // the button. Cancelling from this page, tested further down, does disable it.
    EXPECT_TRUE(page->footer->orderDetails->isEnabled());
    // Every appearance loads again.
    service().queue("HotelApp", "Get_Order_Info", ret(order("已取消 ")));
    // Covering the page with another and popping that makes it appear a second time, which sends
    // the second request.
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] {
        push(new platform::ViewController);
        navigation->popViewControllerAnimated(false);
    }));
    // One entry from each of the two loads.
    EXPECT_EQ(page->mainDataArray.size(), 2);
}

TEST_F(OrderCompletionTest, aFailedLoadSaysSoAndShowsNoOrder)
{
    // The flag is "1", yet the error text makes the load fail. The alert shows the general network
    // message instead of the service's own words.
    OrderCompletion *page = open(ret(order(), "1", "订单不存在"));
    EXPECT_EQ(nextAlertTitle(), "网络异常，请稍后重试");
    EXPECT_TRUE(page->mainDataArray.isEmpty());
}

TEST_F(OrderCompletionTest, aCancelAsksOnceAndTurnsThePageOnItsOk)
{
    OrderCompletion *page = open();
    // The answer has to be outstanding when the second tap comes, otherwise that tap would not
    // meet a running request.
    service().queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "取消订单成功！"}}), 300);
    ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] {
        EXPECT_TRUE(tapNamed(page->view(), "取消订单"));
        tapNamed(page->view(), "取消订单"); // in flight: sends nothing
    }));
    EXPECT_EQ(service().count("Delete_Order_Info"), 1);
    const auto request = service().last("Delete_Order_Info");
    EXPECT_FALSE(request->body.contains("Version"));
    EXPECT_EQ(request->params(), (QJsonObject{{"ORDER_ID", "G-1"}}));
    // A successful cancel shows the text that the service put into "DATA".
    EXPECT_EQ(nextAlertTitle(), "取消订单成功！");
    EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "恭喜您,订单提交成功!") << "only after its OK";
    // The page turns to its cancelled state in response to this button, not on the arrival of the
    // reply. Code that depends on that state must wait for the alert to be closed.
    lastAlert()->press(0);
    EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "您的订单已取消");
    EXPECT_EQ(page->tableHeaderView->hotelConfirm->text(), "");
    EXPECT_FALSE(page->footer->orderDetails->isEnabled());
    // Every loading indicator opened by the load and the cancel has been closed again.
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
}

TEST_F(OrderCompletionTest, aFailedCancelSaysSoAndChangesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(FakeService &)> queue;
    };
    // Three ways to fail: a flag of "0", an error text despite flag "1", and a connection that
    // yields no answer. All lead to the same alert.
    const Case cases[] = {
        {"refused",
         [](FakeService &s) {
             s.queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "0"}}, "0"));
         }},
        {"an Error",
         [](FakeService &s) {
             s.queue("HotelApp", "Delete_Order_Info", ret(QJsonObject{{"DATA", "x"}}, "1", "已入住"));
         }},
        {"dropped", [](FakeService &s) { s.queueDrop("HotelApp", "Delete_Order_Info"); }},
    };
    // One page serves all three cases, so each failure must leave the button able to send again,
    // or the next case would get no reply.
    OrderCompletion *page = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.queue(service());
        ASSERT_TRUE(waitForReplies("Delete_Order_Info", [&] { tapNamed(page->view(), "取消订单"); }));
        EXPECT_EQ(nextAlertTitle(), "取消失败,请稍后重试！");
        // Removes the alert before the next round, so that its title check reads a new alert and
        // not this one.
        platform::Alert::dismissAll();
        EXPECT_TRUE(page->footer->orderDetails->isEnabled());
        EXPECT_EQ(page->tableHeaderView->headerTitle->text(), "恭喜您,订单提交成功!");
    }
}

TEST_F(OrderCompletionTest, theRowOpensTheOrdersDetail)
{
    OrderCompletion *page = open();
    ASSERT_TRUE(tapRow(page->mainTableView, {0, 0}));
    // Waits for the detail page to become the top one and yields it with its type, so its fields
    // can be read.
    auto *detail = waitForTop<HotelControllerViewController>();
    ASSERT_TRUE(detail);
    // The detail page is handed the order's id and loads its own data from it.
    EXPECT_EQ(detail->Order_ID(), "G-1");
    EXPECT_EQ(detail->titleName(), "订单详情");
}

TEST_F(OrderCompletionTest, theWaysOnLeaveTheOrderSegmentAsEachSays)
{
    int posted = 0;
    // Stays at -1 until a notification arrives and names the segment it asks for.
    int asked = -1;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, ui::kOrderFinishedNotification,
                                                              [&](const platform::Notification &note) {
                                                                  ++posted;
                                                                  asked = ui::askedOrderSegment(note);
                                                              });
    OrderCompletion *page = open();
    press(page, true); // "返回首页"
    EXPECT_EQ(stackDepth(), 1);
    // Going home returns to the root without announcing a finished order.
    EXPECT_EQ(posted, 0);

    // The first page has left the stack, so the second way out needs a new one.
    page = open();
    ASSERT_TRUE(tapNamed(page->view(), "订单列表"));
    EXPECT_EQ(stackDepth(), 1);
    // The order list button also returns to the root, but posts one notification that asks for the
    // hotel orders segment.
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(asked, ui::HotelOrders);
}

TEST_F(OrderCompletionTest, continuingGoesBackToTheHotelSearchWhenThereIsOne)
{
    OrderCompletion *page = open();
    press(page, false);
    // Without a hotel search on the stack there is nothing to go back to, and the page stays on
    // top.
    EXPECT_EQ(topPage(), page) << "no hotel search: nothing happens";

    // The stack is now root, search, another page and the order page. Continuing has to skip the
    // page in between, so a plain pop by one step would fail the check.
    show(new platform::ViewController);
    auto *search = new ChiHotel;
    navigation->pushViewController(search, false);
    navigation->pushViewController(new platform::ViewController, false);
    // Set up by hand because open() would show a new root and lose the search page.
    service().queue("HotelApp", "Get_Order_Info", ret(order()));
    page = new OrderCompletion;
    page->ordNumber = "G-1";
    ASSERT_TRUE(waitForReplies("Get_Order_Info", [&] { push(page); }));
    press(page, false);
    // Polls for the search page, as the return need not be finished when press comes back.
    EXPECT_TRUE(waitUntil([&] { return topPage() == search; }));
}

} // namespace
