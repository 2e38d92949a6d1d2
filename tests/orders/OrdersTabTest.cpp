/*
 * Drives the order list tab through taps, callbacks and appearances, and checks the requests it
 * sends, the rows it draws and the pages it opens. A test first queues the fake service's replies,
 * then performs the action that sends the request and waits for the answer, and last reads the
 * recorded request and the tab's rows, title and footer. Pages beyond the tab are replaced by
 * handlers in the shared AppRoutes, which note the order id and keep the callback so that the test
 * can play the page's result. The request record spans a whole test, so loops that count requests
 * clear it between rounds.
 */
#include "OrdersFixture.h"

#include "support/AccessibilityAudit.h"
#include "support/PageTabs.h"

#include "orders/AP_OfferingHelpViewController.h"
#include "orders/Hotel_OrderListTableViewCell.h"
#include "orders/Hotel_screeningViewController.h"
#include "orders/OrderDates.h"
#include "orders/RightSortViewController.h"
#include "orders/Train_ScreeningViewController.h"
#include "orders/orderViewCell.h"
#include "orders/train_OrderListTabCell.h"

#include "platform/ColorView.h"
#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "ui/LoadAnimation.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using platform::LoadMoreFooter;

namespace {

// Flight and train lists are asked under this same function name and differ by endpoint, "App" or
// "TrainApp". A count of this name therefore includes both kinds, and tests that care which list
// was asked also check the endpoint.
const QString Flights = "Get_Order_DataList";

} // namespace

struct OrdersTabTesting
{
    // Calls the tab's layout directly with a chosen size, so a test can lay out twice without
    // resizing the window.
    static void layout(AP_OfferingHelpViewController *tab, int W, int H) { tab->layout(W, H); }
};

class OrdersTabTest : public OrdersTest
{
protected:
    // Ten orders out of a total of 25, so a tab opened with this page still has more to load.
    static QJsonObject firstFlightPage() { return page("Sys_Order", flights(1, 10), "25"); }

    // Shows the tab; its first request gets firstReply.
    AP_OfferingHelpViewController *open(const QString &endpoint = "App", const QString &funName = Flights,
                                        const QJsonObject &firstReply = firstFlightPage())
    {
        // The value 0 asks for no particular list, and the tab then starts with the flights.
        return openAsked(0, endpoint, funName, firstReply);
    }

    // Shows the tab asked for a list, as a result page's post asks it.
    AP_OfferingHelpViewController *openAsked(int segment, const QString &endpoint = "App",
                                             const QString &funName = Flights,
                                             const QJsonObject &firstReply = firstFlightPage())
    {
        // Showing the tab sends its first request, so the reply must be queued and the segment
        // value set before that. A value set later would not decide which list is asked first.
        service().queue(endpoint, funName, firstReply);
        auto *tab = new AP_OfferingHelpViewController;
        tab->setOrderSegmentIndex(segment);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing
        // reply marks the test as failed, yet the caller still gets the tab and goes on.
        EXPECT_TRUE(waitForReplies(funName, [&] { show(tab); }));
        return tab;
    }

    QJsonObject sent(const QString &funName = Flights) const
    {
        const auto last = const_cast<OrdersTabTest *>(this)->service().last(funName);
        // With no request recorded this gives an empty object, so a comparison in a test fails
        // with a readable difference instead of reading through null.
        return last ? last->params() : QJsonObject();
    }

    QString sentEndpoint(const QString &funName = Flights) const
    {
        const auto last = const_cast<OrdersTabTest *>(this)->service().last(funName);
        return last ? last->endpoint : QString();
    }

    // The first page of the unfiltered train list, also what a fresh train
    // filter page hands back with its paging added.
    static QJsonObject firstTrainPage()
    {
        // The date window comes from the fixed clock. Page numbers travel as strings, and JSON
        // comparison is strict about type, so a numeric 1 would not match "1".
        return {{"S_DATE", HalfYearAgo}, {"E_DATE", Today},
                {"SAIL_S_DATE", ""},     {"SAIL_E_DATE", ""},
                {"PE_NAME", ""},         {"S_CITY", ""},
                {"E_CITY", ""},          {"C_NO", ""},
                {"ORDER_STATES", ""},    {"ORDER_CHECK_STATES", ""},
                {"Page_Index", "1"},     {"Page_Count", "10"}};
    }

    // Each order is a section of its own with its card at row 0, so the number of sections is the
    // number of orders drawn.
    static int rows(AP_OfferingHelpViewController *tab) { return tab->ticketTabelView()->numberOfSections(); }

    static LoadMoreFooter::State footer(AP_OfferingHelpViewController *tab)
    {
        return tab->ticketTabelView()->loadMoreFooter()->state();
    }

    static QStringList ids(AP_OfferingHelpViewController *tab)
    {
        QStringList out;
        // Reads the orders as flights and uses the result without a check, so call this while the
        // tab holds a flight list.
        for (int i = 0; i < tab->list().count(); ++i)
            out << tab->list().flightAt(i)->ORDER_ID;
        return out;
    }

    bool loadMore(AP_OfferingHelpViewController *tab, const QString &funName = Flights)
    {
        // Fires the footer directly instead of scrolling to it. Queue the page's reply first;
        // false means that the expected reply did not arrive.
        return waitForReplies(funName, [&] { tab->ticketTabelView()->loadMoreFooter()->triggerLoadMore(); });
    }

    template <class Cell>
    Cell *cellAt(AP_OfferingHelpViewController *tab, int section)
    {
        // The row is brought on screen and pending events are run before the cell is looked up, so
        // the table can settle first. The cast gives null for a card of another class, which is
        // why callers assert the result. Tests fetch a card again after scrolling or reloading
        // instead of keeping the old pointer.
        tab->ticketTabelView()->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return qobject_cast<Cell *>(tab->ticketTabelView()->cellForRowAtIndexPath({section, 0}));
    }
};

