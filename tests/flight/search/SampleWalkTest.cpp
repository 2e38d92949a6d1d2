/*
 * Walks the booking flow from the search form to the fill-in page against the sample service's own
 * data, for one-way and return trips. Each step taps a control by its caption, waits for the named
 * service reply, and then takes the page that has come to the top. Later steps depend on the pages
 * opened by earlier ones, so pointers are asserted before use. Since the data is not scripted
 * here, flight and cabin counts are mostly checked as lower bounds or against an earlier count. A
 * parameterised test covers how the date button reads on both lists.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "SampleService.h"

#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/search/AP_SearchController.h"
#include "flight/search/AP_SearchTableViewCell.h"
#include "flight/search/AP_ShippingSpaceNewCell.h"
#include "flight/search/AP_ShippingSpaceTableViewController.h"
#include "flight/search/ChiTicket.h"
#include "flight/search/ChiTicketHeaderView.h"
#include "flight/search/Flight_StopView.h"
#include "flight/search/ReturnBerthListController.h"
#include "flight/search/ReturnJourneyListController.h"
#include "pickers/AP_MZSiftTableView.h"

#include "platform/Settings.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/servseView.h"

#include <QAccessible>
#include <QPushButton>

#include <algorithm>

using namespace testing_support;

namespace {

// The flow as a person walks it against the sample service's own data.
class SampleWalkTest : public SampleServiceScreenTest
{
protected:
    // Registers how the fill-in page is made. The type given by the booking flow is stored on the
    // page, which lets the tests read it back: "1" after a one-way booking, "2" after a return
    // trip.
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        ui::AppRoutes::shared().makeFlightFillIn = [](const QString &type) {
            auto *page = new AP_FillInTheOrderTableViewController;
            page->setType(type);
            return page;
        };
    }

    // Scrolls the section's first row to the top before asking for its cell. The cast gives null
    // when the cell is of another type, so callers that use the result directly rely on the
    // section holding the expected kind.
    template <class Cell>
    static Cell *cellOf(platform::TableView *table, int section)
    {
        table->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        return qobject_cast<Cell *>(table->cellForRowAtIndexPath({section, 0}));
    }

    // Taps the price of the cabin in the row, which books it.
    static bool book(platform::TableView *table, int section)
    {
        // The price differs from cabin to cabin, so the button is found by the first accessible
        // name starting with "¥". Without one the result is false. The callers drop that result
        // inside their wait, where a missed tap shows up as a reply that does not arrive.
        auto *cabin = cellOf<AP_ShippingSpaceNewCell>(table, section);
        const QStringList names = accessibleNames(cabin);
        const auto price = std::find_if(names.begin(), names.end(), [](const QString &n) { return n.startsWith("¥"); });
        return price != names.end() && tapNamed(cabin, *price);
    }

    // Search on the form, returns the outbound list once it lists flights.
    AP_SearchController *searchFrom()
    {
        // The form first sends Add_DB, then the list page opens and loads with Get_Air_DB. Waiting
        // for that first reply matters because callers count sections at once. The checks are
        // EXPECTs, as the function returns a pointer, so each caller must test it for null. An
        // empty list is a valid result.
        EXPECT_TRUE(waitForReplies("Add_DB", [&] { tapNamed(window.get(), "搜   索"); }));
        auto *list = waitForTop<AP_SearchController>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(waitForReplyCount("Get_Air_DB", 1));
        return list;
    }
};

TEST_F(SampleWalkTest, oneWaySearchSortFilterStopsCabinsRulesFillIn)
{
    show(new ChiTicket);
    AP_SearchController *list = searchFrom();
    ASSERT_NE(list, nullptr);
    // The unfiltered count is the yardstick: sorting must keep it, and the morning filter must
    // bring it below this number without reaching zero.
    const int flights = list->SearchTableView->numberOfSections();
    EXPECT_GE(flights, 8);

    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(window.get(), "按价格排序"); }));
    EXPECT_EQ(list->SearchTableView->numberOfSections(), flights);
    ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tapNamed(window.get(), "筛选"); }));
    // The panel's rows read as ticked or not, and the panel reads well while it is up.
    AP_MZSiftTableView *panel = list->footerView();
    // Finds the row anew at each use instead of keeping a pointer, so the checks after the touch
    // read the row as it is then shown.
    const auto morning = [&] { return shownReadAs<platform::TableViewCell>(panel, "上午(06-12点)"); };
    ASSERT_NE(morning(), nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(morning())->state().checkable);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(morning())->state().checked);
    touch(morning());
    ASSERT_NE(morning(), nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(morning())->state().checked);
    EXPECT_EQ(panel->selectDateDataSource, QStringList{"上午(06-12点)"});
    EXPECT_EQ(accessibilityProblems(panel), QStringList());
    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(panel, "确定"); }));
    EXPECT_GT(list->SearchTableView->numberOfSections(), 0);
    EXPECT_LT(list->SearchTableView->numberOfSections(), flights);

    // Back to all flights, then the first flight with stops.
    ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tapNamed(window.get(), "筛选"); }));
    // The morning choice from the first pass has to be cleared, or the search for a flight with
    // stops would cover the filtered rows only.
    ASSERT_TRUE(tapNamed(window.get(), "重置"));
    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(window.get(), "确定"); }));
    // Stops at the first record whose f9 is not "0"; -1 means none was found. Record and section
    // numbers match, so the index can be used directly to fetch the cell.
    int withStops = -1;
    for (int s = 0; s < list->rows().count() && withStops < 0; ++s)
        if (list->rows().record(s)->f9 != "0")
            withStops = s;
    ASSERT_GE(withStops, 0);
    auto *row = cellOf<AP_SearchTableViewCell>(list->SearchTableView, withStops);
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(row, "经停"); }));
    auto *stops = window->findChild<Flight_StopView *>();
    ASSERT_NE(stops, nullptr);
    EXPECT_GE(stops->mainArray.size(), 4);
    // Tapped inside the stop view, and it has to be closed before the walk goes on to the rows
    // below.
    ASSERT_TRUE(tapNamed(stops, "确定"));

    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(list->SearchTableView, {0, 0}); }));
    auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
    ASSERT_NE(cabins, nullptr);
    EXPECT_GE(cabins->footertabview->numberOfSections(), 4);
    // Opens the rules from the first cabin, while the booking further down uses the third, section
    // 2; the check for at least four sections covers both.
    ASSERT_TRUE(waitForReplies(
        "Get_TGX_Data", [&] { tapNamed(cellOf<AP_ShippingSpaceNewCell>(cabins->footertabview, 0), "退改签规则▼"); }));
    auto *rules = window->findChild<servseView *>();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->dataSource().contains("退票规定"));
    ASSERT_TRUE(tapNamed(window.get(), "关闭"));

    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { book(cabins->footertabview, 2); }, 2));
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->type(), "1");
}

// A round trip books twice. The first booking, on the outbound cabins, leads to the return list
// instead of the fill-in page; the second, on the return cabins, ends the flow with type "2".
TEST_F(SampleWalkTest, returnTripReachesTheFillInPageThroughBothLegs)
{
    auto *form = show(new ChiTicket);
    // 6003 sets the departure city and 6005 the destination, as the return list's title 成都至上海
    // shows with the two turned round.
    form->cityPicked(6003, "上海");
    form->cityPicked(6005, "成都");
    ASSERT_TRUE(tapNamed(window.get(), "往返"));
    AP_SearchController *list = searchFrom();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->SearchTableView->numberOfSections(), 0);
    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(list->SearchTableView, {0, 0}); }));
    auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
    ASSERT_NE(cabins, nullptr);
    ASSERT_TRUE(waitForReplies("Add_Ticket_Sail", [&] { book(cabins->footertabview, 0); }));
    auto *returnList = waitForTop<ReturnJourneyListController>();
    ASSERT_NE(returnList, nullptr);
    // The outbound list already had one Get_Air_DB reply, so the return list's first load is the
    // second.
    ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    EXPECT_EQ(returnList->title(), "2/6 成都至上海");
    ASSERT_GT(returnList->SearchTableView->numberOfSections(), 0);
    // Checks the flights themselves as well as the title: the first row must start from the
    // outbound's destination.
    EXPECT_EQ(returnList->rows().record(0)->p3, "成都");

    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(returnList->SearchTableView, {0, 0}); }));
    auto *returnCabins = waitForTop<ReturnBerthListController>();
    ASSERT_NE(returnCabins, nullptr);
    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { book(returnCabins->footertabview, 0); }, 2));
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->type(), "2");
}

// The date bar's button over each list is heard by what it is, then by the
// day it shows, before and after a day move.
struct DateButtonCase
{
    const char *caption;
    bool returnList;
    int firstDay; // days after today the list first shows
};

class FlightListDateButton : public SampleWalkTest, public testing::WithParamInterface<DateButtonCase>
{
protected:
    static QString shown(const QDate &day)
    {
        // Qt numbers Monday to Sunday 1 to 7, and the remainder by 7 moves Sunday to index 0,
        // where 日 stands. Wednesday 15 June 2016 gives 3, hence "06月15日 周三".
        static const QString weekdays = QStringLiteral("日一二三四五六");
        return day.toString(QStringLiteral("MM月dd日 周")) + weekdays.at(day.dayOfWeek() % 7);
    }
};

// The outbound list comes straight from the search, while the return list needs an outbound flight
// and cabin booked first. Both are then handled through their common base, FlightListPage, so the
// same checks run on either.
TEST_P(FlightListDateButton, isHeardByItsCaptionThenTheShownDay)
{
    const DateButtonCase &c = GetParam();
    show(new ChiTicket);
    if (c.returnList) {
        ASSERT_TRUE(tapNamed(window.get(), "往返"));
    }
    FlightListPage *list = searchFrom();
    ASSERT_NE(list, nullptr);
    if (c.returnList) {
        ASSERT_GT(list->SearchTableView->numberOfSections(), 0);
        ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(list->SearchTableView, {0, 0}); }));
        auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
        ASSERT_NE(cabins, nullptr);
        ASSERT_TRUE(waitForReplies("Add_Ticket_Sail", [&] { book(cabins->footertabview, 0); }));
        list = waitForTop<ReturnJourneyListController>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    }
    // The expected day is counted from today: with the form's dates left as they are, the outbound
    // list opens on today and the return list two days later.
    const QDate first = QDate::currentDate().addDays(c.firstDay);
    EXPECT_EQ(widgetReadAs(list->view(), c.caption), list->headerTitle);
    EXPECT_EQ(accessibleText(list->headerTitle, QAccessible::Description), shown(first));

    // The inner ASSERT leaves only the lambda, so the outer one is needed to stop the test when
    // the tap or the reply fails.
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { ASSERT_TRUE(tapNamed(list->view(), "后一天")); }));
    // After the move the caption must still lead to the same button, with only the description
    // going one day on.
    EXPECT_EQ(widgetReadAs(list->view(), c.caption), list->headerTitle);
    EXPECT_EQ(accessibleText(list->headerTitle, QAccessible::Description), shown(first.addDays(1)));
}

// Test names may hold only ASCII letters, digits and underscores, so they are taken from the flag
// and not from the Chinese caption.
INSTANTIATE_TEST_SUITE_P(BothLists, FlightListDateButton,
                         testing::Values(DateButtonCase{"出发日期", false, 0}, DateButtonCase{"返回日期", true, 2}),
                         [](const testing::TestParamInfo<DateButtonCase> &info) {
                             return info.param.returnList ? "returnList" : "outboundList";
                         });

// Only the destination is changed. The search still opens the list and gets its reply, but with no
// flights in it, so the list has no sections and backImage must be visible.
TEST_F(SampleWalkTest, aRouteWithoutFlightsShowsTheEmptyState)
{
    auto *form = show(new ChiTicket);
    form->cityPicked(6005, "成都");
    AP_SearchController *list = searchFrom();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 0);
    EXPECT_FALSE(list->backImage->isHidden());
}

} // namespace
