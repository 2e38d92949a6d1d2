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

using namespace testing_support;

namespace {

// The flow as a person walks it against the sample service's own data.
class SampleWalkTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        ui::AppRoutes::shared().makeFlightFillIn = [](const QString &type) {
            auto *page = new AP_FillInTheOrderTableViewController;
            page->setType(type);
            return page;
        };
    }

    template <class Cell>
    Cell *cellOf(platform::TableView *table, int section)
    {
        table->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        return qobject_cast<Cell *>(table->cellForRowAtIndexPath({section, 0}));
    }

    // Search on the form, returns the outbound list once it lists flights.
    AP_SearchController *searchFrom(ChiTicket *form)
    {
        EXPECT_TRUE(waitForReplies("Add_DB", [&] { tap(form->headerView()->searchButton); }));
        auto *list = waitForTop<AP_SearchController>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(waitForReplyCount("Get_Air_DB", 1));
        return list;
    }
};

TEST_F(SampleWalkTest, oneWaySearchSortFilterStopsCabinsRulesFillIn)
{
    auto *form = show(new ChiTicket);
    AP_SearchController *list = searchFrom(form);
    ASSERT_NE(list, nullptr);
    const int flights = list->SearchTableView->numberOfSections();
    EXPECT_GE(flights, 8);

    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tap(list->threeBtn); }));
    EXPECT_EQ(list->SearchTableView->numberOfSections(), flights);
    ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tap(list->oneBtn); }));
    // The panel's rows read as ticked or not, and the panel reads well while it is up.
    AP_MZSiftTableView *panel = list->footerView();
    const auto morning = [&] { return shownReadAs<platform::TableViewCell>(panel, "上午(06-12点)"); };
    ASSERT_NE(morning(), nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(morning())->state().checkable);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(morning())->state().checked);
    touch(morning());
    ASSERT_NE(morning(), nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(morning())->state().checked);
    EXPECT_EQ(panel->selectDateDataSource, QStringList{"上午(06-12点)"});
    EXPECT_EQ(accessibilityProblems(panel), QStringList());
    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tap(panel->certainButton); }));
    EXPECT_GT(list->SearchTableView->numberOfSections(), 0);
    EXPECT_LT(list->SearchTableView->numberOfSections(), flights);

    // Back to all flights, then the first flight with stops.
    ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tap(list->oneBtn); }));
    tap(list->footerView()->expelButton);
    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tap(list->footerView()->certainButton); }));
    int withStops = -1;
    for (int s = 0; s < list->rows().count() && withStops < 0; ++s)
        if (list->rows().record(s)->f9 != "0")
            withStops = s;
    ASSERT_GE(withStops, 0);
    auto *row = cellOf<AP_SearchTableViewCell>(list->SearchTableView, withStops);
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tap(row->journeyTime); }));
    auto *stops = window->findChild<Flight_StopView *>();
    ASSERT_NE(stops, nullptr);
    EXPECT_GE(stops->mainArray.size(), 4);
    tap(stops->OK);

    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(list->SearchTableView, {0, 0}); }));
    auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
    ASSERT_NE(cabins, nullptr);
    EXPECT_GE(cabins->footertabview->numberOfSections(), 4);
    ASSERT_TRUE(
        waitForReplies("Get_TGX_Data", [&] { tap(cellOf<AP_ShippingSpaceNewCell>(cabins->footertabview, 0)->rules); }));
    auto *rules = window->findChild<servseView *>();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->dataSource().contains("退票规定"));
    rules->dissMiss();

    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { tap(cellOf<AP_ShippingSpaceNewCell>(cabins->footertabview, 2)->reservation); }, 2));
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->type(), "1");
}

TEST_F(SampleWalkTest, returnTripReachesTheFillInPageThroughBothLegs)
{
    auto *form = show(new ChiTicket);
    form->cityPicked(6003, "上海");
    form->cityPicked(6005, "成都");
    tap(form->headerView()->twoWay);
    AP_SearchController *list = searchFrom(form);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->SearchTableView->numberOfSections(), 0);
    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(list->SearchTableView, {0, 0}); }));
    auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
    ASSERT_NE(cabins, nullptr);
    ASSERT_TRUE(waitForReplies("Add_Ticket_Sail",
                               [&] { tap(cellOf<AP_ShippingSpaceNewCell>(cabins->footertabview, 0)->reservation); }));
    auto *returnList = waitForTop<ReturnJourneyListController>();
    ASSERT_NE(returnList, nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    EXPECT_EQ(returnList->title(), "2/6 成都至上海");
    ASSERT_GT(returnList->SearchTableView->numberOfSections(), 0);
    EXPECT_EQ(returnList->rows().record(0)->p3, "成都");

    ASSERT_TRUE(waitForReplies("Get_Seat_Data", [&] { tapRow(returnList->SearchTableView, {0, 0}); }));
    auto *returnCabins = waitForTop<ReturnBerthListController>();
    ASSERT_NE(returnCabins, nullptr);
    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { tap(cellOf<AP_ShippingSpaceNewCell>(returnCabins->footertabview, 0)->reservation); },
        2));
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->type(), "2");
}

TEST_F(SampleWalkTest, aRouteWithoutFlightsShowsTheEmptyState)
{
    auto *form = show(new ChiTicket);
    form->cityPicked(6005, "成都");
    AP_SearchController *list = searchFrom(form);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 0);
    EXPECT_FALSE(list->backImage->isHidden());
}

} // namespace