TEST_F(OrdersTabTest, firstAppearanceAsksTheFirstPageOfUnfilteredFlights)
{
    auto *tab = open();
    EXPECT_EQ(sentEndpoint(), "App");
    // The whole object is compared, so an additional or missing parameter fails just as a wrong
    // value does.
    const QJsonObject expected{{"S_DATE", HalfYearAgo},    {"E_DATE", Today},   {"SAIL_S_DATE", ""},
                               {"SAIL_E_DATE", ""},        {"PE_NAME", ""},     {"SAIL_S_CITY", ""},
                               {"SAIL_E_CITY", ""},        {"SAIL_F_NO", ""},   {"ORDER_STATES", ""},
                               {"ORDER_CHECK_STATES", ""}, {"Page_Index", "1"}, {"Page_Count", "10"}};
    EXPECT_EQ(sent(), expected);
    // The user's id travels in the envelope and not among the parameters, so it is read from the
    // body instead of through sent().
    const auto envelope = service().last(Flights)->body;
    EXPECT_EQ(envelope.value("Right_ID").toString(), "U-1001");
    EXPECT_FALSE(envelope.contains("Version"));
    // The title shows the service's total of 25, not the 10 orders loaded so far.
    EXPECT_EQ(tab->title(), "订单(25)");
    EXPECT_EQ(rows(tab), 10);
    EXPECT_EQ(tab->ticketArr(), (QStringList{"机票", "酒店", "火车"}));
}

TEST_F(OrdersTabTest, layingOutAgainKeepsOneHairlineUnderTheControl)
{
    auto *tab = open();
    // Two passes with different widths show both rules at once: a pass that added a fresh line
    // would leave two, and a line kept without being moved would still be 375 wide.
    OrdersTabTesting::layout(tab, 375, 667);
    OrdersTabTesting::layout(tab, 414, 896);
    // Just the control's direct children are searched, so coloured views deeper inside the
    // segments are not counted as hairlines.
    const auto lines = tab->TicketSegment()->findChildren<platform::ColorView *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()->geometry(), QRect(0, tab->TicketSegment()->height() - 1, 414, 1));
}

TEST_F(OrdersTabTest, aTotalOfTwentyFiveEndsWithTheFourthRequest)
{
    auto *tab = open();
    // The queued pages bring F011 to F020, F021 to F025 and then F026 to F030. The last one goes
    // beyond the total of 25 and stands for a service that still answers with records after the
    // end.
    service().queue("App", Flights, page("Sys_Order", flights(11, 10), "25"));
    service().queue("App", Flights, page("Sys_Order", flights(21, 5), "25"));
    service().queue("App", Flights, page("Sys_Order", flights(26, 5), "25"));
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(sent().value("Page_Index").toString(), "2");
    EXPECT_EQ(rows(tab), 20);
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(rows(tab), 25);
    // All 25 orders are held now, yet the footer stays idle. The end is recognised with the next
    // request, not by comparing the rows with the total here.
    EXPECT_EQ(footer(tab), LoadMoreFooter::State::Idle);
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(sent().value("Page_Index").toString(), "4");
    // The five orders of the fourth reply are not added, so the list stays at the announced total.
    EXPECT_EQ(rows(tab), 25);
    EXPECT_EQ(footer(tab), LoadMoreFooter::State::NoMoreData);
    EXPECT_EQ(tab->ticketTabelView()->loadMoreFooter()->title(), "没有更多数据！");
    EXPECT_EQ(tab->title(), "订单(25)");
}

TEST_F(OrdersTabTest, anEmptyListShowsThePictureAndEnds)
{
    const struct
    {
        // A missing total has to read as zero, the same as a total of "0".
        QJsonValue total;
    } cases[] = {{"0"}, {QJsonValue::Undefined}};
    for (const auto &c : cases) {
        auto *tab = open("App", Flights, page("Sys_Order", {}, c.total));
        EXPECT_EQ(tab->title(), "订单(0)");
        EXPECT_EQ(rows(tab), 0);
        EXPECT_TRUE(tab->isShowingNoData());
        EXPECT_EQ(footer(tab), LoadMoreFooter::State::NoMoreData);
    }
}

TEST_F(OrdersTabTest, cancelledOrdersGoLastInTheUnfilteredListOnly)
{
    QJsonArray first = flights(1, 3);
    // The cancelled order stands first in the service's answer, so its place in the list shows
    // whether the tab has moved it.
    first[0] = flight("C01", "已取消");
    auto *tab = open("App", Flights, page("Sys_Order", first, "5"));
    service().queue("App", Flights, page("Sys_Order", flights(4, 2), "5"));
    ASSERT_TRUE(loadMore(tab));
    // C01 also ends up behind F004 and F005, which arrived a page later. The cancelled orders are
    // thus moved behind the whole loaded list and not just to the end of their own page.
    EXPECT_EQ(ids(tab), (QStringList{"F002", "F003", "F004", "F005", "C01"}));

    tab->rightBtn();
    auto *filter = waitForTop<RightSortViewController>();
    ASSERT_TRUE(filter);
    // The same three orders now arrive as the answer to a filter. They keep the service's order,
    // with C01 in front.
    service().queue("App", Flights, page("Sys_Order", first, "3"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { filter->rightBtn(); }));
    EXPECT_EQ(ids(tab), (QStringList{"C01", "F002", "F003"}));
}

TEST_F(OrdersTabTest, aFailedPageKeepsTheListAndAsksItAgain)
{
    auto *tab = open();
    // A well-formed reply that reports failure: its own error text becomes the alert, while rows,
    // title and footer stay as they were.
    service().queueRaw("App", Flights, R"({"FAG":"0","Error":"查询失败"})");
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(nextAlertTitle(), "查询失败");
    EXPECT_EQ(rows(tab), 10);
    EXPECT_EQ(tab->title(), "订单(25)");
    EXPECT_EQ(footer(tab), LoadMoreFooter::State::Idle);
    // The alert is closed so that the next title read belongs to the next failure.
    platform::Alert::dismissAll();

    // This body is no JSON at all, so the user sees the general network message and not the text
    // received.
    service().queueRaw("App", Flights, "<html>busy</html>");
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(nextAlertTitle(), "网络异常");
    EXPECT_EQ(rows(tab), 10);
    platform::Alert::dismissAll();

    service().queue("App", Flights, page("Sys_Order", flights(11, 10), "25"));
    ASSERT_TRUE(loadMore(tab));
    // After two failed attempts the request still asks for page 2. A page number raised on sending
    // instead of on success would have reached 4 and skipped orders 11 to 30.
    EXPECT_EQ(sent().value("Page_Index").toString(), "2");
    EXPECT_EQ(rows(tab), 20);
}

