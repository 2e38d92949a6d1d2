/*
 * Walks a train booking from the search page to the placed order, and separately checks how the
 * traveller picker opens. Control goes from search to list, then through sorting, filtering, the
 * next day and a train's stops, and on to fill-in, confirmation and the result. Requests are set
 * off inside waitForReplies, so what follows reads answered data. The list page stays on the stack
 * throughout, and the train it shows first after the day change is the one whose stops are viewed
 * and which is then booked.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "train/TrainListViewController.h"
#include "train/TrainTicketsViewController.h"
#include "train/Train_ReservationSuccessViewController.h"
#include "train/confirmTrainOrderViewController.h"
#include "train/fillInTrain_OrderViewController.h"
#include "train/train_OrderTwoTableViewCell.h"
#include "train/train_numViewController.h"
#include "travellers/AP_User_NameTableViewController.h"

#include "pickers/AddressPickerDemo.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QDir>

using namespace testing_support;

namespace {

// The train booking walked against the sample service, as scripts/run shows it.
class TrainWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    // Unlike a walk that pushes onto a root page, nothing is shown here; each test shows the
    // search page itself.
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
        // A Saturday. The next-day step depends on it, as it expects the button to read Sunday 9
        // May.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 8), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The fixed time is lifted so that it doesn't carry over into other tests.
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }
    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    void grab(const QString &name)
    {
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("train-%1-%2.png").arg(name).arg(GetParam().width())));
    }
};

TEST_P(TrainWalkTest, SearchListStopsFillInConfirmAndPlace)
{
    auto *page = show(new TrainTicketsViewController);
    grab("search");
    // The station picker, left as it came (the audit reads it as it goes).
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "出发站"));
    auto *stations = waitForTop<AddressPickerDemo>();
    ASSERT_NE(stations, nullptr);
    navigation->popViewControllerAnimated(false);
    ASSERT_EQ(waitForTop<TrainTicketsViewController>(), page);
    // An ASSERT inside the lambda leaves just the lambda. If the button isn't found the request
    // isn't sent by this tap, and the outer ASSERT is what ends the test.
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "搜索")); }));
    auto *list = waitForTop<TrainListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->trainModelArr.size(), 10);
    // A sold-out train is expected at the end of the list as first loaded, before any sorting.
    EXPECT_TRUE(list->trainModelArr.last().isSoldOut());
    grab("list");

    // Sorting sends the search again, so the list is read only after the new reply.
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(list->view(), "价格排序")); }));
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    // Prices are held as text and compared as numbers; as text, 1000 would come before 99. Only
    // the first two trains are compared.
    EXPECT_LE(list->trainModelArr.first().price.toDouble(), list->trainModelArr.value(1).price.toDouble());

    EXPECT_TRUE(testing_support::tapNamed(list->view(), "筛选"));
    AP_MZSiftTableView *panel = list->footerView();
    // Each column read top to bottom as drawn: the time rows, then the kinds.
    EXPECT_EQ(testing_support::accessibilityProblems(panel), QStringList());
    ASSERT_TRUE(testing_support::tapNamed(panel, "车次类型"));
    EXPECT_EQ(testing_support::accessibilityProblems(panel), QStringList());
    // The kind is set straight into the panel's selection instead of being ticked, and
    // selectFinishClick then applies it. The string has to match the panel's own wording for the
    // kind.
    panel->selectCompanyDataSource = {"GC-高铁/城际"};
    grab("filter");
    // Filtering is answered under a different request name from searching and sorting, so waiting
    // on the search name here would miss it.
    ASSERT_TRUE(waitForReplies("Get_Tarin_Data", [&] { panel->selectFinishClick(); }));
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    // The chosen kind covers numbers starting with G or C, so a number such as G12 passes and K12
    // fails.
    for (const TrainListModel &train : list->trainModelArr)
        EXPECT_TRUE(train.number.startsWith('G') || train.number.startsWith('C')) << train.number.toStdString();

    // Changing the day has a request name of its own too.
    ASSERT_TRUE(waitForReplies("Query_Tarin_NOrP_Data",
                               [&] { EXPECT_TRUE(testing_support::tapNamed(list->view(), "后一天")); }));
    EXPECT_EQ(list->dateButton()->title(ui::Button::Normal), "05月09日 周日");
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    grab("nextday");

    auto *stops = new train_numViewController;
    // The number is set before the push, because opening the page sends the request for that
    // train's stops.
    stops->setTrain_shiftStr(list->trainModelArr.first().number);
    ASSERT_TRUE(waitForReplies("Query_Tarin_Code", [&] { push(stops); }));
    EXPECT_GE(stops->wayToSiteModelArr.size(), 3);
    grab("stops");
    // Back to the list, whose rows are used again for the booking.
    navigation->popViewControllerAnimated(false);

    // A train with seats left: fill in, keep the order, place it.
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { list->didSelectRowAtIndexPath(list->table(), {0, 0}); }));
    auto *fill = waitForTop<fillInTrain_OrderViewController>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->train_fillStr(), list->trainModelArr.first().number);
    ASSERT_FALSE(fill->fillIn()->seats().isEmpty());
    // One traveller is there before anyone has been added: the booker.
    ASSERT_EQ(fill->fillIn()->form()->travellers().size(), 1);
    // The seat row is scrolled into view before its cell is asked for.
    fill->tableView()->scrollToRowAtIndexPath({1, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *seats = dynamic_cast<train_OrderTwoTableViewCell *>(fill->tableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(seats, nullptr);
    // A seat is picked before going on, and the amount compared on the confirmation page includes
    // that choice.
    tap(seats->choiceButtons.first());
    fill->tableView()->scrollToRowAtIndexPath({0, 0}, platform::TableView::ScrollPosition::Top, false);
    grab("fillin");
    // Sections count from 0, so the last is the count less one: with five sections, index 4.
    fill->tableView()->scrollToRowAtIndexPath({fill->numberOfSections(fill->tableView()) - 1, 0},
                                              platform::TableView::ScrollPosition::Bottom, false);
    grab("fillin-bottom");

    ASSERT_TRUE(waitForReplies("Get_Cache_Data", [&] { tap(fill->nextButton()); }));
    auto *confirm = waitForTop<confirmTrainOrderViewController>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->order().passengers.size(), 1);
    // Both pages must show the same amount text, so a price worked out differently on either side
    // fails here.
    EXPECT_EQ(confirm->amountLabel()->text(), fill->amountLabel()->text());
    grab("confirm");

    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { tap(confirm->nextButton()); }));
    auto *result = waitForTop<Train_ReservationSuccessViewController>();
    ASSERT_NE(result, nullptr);
    // contentStr carries the order id that the result page loads by, so an empty one would mean
    // the placed order wasn't handed on.
    EXPECT_FALSE(result->contentStr.isEmpty());
    grab("result");
}

// The booker, on the fill-in page from the start, comes to the traveller
// picker chosen: a chip on the strip with the booker's name.
TEST_P(TrainWalkTest, TheBookerShowsByNameInTheTravellerPicker)
{
    auto *page = show(new TrainTicketsViewController);
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "搜索")); }));
    auto *list = waitForTop<TrainListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    // No reply is waited for at this point; the network wait below covers whatever the fill-in
    // page asks for as it opens.
    list->didSelectRowAtIndexPath(list->table(), {0, 0});
    auto *fill = waitForTop<fillInTrain_OrderViewController>();
    ASSERT_NE(fill, nullptr);
    // Lets the fill-in page's own requests finish first, so that the picker opens with the booker
    // already in place.
    ASSERT_TRUE(waitForIdleNetwork());
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data",
                               [&] { EXPECT_TRUE(testing_support::tapNamed(fill->view(), "添加乘车人")); }));
    auto *picker = waitForTop<AP_User_NameTableViewController>();
    ASSERT_NE(picker, nullptr);
    // The whole list is compared, so a missing booker, a second chip or the same name twice would
    // all fail.
    EXPECT_EQ(picker->stripTitles(), QStringList{"陈思远"});
    QWidget *strip = picker->tableView->tableHeaderView();
    ASSERT_NE(strip, nullptr);
    // Looks for the name in the strip as drawn, since the titles checked above could be right
    // while no chip shows them.
    EXPECT_NE(widgetReadAs(strip, "陈思远"), nullptr);
    grab("picker");
}

// Both tests run at both sizes, making four runs. The widths must differ, because the w375 and
// w414 suffixes are all that tells the runs of one test apart.
INSTANTIATE_TEST_SUITE_P(Screens, TrainWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const auto &info) { return QStringLiteral("w%1").arg(info.param.width()).toStdString(); });

} // namespace