TEST_F(OrdersTabTest, aFailedListAfterASegmentChangeDrawsNoRowsOfTheKindBefore)
{
    auto *tab = open();
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1"), hotel("H2")}, "12"));
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tapNamed(window.get(), "酒店"); }));
    ASSERT_EQ(rows(tab), 2);
    ASSERT_EQ(tab->title(), "订单(12)");

    // A server error with an empty body, arriving after the tab has already switched from hotels
    // back to flights.
    service().queueRaw("App", Flights, "", 500);
    ASSERT_TRUE(waitForReplies(Flights, [&] { tapNamed(window.get(), "机票"); }));
    EXPECT_EQ(nextAlertTitle(), "网络异常");
    EXPECT_EQ(tab->kind(), OrderKind::Flights);
    // The kind changes at the tap, so the two hotel rows must go even though no flights came to
    // replace them. Left in place, they would be hotel orders under the flight segment.
    EXPECT_EQ(rows(tab), 0);
    EXPECT_TRUE(tab->ticketTabelView()->visibleCells().isEmpty());
    EXPECT_TRUE(tab->isShowingNoData());
    // The title still carries the hotel total of 12, because a failed reply brings no new total.
    EXPECT_EQ(tab->title(), "订单(12)");
}

TEST_F(OrdersTabTest, aReplyWhoseRecordsAreNoDictionaryHoldsNoOrders)
{
    // An empty string, an empty array, plain text and a number stand where an object with a list
    // and a total is expected. They count as a successful answer without orders, so no alert
    // appears and the total is zero.
    const QJsonObject replies[] = {ret(QString()), ret(QJsonArray{}), ret(QString("无数据")), ret(0)};
    for (const QJsonObject &reply : replies) {
        auto *tab = open("App", Flights, reply);
        EXPECT_EQ(alertText(), "") << QJsonDocument(reply).toJson().toStdString();
        EXPECT_EQ(rows(tab), 0);
        EXPECT_TRUE(tab->isShowingNoData());
        EXPECT_EQ(tab->title(), "订单(0)");
        EXPECT_EQ(footer(tab), LoadMoreFooter::State::NoMoreData);
        service().clear();
    }
}

TEST_F(OrdersTabTest, aReplyToAListNoLongerShownIsSetAside)
{
    auto *tab = open();
    // The last argument delays this flight page, so the hotel list asked afterwards is answered
    // first and the flight page arrives when hotels are already on screen.
    service().queue("App", Flights, page("Sys_Order", flights(11, 10), "25"), 300);
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    tab->ticketTabelView()->loadMoreFooter()->triggerLoadMore();
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tab->selectorAct(1); }));
    // Waits for the second flight reply, the late one. Without this wait the checks below would
    // run before it came and would pass whatever the tab did with it.
    ASSERT_TRUE(waitForReplyCount(Flights, 2));
    EXPECT_EQ(tab->kind(), OrderKind::Hotels);
    EXPECT_EQ(rows(tab), 1);
    // The one row must still be a hotel order; flights mixed in would change the count or the kind
    // of the first order.
    EXPECT_TRUE(tab->list().hotelAt(0));
}

TEST_F(OrdersTabTest, theHotelSegmentAsksTheHotelEndpoint)
{
    auto *tab = open();
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1", "提前离店")}, "1"));
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tap(tab->TicketSegment()->segment(1)); }));
    EXPECT_EQ(sentEndpoint("Get_My_DataList"), "HotelApp");
    // Unlike the flight and train lists, the hotel list is asked without a default date range:
    // IN_DATE stays empty.
    const QJsonObject expected{
        {"IN_DATE", ""},      {"ORDER_ID", ""},           {"IN_NAME", ""},     {"CITY_NAME", ""},   {"HOTEL_NAME", ""},
        {"ORDER_STATES", ""}, {"ORDER_CHECK_STATES", ""}, {"Page_Index", "1"}, {"Page_Count", "10"}};
    EXPECT_EQ(sent("Get_My_DataList"), expected);
    auto *cell = cellAt<Hotel_OrderListTableViewCell>(tab, 0);
    ASSERT_TRUE(cell);
    // The card drops the year from both dates and takes nights and rooms from their own fields,
    // here 2 and 1. The amount "358" is drawn with one decimal.
    EXPECT_EQ(cell->hotel_ListDetail->text(), "05-12至05-14 (共2晚/1间)");
    EXPECT_EQ(cell->hotel_ListAmount->text(), "¥ 358.0");
    EXPECT_EQ(cell->hotel_ListStatus->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(tab->ticketTabelView()->delegate()->heightForRowAtIndexPath(tab->ticketTabelView(), {0, 0}), 174);
}

// Every customer books trains from the home page, so every customer finds
// them under 火车; hotels only the customers who book them. On every phone
// width the control stands over the list, each title inside its segment.
TEST_F(OrdersTabTest, everyCustomerFindsTheTrainOrdersUnderTheirSegment)
{
    const struct
    {
        const char *customer;
        // Without hotels, 火车 is the second segment for customer 0099 but the third for 0061. The
        // test therefore taps it by its title and not by an index.
        QStringList titles;
    } customers[] = {{"0061", {"机票", "酒店", "火车"}}, {"0099", {"机票", "火车"}}};
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        // Screen and window get the same size before the tab is built, so that the width checks
        // below compare like with like.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        for (const auto &c : customers) {
            SCOPED_TRACE(std::to_string(screen.width()) + " " + c.customer);
            // The segments depend on the signed-in customer, so signing in has to come before the
            // tab is created.
            signIn("U-1001", c.customer);
            auto *tab = open();
            EXPECT_EQ(tab->ticketArr(), c.titles);
            platform::SegmentedControl *control = tab->TicketSegment();
            EXPECT_TRUE(control->isVisible());
            EXPECT_EQ(control->geometry(), QRect(0, 0, screen.width(), control->height()));
            EXPECT_EQ(tab->ticketTabelView()->geometry().top(), control->height());
            for (int i = 0; i < control->numberOfSegments(); ++i) {
                const QPushButton *segment = control->segment(i);
                // Measured in the button's own font: a title wider than its segment would be cut
                // off or run into the next one.
                EXPECT_LE(QFontMetrics(segment->font()).horizontalAdvance(segment->text()), segment->width());
                EXPECT_EQ(segment->height(), control->height());
            }
            EXPECT_EQ(selectedPageTabs(tab->view(), c.titles), QStringList{"机票"});

            service().queue("TrainApp", Flights,
                            page("Sys_Train_Order", {train("T1"), train("T2", "已出票", "已支付")}, "2"));
            // The inner ASSERT leaves just the lambda, as the macro returns from the function it
            // stands in. The outer one then ends the test if no reply came.
            ASSERT_TRUE(waitForReplies(Flights, [&] { ASSERT_TRUE(tapNamed(tab->view(), "火车")); }));
            EXPECT_EQ(sentEndpoint(), "TrainApp");
            EXPECT_EQ(sent(), firstTrainPage());
            EXPECT_EQ(service().last(Flights)->body.value("Right_ID").toString(), "U-1001");
            EXPECT_EQ(tab->kind(), OrderKind::Trains);
            EXPECT_EQ(tab->title(), "订单(2)");
            ASSERT_EQ(rows(tab), 2);
            auto *cell = cellAt<train_OrderListTabCell>(tab, 0);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Train_payBtn->text(), "立即支付");
            EXPECT_EQ(selectedPageTabs(tab->view(), c.titles), QStringList{"火车"});
            EXPECT_EQ(accessibilityProblems(control), QStringList());
            // Clears the record between the four rounds, two screens by two customers, so that
            // each starts without the requests of the one before.
            service().clear();
        }
    }
}

// What the train list offers from its segment: its filter page, the
// detail of a tapped order and the payment of an unpaid one.
TEST_F(OrdersTabTest, theTrainSegmentFiltersOpensAndPaysItsOrders)
{
    // This customer has no hotel segment, so the test also shows that filter, detail and payment
    // follow the kind of the list and not the position of its segment.
    signIn("U-1001", "0099");
    auto *tab = open();
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T1"), train("T2", "已出票", "已支付")}, "2"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { ASSERT_TRUE(tapNamed(tab->view(), "火车")); }));

    ASSERT_TRUE(tapRightBarButton(tab));
    auto *filter = waitForTop<Train_ScreeningViewController>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->title(), "火车票订单筛选");
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { filter->rightBtn(); }));
    EXPECT_EQ(sentEndpoint(), "TrainApp");
    // A filter page confirmed unchanged sends exactly the parameters of the plain train list. The
    // request cannot tell the two apart, so the filtered state is checked separately through
    // isDateBOOL.
    EXPECT_EQ(sent(), firstTrainPage());
    EXPECT_TRUE(tab->isDateBOOL());
    // Confirming must also close the filter page and bring back the same tab, not another one.
    ASSERT_EQ(waitForTop<AP_OfferingHelpViewController>(), tab);
    EXPECT_EQ(rows(tab), 1);

    QString opened;
    ui::AppRoutes::TextCallback changed;
    // Stands in for the detail page: it notes the id, keeps the callback and returns a blank page.
    // It writes to locals by reference, so it may be called only while this test runs.
    ui::AppRoutes::shared().trainOrderDetail = [&](const QString &id, ui::AppRoutes::TextCallback cb) {
        opened = id;
        changed = cb;
        return new platform::ViewController;
    };
    ASSERT_TRUE(tapRow(tab->ticketTabelView(), {0, 0}));
    EXPECT_EQ(opened, "T1");
    ASSERT_TRUE(topPage()->hidesBottomBarWhenPushed());
    navigation->popViewControllerAnimated(false);
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    // The detail page reports a change with the text "火车票", and the train list is then asked again
    // from its first page.
    ASSERT_TRUE(waitForReplies(Flights, [&] { changed("火车票"); }));
    EXPECT_EQ(sentEndpoint(), "TrainApp");
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");

    QString paying;
    ui::AppRoutes::shared().trainPayment = [&](const QString &id, ui::AppRoutes::TextCallback) {
        paying = id;
        return new platform::ViewController;
    };
    auto *cell = cellAt<train_OrderListTabCell>(tab, 0);
    ASSERT_TRUE(cell);
    tap(cell->Train_payBtn);
    EXPECT_EQ(paying, "T1");
    // The detail page was popped before, so a depth of 2 means the tab with the payment page on
    // top.
    EXPECT_EQ(stackDepth(), 2);
}

TEST_F(OrdersTabTest, theOrderSegmentValueSelectsTheKindAtEachAppearance)
{
    auto *tab = openAsked(2, "TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    EXPECT_EQ(service().count(Flights), 1); // no flight request at load
    EXPECT_EQ(sentEndpoint(), "TrainApp");
    EXPECT_EQ(sent(), firstTrainPage());
    EXPECT_EQ(tab->kind(), OrderKind::Trains);
    EXPECT_EQ(tab->TicketSegment()->selectedSegmentIndex(), 2);

    // Still 2: coming back reloads the train list.
    push(new platform::ViewController);
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { navigation->popViewControllerAnimated(false); }));
    EXPECT_EQ(sentEndpoint(), "TrainApp");

    // A tapped row clears it.
    bool opened = false;
    ui::AppRoutes::shared().trainOrderDetail = [&](const QString &id, ui::AppRoutes::TextCallback) {
        opened = id == "T1";
        return new platform::ViewController;
    };
    ASSERT_TRUE(tapRow(tab->ticketTabelView(), {0, 0}));
    EXPECT_TRUE(opened);
    // Zero means that no list is asked for, so coming back from the detail page does not start a
    // reload by itself.
    EXPECT_EQ(tab->orderSegmentIndex(), 0);
}

TEST_F(OrdersTabTest, theFlightValueReloadsTheFlightsFromTheFirstPageAtEachAppearance)
{
    auto *tab = open();
    service().queue("App", Flights, page("Sys_Order", flights(11, 10), "25"));
    ASSERT_TRUE(loadMore(tab));
    // Two pages are loaded first so that a reset is visible: the rows must fall from 20 to 10 and
    // the page number must return to 1.
    ASSERT_EQ(rows(tab), 20);

    // A booking made meanwhile: its result page asks for the flights afresh.
    push(new platform::ViewController);
    // The flights are asked for with 3, although their segment is number 0, because 0 is already
    // the value for no list asked for.
    tab->setOrderSegmentIndex(3);
    // One new order and nine old ones fill the page of ten, and the total rises from 25 to 26.
    QJsonArray withNew{flight("NEW-1", "原始", "网上支付", "未付款")};
    for (const QJsonValue &order : flights(1, 9))
        withNew.append(order);
    service().queue("App", Flights, page("Sys_Order", withNew, "26"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { navigation->popViewControllerAnimated(false); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(rows(tab), 10);
    EXPECT_EQ(ids(tab).value(0), "NEW-1");
    EXPECT_EQ(tab->title(), "订单(26)");
    EXPECT_EQ(tab->kind(), OrderKind::Flights);
    EXPECT_EQ(tab->TicketSegment()->selectedSegmentIndex(), 0);
    // The value is still set after the reload, so the next appearance asks for the flights again.
    EXPECT_EQ(tab->orderSegmentIndex(), 3);
}

TEST_F(OrdersTabTest, aTabFirstShownForTheFlightValueAsksOnce)
{
    auto *tab = openAsked(3);
    // A first load and a first appearance could both ask for the flights. Waiting until the
    // network is idle lets a second request show up in the count.
    EXPECT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count(Flights), 1);
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(rows(tab), 10);
}

TEST_F(OrdersTabTest, hotelValueSelectsTheHotelSegment)
{
    auto *tab = openAsked(1, "HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    EXPECT_EQ(tab->kind(), OrderKind::Hotels);
    EXPECT_EQ(tab->TicketSegment()->selectedSegmentIndex(), 1);
    // The flights, otherwise the starting list, must not be asked for first and then replaced.
    EXPECT_EQ(service().count(Flights), 0);
}

TEST_F(OrdersTabTest, todaysTripsAreAskedOnceWithTheHomePagesFilter)
{
    // The filter is sent as given. The tab adds the two paging keys and nothing else, so the usual
    // half-year date range is absent from the expected request.
    const QVariantMap today{{"PE_NAME", ""}, {"ORDER_STATES", "已出票"}, {"SAIL_S_DATE", "2026-12-17"}};
    auto *tab = new AP_OfferingHelpViewController;
    tab->setTodayDic(today);
    tab->setTodayBool(true);
    service().queue("App", Flights, page("Sys_Order", flights(1, 2), "2"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { show(tab); }));
    EXPECT_EQ(service().count(Flights), 1);
    const QJsonObject expected{{"PE_NAME", ""},
                               {"ORDER_STATES", "已出票"},
                               {"SAIL_S_DATE", "2026-12-17"},
                               {"Page_Index", "1"},
                               {"Page_Count", "10"}};
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(tab->isDateBOOL());

    push(new platform::ViewController);
    navigation->popViewControllerAnimated(false);
    // Queued work and open requests are finished before counting, because a reload started with a
    // delay would otherwise be missed.
    runQueued();
    waitForIdleNetwork();
    // The handed-over filter is used for one appearance. Coming back sends nothing and ends the
    // filtered state, while the two loaded trips stay in the list.
    EXPECT_EQ(service().count(Flights), 1);
    EXPECT_FALSE(tab->isDateBOOL());
    EXPECT_EQ(rows(tab), 2);
}

// The tab is loaded with the main interface, unseen: a list asked for from
// elsewhere waits for the tab to show, and so does the overlay.
TEST_F(OrdersTabTest, aTabLoadedUnseenForAnAskedListHoldsTheOverlayOnlyWithItsRequest)
{
    struct Case
    {
        const char *name;
        int asked;
        bool today;
        QString endpoint;
        QJsonObject reply;
        OrderKind kind;
    };
    // Today's trips are the one case with segment value 0; there the flag and the filter make the
    // request, not the value.
    const Case cases[] = {
        {"hotels", 1, false, "HotelApp", page("Sys_Hotel_Order", {hotel("H1")}, "1"), OrderKind::Hotels},
        {"trains", 2, false, "TrainApp", page("Sys_Train_Order", {train("T1")}, "1"), OrderKind::Trains},
        {"flights afresh", 3, false, "App", page("Sys_Order", flights(1, 3), "3"), OrderKind::Flights},
        {"today's trips", 0, true, "App", page("Sys_Order", flights(1, 2), "2"), OrderKind::Flights},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *tab = new AP_OfferingHelpViewController;
        tab->setOrderSegmentIndex(c.asked);
        if (c.today) {
            tab->setTodayDic({{"ORDER_STATES", "已出票"}});
            tab->setTodayBool(true);
        }
        // Asking for the view builds it without putting it on screen, which is the state of a tab
        // the user has not opened yet.
        tab->view();
        runQueued();
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
        EXPECT_EQ(service().requests().size(), 0);

        const QString funName = c.asked == 1 ? QStringLiteral("Get_My_DataList") : Flights;
        service().queue(c.endpoint, funName, c.reply);
        bool heldWhileAsked = false;
        ASSERT_TRUE(waitForReplies(funName, [&] {
            show(tab);
            // The overlay is read right after showing, while the request is still on its way. Once
            // waitForReplies has returned it is gone again, so a later look could not prove that
            // it was there.
            heldWhileAsked = LoadAnimation::isLoadAnimationShown();
        }));
        EXPECT_TRUE(heldWhileAsked);
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
        EXPECT_EQ(service().count(funName), 1);
        EXPECT_EQ(service().last(funName)->endpoint, c.endpoint);
        EXPECT_EQ(tab->kind(), c.kind);
        // In these four replies the total equals the number of orders, so the total also gives the
        // expected number of rows.
        EXPECT_EQ(rows(tab), c.reply.value("RET")["Record_Count"].toString().toInt());
        service().clear();
    }
}

TEST_F(OrdersTabTest, anotherKindIsDrawnEmptyWhileItsListLoads)
{
    auto *tab = open();
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1"), hotel("H2")}, "2"));
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tapNamed(window.get(), "酒店"); }));
    ASSERT_EQ(rows(tab), 2);
    ASSERT_FALSE(tab->ticketTabelView()->visibleCells().isEmpty());

    // The delay keeps the flight reply back long enough to look at the table between the tap and
    // the answer.
    service().queue("App", Flights, page("Sys_Order", flights(1, 4), "4"), 300);
    ASSERT_TRUE(tapNamed(window.get(), "机票"));
    // Before the slow reply: no hotel row under the chosen flights.
    EXPECT_EQ(rows(tab), 0);
    EXPECT_TRUE(tab->ticketTabelView()->visibleCells().isEmpty());
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    // The overlay goes when the list has been dealt with, so its end is the sign that the four
    // flights can be checked.
    ASSERT_TRUE(waitUntil([&] { return !LoadAnimation::isLoadAnimationShown(); }));
    EXPECT_EQ(rows(tab), 4);
    EXPECT_TRUE(tab->list().flightAt(0));
}

TEST_F(OrdersTabTest, flightRowsShowTheirOrderAndPay)
{
    // The first order has two segments joined with "|" and is unpaid; the second has no ORDER_SAIL
    // at all and is paid. Together they cover a row with several lines and one without segment
    // data.
    QJsonArray list{flight("F1", "原始", "网上支付", "未付款", segment() + "|" + segment("上海", "广州")),
                    flight("F2", "已出票,退票申请中", "月结", "已付款", QJsonValue::Undefined)};
    auto *tab = open("App", Flights, page("Sys_Order", list, "2"));
    auto *cell = cellAt<orderViewCell>(tab, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->orderAmount->text(), "F1");
    EXPECT_EQ(cell->name->text(), "张三");
    EXPECT_EQ(cell->orderDate->text(), "2016-05-01 09:30");
    EXPECT_EQ(cell->Amount->text(), "¥  1230.0");
    EXPECT_EQ(cell->orderStatus->palette().color(QPalette::WindowText), QColor("#079ceb"));
    EXPECT_EQ(cell->segmentLines.size(), 2);
    // An unpaid online order offers the pay button in place of the payment state. The paid one
    // below shows its state as text.
    EXPECT_FALSE(cell->statusPayLabel->isVisibleTo(cell));
    ASSERT_TRUE(cell->payBtn);
    // Row heights follow the content: 202 for the unpaid order with two segments, 121 for the paid
    // order without segment data.
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->ticketTabelView(), {0, 0}), 202);
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->ticketTabelView(), {1, 0}), 121);
    auto *second = cellAt<orderViewCell>(tab, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->orderStatus->palette().color(QPalette::WindowText), QColor("#FD8231"));
    EXPECT_EQ(second->statusPayLabel->text(), "已付款");

    QString paidId, paidType;
    ui::AppRoutes::TextCallback done;
    ui::AppRoutes::shared().flightPayment = [&](const QString &id, const QString &type,
                                                ui::AppRoutes::TextCallback cb) {
        paidId = id;
        paidType = type;
        done = cb;
        return new platform::ViewController;
    };
    // Looking at the second row scrolled the table, so the first card is fetched again before its
    // button is tapped.
    cell = cellAt<orderViewCell>(tab, 0);
    tap(cell->payBtn);
    EXPECT_EQ(paidId, "F1");
    // The payment page receives the order's ORDER_SUBPMTYPE as well as its id.
    EXPECT_EQ(paidType, "网上支付");
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_TRUE(topPage()->hidesBottomBarWhenPushed());
    service().queue("App", Flights, page("Sys_Order", flights(1, 1), "1"));
    // The payment page reports back with "刷新", which makes the tab ask for the first page and
    // replace its rows.
    ASSERT_TRUE(waitForReplies(Flights, [&] { done("刷新"); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(rows(tab), 1);
}

TEST_F(OrdersTabTest, aFlightRowOpensItsDetailWhoseCallbackReloadsFromTheFirstPage)
{
    auto *tab = open();
    service().queue("App", Flights, page("Sys_Order", flights(11, 10), "25"));
    ASSERT_TRUE(loadMore(tab));
    QString opened;
    std::function<void()> changed;
    ui::AppRoutes::shared().flightOrderDetail = [&](const QString &id, std::function<void()> cb) {
        opened = id;
        changed = cb;
        return new platform::ViewController;
    };
    // Set by hand to a value other than 0, so that the check after the tap shows the row clearing
    // it.
    tab->setOrderSegmentIndex(1);
    ASSERT_TRUE(tapRow(tab->ticketTabelView(), {1, 0}));
    // Section 1 is the second order, F002, as sections count from 0 and ids from 1.
    EXPECT_EQ(opened, "F002");
    EXPECT_EQ(tab->orderSegmentIndex(), 0);
    service().queue("App", Flights, page("Sys_Order", flights(1, 10), "25"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { changed(); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    // Twenty orders were loaded before. Ten now means that the answer replaced the list instead of
    // being added to it.
    EXPECT_EQ(rows(tab), 10);
}

TEST_F(OrdersTabTest, aTapOnARowNoLongerHeldDoesNothing)
{
    auto *tab = open();
    bool opened = false;
    ui::AppRoutes::shared().flightOrderDetail = [&](const QString &, std::function<void()>) {
        opened = true;
        return new platform::ViewController;
    };
    // The delay keeps the table in the state under test: old rows drawn, orders already dropped
    // from the list.
    service().queue("App", Flights, page("Sys_Order", flights(1, 10), "25"), 300);
    tab->headerLoadData(); // a reset; the table still shows the old rows
    ASSERT_TRUE(tapRow(tab->ticketTabelView(), {3, 0}));
    EXPECT_FALSE(opened);
    // A row whose order is gone gets the height 0, so the table may still ask about it without
    // reading past the end of the list.
    EXPECT_EQ(tab->heightForRowAtIndexPath(tab->ticketTabelView(), {3, 0}), 0);
    // Lets the delayed reply arrive within this test instead of leaving it on its way at the end.
    ASSERT_TRUE(waitForReplyCount(Flights, 2));
}

TEST_F(OrdersTabTest, aPrepaidTrainOrderIsPaidOnceFromTheCompanyAccount)
{
    // The payment kind 预付款 on T1 selects the payment from the account, done by a request from the
    // list itself. T2 keeps the default online payment.
    auto *tab = openAsked(2, "TrainApp", Flights,
                          page("Sys_Train_Order", {train("T1", "原始订单", "未支付", "预付款"), train("T2")}, "2"));
    auto *cell = cellAt<train_OrderListTabCell>(tab, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Train_payBtn->text(), "预付款支付");
    EXPECT_EQ(cell->Train_planPath->text(), "北京南-上海虹桥 (2张)");
    EXPECT_EQ(cell->Train_orderGoDate->text(), "05-12");

    // The delayed payment reply makes the second tap fall while the first payment is still open,
    // when it must not send another request.
    service().queue("TrainApp", "Pay_Order_Data", FakeService::reply({{"Fag", "1"}, {"Content", "支付成功"}}), 200);
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T2")}, "1"));
    ASSERT_TRUE(waitForReplies("Pay_Order_Data", [&] {
        tap(cell->Train_payBtn);
        tap(cell->Train_payBtn); // while the first is on its way
    }));
    EXPECT_EQ(service().count("Pay_Order_Data"), 1);
    EXPECT_EQ(service().last("Pay_Order_Data")->endpoint, "TrainApp");
    // The order is named by its TR_ID; its code would have been "TT1".
    EXPECT_EQ(service().last("Pay_Order_Data")->params(), (QJsonObject{{"DATA", "T1"}}));
    EXPECT_EQ(nextAlertTitle(), "支付成功");
    // The first of the two list requests came from opening the tab, the second from the successful
    // payment.
    ASSERT_TRUE(waitForReplyCount(Flights, 2));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    platform::Alert::dismissAll();

    cell = cellAt<train_OrderListTabCell>(tab, 0);
    // The reply as a whole succeeds, and the inner Fag carries the result of the payment. With "0"
    // the Content is shown as the reason and the list is not asked again, so the count below stays
    // at 2.
    service().queue("TrainApp", "Pay_Order_Data", FakeService::reply({{"Fag", "0"}, {"Content", "余额不足"}}));
    ASSERT_TRUE(waitForReplies("Pay_Order_Data", [&] {
        // Pays an order that is not in the list by calling the tab directly, so this step needs no
        // matching card on screen.
        tab->payTrainOrderListCell(Train_OrderListModel::from(train("T3", "原始订单", "未支付", "预付款")));
    }));
    EXPECT_EQ(nextAlertTitle(), "余额不足");
    EXPECT_EQ(service().count(Flights), 2);
    platform::Alert::dismissAll();

    // The connection is dropped without an answer, so there is no Content to show and a general
    // message takes its place.
    service().queueDrop("TrainApp", "Pay_Order_Data");
    ASSERT_TRUE(waitForReplies("Pay_Order_Data", [&] {
        tab->payTrainOrderListCell(Train_OrderListModel::from(train("T3", "原始订单", "未支付", "预付款")));
    }));
    EXPECT_EQ(nextAlertTitle(), "未知错误,请重试!");
}

// A train order's state names every passenger's state; on every phone width
// the head keeps its parts apart and draws each text inside its own frame.
class TrainOrderRowHead : public OrdersTabTest, public ::testing::WithParamInterface<QSize>
{
protected:
    static QString drawn(const QLabel *label)
    {
        // An eliding label keeps its full text in text() and paints the shortened form, so the
        // painted form has to be asked for separately. Other labels paint their text as it is.
        const auto *eliding = qobject_cast<const platform::ElidingLabel *>(label);
        return eliding ? eliding->shownText() : label->text();
    }
    static bool fits(const QLabel *label)
    {
        return label->fontMetrics().horizontalAdvance(drawn(label)) <= label->contentsRect().width();
    }
};

TEST_P(TrainOrderRowHead, aLongStateEndsBeforeThePayBadge)
{
    platform::Screen::setSize(GetParam().width(), GetParam().height());
    QJsonObject refunding = train("T3", "已出票", "已支付", "预付款");
    // The card joins the order's own state and those of the passengers with commas, giving a text
    // too long for the head at the three tested widths.
    refunding.insert("Train_Passenger_States", "未退票,退票申请中,已退票");
    refunding.insert("TR_SHOULD_FEE", "1765.5");
    auto *tab = openAsked(2, "TrainApp", Flights, page("Sys_Train_Order", {refunding, train("T4", "已出票")}, "2"));

    auto *cell = cellAt<train_OrderListTabCell>(tab, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Train_orderStatus->text(), "已出票,未退票,退票申请中,已退票");
    // The label holds the full text while the painted form ends in an ellipsis, so shortening does
    // not lose the state itself.
    EXPECT_TRUE(drawn(cell->Train_orderStatus).endsWith(QChar(0x2026)));
    EXPECT_TRUE(fits(cell->Train_orderStatus));
    ASSERT_TRUE(cell->Train_statusPayLabel->isVisibleTo(cell));
    EXPECT_EQ(drawn(cell->Train_statusPayLabel), "已支付");
    EXPECT_TRUE(fits(cell->Train_statusPayLabel));
    EXPECT_EQ(drawn(cell->Train_Amount), "¥ 1765.5");
    EXPECT_TRUE(fits(cell->Train_Amount));
    const QList<QRect> head{cell->Train_orderStatus->geometry(), cell->Train_statusPayImge->geometry(),
                            cell->Train_statusPayLabel->geometry(), cell->Train_Amount->geometry()};
    // Compares each pair of the four frames once, six pairs in all, since a long state could also
    // run past its neighbour into the amount.
    for (int i = 0; i < head.size(); ++i)
        for (int j = i + 1; j < head.size(); ++j)
            EXPECT_FALSE(head[i].intersects(head[j])) << i << " overlaps " << j;

    auto *shortState = cellAt<train_OrderListTabCell>(tab, 1);
    ASSERT_TRUE(shortState);
    // A short state must be drawn whole: the shortening applies when space runs out and not by
    // default.
    EXPECT_EQ(drawn(shortState->Train_orderStatus), "已出票");
    EXPECT_TRUE(fits(shortState->Train_Amount));
}

INSTANTIATE_TEST_SUITE_P(Widths, TrainOrderRowHead,
                         ::testing::Values(QSize(320, 568), QSize(375, 667), QSize(414, 896)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             // Test names may hold letters, digits and underscores, so the size is
                             // written as in "320x568".
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Every kind of order card draws the hairline under its head on every phone width.
class OrderCardHairline : public OrdersTabTest, public ::testing::WithParamInterface<QSize>
{};

TEST_P(OrderCardHairline, showsBetweenTheHeadAndTheLines)
{
    // Both the screen and the window take the tested size before a tab is opened, because the card
    // is drawn at the width it then gets.
    platform::Screen::setSize(GetParam().width(), GetParam().height());
    window->resize(GetParam());
    const struct
    {
        const char *kind;
        int segment;
        QString endpoint, funName;
        QJsonObject reply;
    } kinds[] = {
        {"flight", 0, "App", Flights, page("Sys_Order", flights(1, 1), "1")},
        {"hotel", 1, "HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1")},
        {"train", 2, "TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1")},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        auto *tab = openAsked(k.segment, k.endpoint, k.funName, k.reply);
        // The three kinds have different card classes. Asking for their shared base lets one check
        // serve them all.
        auto *card = cellAt<OrderCardCell>(tab, 0);
        ASSERT_TRUE(card);
        EXPECT_TRUE(drawsHairlineUnderHead(card));
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, OrderCardHairline, ::testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST_F(OrdersTabTest, anOnlineTrainOrderOpensTheTrainPaymentPage)
{
    auto *tab = openAsked(2, "TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    ui::AppRoutes::TextCallback done;
    ui::AppRoutes::shared().trainPayment = [&](const QString &id, ui::AppRoutes::TextCallback cb) {
        EXPECT_EQ(id, "T1");
        done = cb;
        return new platform::ViewController;
    };
    auto *cell = cellAt<train_OrderListTabCell>(tab, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Train_payBtn->text(), "立即支付");
    tap(cell->Train_payBtn);
    ASSERT_TRUE(done);
    // A text other than "火车票" must not reload the list. The wait for an idle network lets an
    // unwanted request appear before the count is checked.
    done("其他");
    runQueued();
    waitForIdleNetwork();
    EXPECT_EQ(service().count(Flights), 1);
    service().queue("TrainApp", Flights, page("Sys_Train_Order", {train("T1")}, "1"));
    // The same callback with the expected text does reload, which shows that the silence before
    // came from the text and not from a dead callback.
    ASSERT_TRUE(waitForReplies(Flights, [&] { done("火车票"); }));
}

TEST_F(OrdersTabTest, aFilterRunsUntilThePageIsLeftAndLoadMoreKeepsIt)
{
    auto *tab = open();
    tab->rightBtn();
    EXPECT_EQ(tab->orderSegmentIndex(), 0);
    auto *filter = waitForTop<RightSortViewController>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->hidesBottomBarWhenPushed());
    // An empty str marks a filter page opened without a filter in force; "筛选过" marks one opened
    // while a filter applies.
    EXPECT_EQ(filter->str(), "");
    service().queue("App", Flights, page("Sys_Order", flights(1, 10), "12"));
    ASSERT_TRUE(waitForReplies(Flights, [&] { filter->rightBtn(); }));
    // Key order does not matter when JSON objects are compared. The values equal those of the
    // unfiltered list, so isDateBOOL is what shows that a filter is in force.
    const QJsonObject expected{{"S_DATE", HalfYearAgo},    {"E_DATE", Today},   {"SAIL_S_DATE", ""},
                               {"SAIL_E_DATE", ""},        {"PE_NAME", ""},     {"SAIL_F_NO", ""},
                               {"SAIL_S_CITY", ""},        {"SAIL_E_CITY", ""}, {"ORDER_STATES", ""},
                               {"ORDER_CHECK_STATES", ""}, {"Page_Index", "1"}, {"Page_Count", "10"}};
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(tab->isDateBOOL());
    ASSERT_TRUE(waitForTop<AP_OfferingHelpViewController>());

    // Reopened while the filter applies, it shows that filter.
    tab->rightBtn();
    filter = waitForTop<RightSortViewController>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->str(), "筛选过");
    // Going back without confirming ends the filtered state for the next filter page, but leaves
    // the loaded list and its parameters alone.
    navigation->popViewControllerAnimated(false); // back without a filter
    runQueued();
    EXPECT_FALSE(tab->isDateBOOL());

    // The shown list goes on filtered...
    service().queue("App", Flights, page("Sys_Order", flights(11, 2), "12"));
    // The second page brings the last 2 of 12 orders and is asked with the parameters of the
    // filtered list, not with new ones.
    ASSERT_TRUE(loadMore(tab));
    EXPECT_EQ(sent().value("Page_Index").toString(), "2");
    EXPECT_TRUE(sent().contains("SAIL_F_NO"));
    EXPECT_FALSE(sent().contains("SAIL_S_CITY") && sent().value("ORDER_STATES") != "");
    EXPECT_EQ(rows(tab), 12);

    // ...while a refresh starts the unfiltered list and the filter page opens fresh.
    service().queue("App", Flights, page("Sys_Order", flights(1, 10), "25"));
    // A refresh drops the filter: the page number returns to 1 and the title shows the unfiltered
    // total of 25 instead of 12.
    ASSERT_TRUE(waitForReplies(Flights, [&] { tab->ticketTabelView()->refreshControl()->beginRefreshing(); }));
    EXPECT_EQ(sent().value("Page_Index").toString(), "1");
    EXPECT_EQ(tab->title(), "订单(25)");
    tab->rightBtn();
    filter = waitForTop<RightSortViewController>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->str(), "");
}

TEST_F(OrdersTabTest, theFilterPageFollowsTheKindShown)
{
    auto *tab = open();
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { tab->selectorAct(1); }));
    tab->rightBtn();
    auto *hotels = waitForTop<Hotel_screeningViewController>();
    // The wait looks for this page class, so a filter page of another kind on top gives null and
    // ends the test here.
    ASSERT_TRUE(hotels);
    EXPECT_EQ(hotels->title(), "酒店订单筛选");
    service().queue("HotelApp", "Get_My_DataList", page("Sys_Hotel_Order", {hotel("H1")}, "1"));
    ASSERT_TRUE(waitForReplies("Get_My_DataList", [&] { hotels->rightBtn(); }));
    const QJsonObject expected{{"ORDER_ID", ""},           {"IN_NAME", ""},     {"IN_DATE", ""},
                               {"CITY_NAME", ""},          {"HOTEL_NAME", ""},  {"ORDER_STATES", ""},
                               {"ORDER_CHECK_STATES", ""}, {"Page_Index", "1"}, {"Page_Count", "10"}};
    // The hotel filter confirmed unchanged sends the same parameters as the plain hotel list, with
    // the date still empty.
    EXPECT_EQ(sent("Get_My_DataList"), expected);
}
