/*
 * Drives the outbound flight list in a window against a fake service, from first load through
 * sorting, filtering, day moves and stop-overs to the cabins and back. A test queues a reply, taps
 * a control by the name a reader hears, waits for the reply, then compares the parameters sent
 * with what the page shows. The reply has to be queued before the tap that asks for it. The page
 * loads through Get_Air_DB until a sort or the filter panel is used; from then on Get_Where_Data
 * serves day moves as well.
 */
#include "FlightFixture.h"
#include "support/AccessibilityAudit.h"
#include "support/PageTabs.h"

#include "flight/search/AP_SearchController.h"
#include "flight/search/AP_SearchTableViewCell.h"
#include "flight/search/AP_ShippingSpaceTableViewController.h"
#include "flight/search/Flight_StopView.h"
#include "pickers/AP_MZSiftTableView.h"
#include "platform/TableViewCell.h"
#include "ui/FlightDate.h"

#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/NetworkAccess.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QAccessible>
#include <QLabel>
#include <QNetworkReply>
#include <QTimer>

using namespace testing_support;
using ui::FlightDate;

namespace {

// The time-out (ms) of the shared client's exchange under way, once one is; -1 when none comes.
int timeoutInFlight()
{
    QNetworkReply *open = nullptr;
    // The outcome of the wait is not looked at: if it gives up, open is still null and the answer
    // below is -1.
    waitUntil([&] {
        for (QNetworkReply *reply : platform::NetworkAccess::shared()->findChildren<QNetworkReply *>())
            if (!reply->isFinished())
                open = reply;
        return open != nullptr;
    });
    // The time-out is read off a timer that is a direct child of the reply; one deeper inside is
    // not taken for it. A reply without such a timer also gives -1.
    const QTimer *idle = open ? open->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return idle ? idle->interval() : -1;
}

// Holds the steps the tests share. list points at the page opened last; popping that page deletes
// it, so list must not be used after a pop until it is set again.
class OutboundListTest : public FlightTest
{
protected:
    // Shows a root page, pushes a new list on it and returns once the first reply is in, so a
    // caller finds the rows in place. The stack is then two deep. A second call in the same test
    // starts again with a new root.
    AP_SearchController *open(const QString &day = "2027年03月01日", const QString &fg = "1",
                              const QJsonObject &firstReply = flights("Air_Data", {"CA1501", "MU5101", "CZ3101"}))
    {
        show(new NoNavViewController);
        auto *page = new AP_SearchController;
        page->startCity = "北京";
        page->end = "上海";
        *page->parameterDict = {{"SC", "PEK"}, {"EC", "SHA"}, {"FG", fg}, {"SD", day}, {"ED", ""}};
        // The leg handed over is the same as FG. The first-load test passes 2 and finds that the
        // page sends 1.
        const QJsonObject params{{"CODE", "S-1"}, {"NO", fg}, {"DAY", day}};
        page->dict.params = std::make_shared<QJsonObject>(params);
        page->dictTwo = params;
        service().queue("App", "Get_Air_DB", firstReply);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(waitForReplies("Get_Air_DB", [&] { push(page); }));
        list = page;
        return page;
    }

    // Reads the latest request of this name, so one must have reached the service before the call.
    QJsonObject lastParams(const QString &fun) { return service().last(fun)->params(); }

    // Taps the sort button read by this name.
    void sort(const QString &button, const QJsonObject &reply = flights("Obj_H_Data", {"MU5101"}))
    {
        // The default reply lists one flight, which tells a sorted list from the three flights of
        // the first load.
        service().queue("App", "Get_Where_Data", reply);
        // A failing ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(window.get(), button); }));
    }

    // Names and codes are paired by index, so codes needs at least as many entries as airlines.
    // Returns once the airline reply is in, when the panel has its data.
    void openPanel(const QStringList &airlines = {"东方航空", "中国国航"}, const QStringList &codes = {"MU", "CA"})
    {
        QJsonArray items;
        for (int i = 0; i < airlines.size(); ++i)
            items.append(QJsonObject{{"a0", airlines[i]}, {"a1", ""}, {"a2", codes[i]}});
        service().queue("App", "Get_Air_Data", ret(QJsonObject{{"Air_Data", items}}));
        ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tapNamed(window.get(), "筛选"); }));
    }

    // Needs an open panel, since 确定 is looked up in the whole window. It returns once the filtered
    // list has arrived.
    void confirm(const QJsonObject &reply = flights("Obj_H_Data", {"MU5101"}))
    {
        service().queue("App", "Get_Where_Data", reply);
        ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(window.get(), "确定"); }));
    }

    // Each flight is a section with the single row 0. The table is scrolled there first, so that
    // the section is in view when its cell is asked for; the result is null if there is no flight
    // cell.
    AP_SearchTableViewCell *row(int section)
    {
        list->SearchTableView->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        return qobject_cast<AP_SearchTableViewCell *>(list->SearchTableView->cellForRowAtIndexPath({section, 0}));
    }

    AP_SearchController *list = nullptr;
};

TEST_F(OutboundListTest, firstLoadSendsTheHandedRequestAsLegOneAndListsTheFlights)
{
    open("2027年03月01日", "2");
    const auto request = service().last("Get_Air_DB");
    EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
    // The page was opened as leg 2 and still asks for leg 1; the other parameters go out as they
    // were handed over.
    EXPECT_EQ(request->params(), (QJsonObject{{"CODE", "S-1"}, {"NO", "1"}, {"DAY", "2027年03月01日"}}));
    EXPECT_EQ(list->title(), "2/6 北京至上海");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 3);
    EXPECT_TRUE(list->SearchTableView->allowsSelection());
    EXPECT_TRUE(list->backImage->isHidden());
    EXPECT_EQ(list->headerTitle->currentTitle(), "03月01日 周一");
    EXPECT_EQ(list->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_qycheng_fanhui");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // The client is shared, so the time-out raised for the first load has to be back at 0 once the
    // reply is in, or it would hold for other requests too.
    EXPECT_EQ(HttpRequest::share()->time(), 0);
}

TEST_F(OutboundListTest, picturedControlsAreReadByWhatTheyDo)
{
    open();
    const auto readOut = [this] {
        QStringList names = accessibleNames(window.get());
        // Names that are not image names are dropped. What remains are controls read by the file
        // name of their picture, and the list should be empty.
        names.removeIf([](const QString &name) { return !platform::Images::contains(name); });
        return names;
    };
    for (const char *name : {"返回", "筛选", "按时间排序", "按价格排序"})
        EXPECT_TRUE(accessibleNames(window.get()).contains(name)) << name;
    EXPECT_FALSE(accessibleNames(window.get()).contains("去程"));
    EXPECT_EQ(readOut(), QStringList()) << "no control is read by its image's file name";

    // Sorting changes the button's picture, so the names are checked once more with the new one in
    // place.
    sort("按时间排序");
    EXPECT_TRUE(accessibleNames(window.get()).contains("按时间排序"));
    EXPECT_EQ(readOut(), QStringList());
}

TEST_F(OutboundListTest, theFifteenSecondsGoBackEvenWhenThePageIsGone)
{
    show(new NoNavViewController);
    auto *page = new AP_SearchController;
    *page->parameterDict = {{"FG", "1"}, {"SD", "2027年03月01日"}};
    page->dict.params =
        std::make_shared<QJsonObject>(QJsonObject{{"CODE", "S-1"}, {"NO", "1"}, {"DAY", "2027年03月01日"}});
    // The reply is held back for 300 ms, which leaves time to read the time-out and to pop the
    // page before it comes.
    service().queue("App", "Get_Air_DB", flights("Air_Data", {"CA1501"}), 300);
    push(page);
    EXPECT_EQ(timeoutInFlight(), 15000);
    QPointer<AP_SearchController> watched(page);
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] {
        navigation->popViewControllerAnimated(false);
        // Deletion after a pop is deferred, so the pending delete events are sent by hand to have
        // the page gone before the reply arrives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }));
    EXPECT_TRUE(watched.isNull());
    // The page no longer exists here, so putting the time-out back cannot depend on it.
    EXPECT_EQ(HttpRequest::share()->time(), 0);
}

TEST_F(OutboundListTest, noReplyAlertsAndItsButtonPops)
{
    show(new NoNavViewController);
    auto *page = new AP_SearchController;
    *page->parameterDict = {{"FG", "1"}, {"SD", "2027年03月01日"}};
    page->dict.params = std::make_shared<QJsonObject>(QJsonObject{{"CODE", "S-1"}, {"DAY", "2027年03月01日"}});
    // The request is dropped without an answer, yet waitForReplies counts it as dealt with; the
    // alert is the page's response to getting nothing.
    service().queueDrop("App", "Get_Air_DB");
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { push(page); }));
    EXPECT_EQ(nextAlertTitle(), "指定航线不存在或没有直飞航班");
    EXPECT_EQ(HttpRequest::share()->time(), 0);
    platform::Alert::last()->press(0);
    ASSERT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

// A reply to the first load with the number of rows it should give. Zero also stands for the empty
// state: the picture shown and both sort buttons off.
struct LoadCase
{
    // Also becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char *name;
    QJsonObject reply;
    int rows;
};

class FirstLoadReplies : public OutboundListTest, public testing::WithParamInterface<LoadCase>
{};

TEST_P(FirstLoadReplies, listOrShowTheEmptyState)
{
    open("2027年03月01日", "1", GetParam().reply);
    EXPECT_EQ(list->SearchTableView->numberOfSections(), GetParam().rows);
    EXPECT_EQ(list->backImage->isHidden(), GetParam().rows > 0);
    if (GetParam().rows == 0) { // the picture of no flights is drawn when it shows
        EXPECT_EQ(list->backImage->imageName(), "noinformation");
        EXPECT_FALSE(list->backImage->pixmap().isNull());
    }
    // Without rows there is nothing to sort, so both sort buttons go off, while the filter button
    // stays on.
    EXPECT_EQ(list->twoBtn->isEnabled(), GetParam().rows > 0);
    EXPECT_EQ(list->threeBtn->isEnabled(), GetParam().rows > 0);
    EXPECT_TRUE(list->oneBtn->isEnabled());
}

// Flights are read from Air_Data and from Obj_H_Data alike. The last two replies carry a flight
// and still list none, since data that comes with a failure is not shown.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstLoadReplies,
    testing::Values(
        LoadCase{"airData", FlightTest::flights("Air_Data", {"A1", "A2"}), 2},
        LoadCase{"objHData", FlightTest::flights("Obj_H_Data", {"B1"}), 1},
        LoadCase{"none", FakeService::reply(QJsonObject{{"Air_Data", QJsonArray{}}}), 0},
        LoadCase{"error",
                 FakeService::reply(QJsonObject{{"Air_Data", QJsonArray{FlightTest::flight("C")}}}, "1", "错误"), 0},
        LoadCase{"fag2", FakeService::reply(QJsonObject{{"Air_Data", QJsonArray{FlightTest::flight("C")}}}, "2"), 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutboundListTest, timeSortFallsThenRisesAndPriceSortRisesFallsRises)
{
    open();
    sort("按时间排序");
    auto request = service().last("Get_Where_Data");
    EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
    // The whole object is compared: filter fields not in use are sent as empty texts, and the day
    // of the first request is kept.
    EXPECT_EQ(request->params(),
              (QJsonObject{{"CODE", "S-1"},
                           {"NO", "1"},
                           {"DateType", ""},
                           {"SDate", ""},
                           {"CA", ""},
                           {"SEAT", ""},
                           {"ASC", "4"},
                           {"DAY", "2027年03月01日"}}));
    EXPECT_EQ(FlightListPage::imageNameOf(list->twoBtn), "ico_date_soft_down");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 1);
    sort("按时间排序");
    EXPECT_EQ(lastParams("Get_Where_Data").value("ASC").toString(), "3");
    EXPECT_EQ(FlightListPage::imageNameOf(list->twoBtn), "ico_date_soft_up");

    QStringList asc;
    // Price starts in its own first direction in spite of the two time sorts before, and three
    // taps send 1, 2, 1. The time button goes back to its plain picture.
    for (int i = 0; i < 3; ++i) {
        sort("按价格排序");
        asc << lastParams("Get_Where_Data").value("ASC").toString();
    }
    EXPECT_EQ(asc, (QStringList{"1", "2", "1"}));
    EXPECT_EQ(FlightListPage::imageNameOf(list->threeBtn), "ico_price_soft_up");
    EXPECT_EQ(FlightListPage::imageNameOf(list->twoBtn), "ico_date_soft");
    EXPECT_EQ(list->query().params(), lastParams("Get_Where_Data")); // the list sends its query
}

TEST_F(OutboundListTest, aFailedSortShowsTheEmptyStateAndKeepsTheButtons)
{
    open();
    sort("按价格排序", ret(QJsonObject{}, "2"));
    EXPECT_FALSE(list->backImage->isHidden());
    EXPECT_TRUE(list->SearchTableView->isHidden());
    // A failed sort leaves the sort buttons on, so another tap is possible; an empty first load
    // turns them off.
    EXPECT_TRUE(list->twoBtn->isEnabled());
    EXPECT_FALSE(list->SearchTableView->allowsSelection());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(OutboundListTest, filterPanelAsksForAirlinesAndConfirmSendsTheCodes)
{
    open();
    sort("按价格排序");
    openPanel();
    EXPECT_EQ(lastParams("Get_Air_Data"), (QJsonObject{{"CODE", "S-1"}, {"NO", "1"}}));
    AP_MZSiftTableView *panel = list->footerView();
    ASSERT_NE(panel, nullptr);
    // The page puts the "any" row before the airlines of the reply. The image codes get no such
    // entry.
    EXPECT_EQ(panel->companyDataSource, (QStringList{"不限航空公司", "东方航空", "中国国航"}));
    EXPECT_EQ(panel->imageArray, (QStringList{"MU", "CA"}));
    // Opening the panel is enough to move the query to 3, time rising, although the price sort
    // before it had set 1. The price button keeps its picture all the same.
    EXPECT_EQ(list->query().params().value("ASC").toString(), "3");
    EXPECT_EQ(FlightListPage::imageNameOf(list->threeBtn), "ico_price_soft_up");

    // Set on the panel directly, because two of these airlines have no row to tap. The times are
    // given in reverse to show that their order is kept.
    panel->selectDateDataSource = {"下午(18-24点)", "上午(06-12点)"};
    panel->selectPlaceDataSource = {"经济舱", "头等舱"};
    panel->selectCompanyDataSource = {"东方航空", "中联航空", "不存在航空"};
    confirm();
    const QJsonObject params = lastParams("Get_Where_Data");
    EXPECT_EQ(params.value("SDate").toString(), "3,1");
    EXPECT_EQ(params.value("SEAT").toString(), "Y,F");
    EXPECT_EQ(params.value("CA").toString(), "MU,KN");
    EXPECT_EQ(params.value("ASC").toString(), "3");
    EXPECT_EQ(FlightListPage::imageNameOf(list->oneBtn), "ico_data_screen_active");
    // Confirming empties the panel's time and cabin lists but keeps the airlines, now in the
    // table's spelling. The unknown airline stays in the list although no code was sent for it.
    EXPECT_TRUE(panel->selectDateDataSource.isEmpty());
    EXPECT_TRUE(panel->selectPlaceDataSource.isEmpty());
    EXPECT_EQ(panel->selectCompanyDataSource, (QStringList{"东方航空", "中国联合航空", "不存在航空"}));
}

TEST_F(OutboundListTest, theFormsAirChinaIsTickedNowhereAndBecomesItsCode)
{
    open();
    // Texts set before the panel opens become its first selection. The airline goes in as written,
    // though the panel's row reads 中国国航, and is turned into the code CA on confirming.
    list->airlinesText = "国际航空";
    list->seatText = "公务舱";
    openPanel();
    AP_MZSiftTableView *panel = list->footerView();
    EXPECT_EQ(panel->selectCompanyDataSource, QStringList{"国际航空"});
    EXPECT_EQ(panel->selectPlaceDataSource, QStringList{"公务舱"});
    // Opening the panel uses the text up, so it is not applied a second time.
    EXPECT_FALSE(list->airlinesText.has_value());
    confirm();
    EXPECT_EQ(lastParams("Get_Where_Data").value("CA").toString(), "CA");
    EXPECT_EQ(lastParams("Get_Where_Data").value("SEAT").toString(), "C");
}

// While the filter panel is up over the lower half of the list, a reader
// hears the panel and what it leaves in view, not the flights and the bar it
// lies over; all of them again once it goes.
TEST_F(OutboundListTest, aReaderHearsTheOpenFilterPanelAndNotWhatItLiesOver)
{
    open();
    // Taken before the panel opens, so that the full set of names can be compared once it has
    // gone.
    const QStringList before = accessibleNames(window.get());
    ASSERT_TRUE(before.contains("按价格排序"));
    openPanel();
    AP_MZSiftTableView *panel = list->footerView();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(accessibilityProblems(window.get()), QStringList());
    // This local hides the fixture's open() for the rest of the test.
    const QStringList open = accessibleNames(window.get());
    EXPECT_FALSE(open.contains("按价格排序"));
    EXPECT_TRUE(open.contains("航空公司"));

    ASSERT_TRUE(tapNamed(panel, "取消"));
    // The panel takes a moment to go, and the names under it are compared after that.
    ASSERT_TRUE(waitUntil([&] { return !panel->isVisible(); }));
    EXPECT_EQ(accessibleNames(window.get()), before);
}

// A swipe that starts on the open filter panel leaves the list, and the
// panel up on the column it shows.
TEST_F(OutboundListTest, aSwipeOnTheOpenFilterPanelKeepsTheList)
{
    open();
    openPanel();
    AP_MZSiftTableView *panel = list->footerView();
    ASSERT_TRUE(panel->isVisible());
    QWidget *column = widgetReadAs(panel, "舱位");
    ASSERT_NE(column, nullptr);
    const QPoint middle = column->rect().center();

    // The drag runs a third of the window's width plus 60 to the right, 185 on a window 375 wide.
    drag(column, {middle, middle + QPoint(window->width() / 3 + 60, 0)});

    EXPECT_EQ(topPage(), list);
    EXPECT_EQ(stackDepth(), 2);
    // The page must not be left shifted part of the way by the drag.
    EXPECT_EQ(list->view()->x(), 0);
    EXPECT_TRUE(panel->isVisible());
    // The drag began on 舱位, yet 起飞时段 stays selected, so it did not count as a tap on that column.
    EXPECT_EQ(testing_support::selectedPageTabs(panel, {"起飞时段", "舱位", "航空公司"}), QStringList{"起飞时段"});
}

// The panel's columns switch the list beside them and read as page tabs of
// one tab list, the shown one selected.
TEST_F(OutboundListTest, thePanelsColumnsReadAsPageTabsTheShownOneSelected)
{
    open();
    openPanel();
    AP_MZSiftTableView *panel = list->footerView();
    const auto selectedColumns = [panel] {
        return testing_support::selectedPageTabs(panel, {"起飞时段", "舱位", "航空公司"});
    };
    // The panel opens on the times. A tap on another column moves the selection there instead of
    // adding to it.
    EXPECT_EQ(selectedColumns(), QStringList{"起飞时段"});
    ASSERT_TRUE(testing_support::tapNamed(panel, "航空公司"));
    EXPECT_EQ(selectedColumns(), QStringList{"航空公司"});
}

TEST_F(OutboundListTest, resetThenConfirmClearsEverything)
{
    open();
    openPanel();
    AP_MZSiftTableView *panel = list->footerView();
    // A first round puts a filter in force; without it the reset further down would have nothing
    // to clear.
    panel->selectDateDataSource = {"上午(06-12点)"};
    confirm();
    EXPECT_EQ(lastParams("Get_Where_Data").value("SDate").toString(), "1");
    openPanel();
    ASSERT_TRUE(tapNamed(window.get(), "重置"));
    confirm();
    const QJsonObject params = lastParams("Get_Where_Data");
    EXPECT_EQ(params.value("SDate").toString(), "");
    EXPECT_EQ(params.value("SEAT").toString(), "");
    EXPECT_EQ(params.value("CA").toString(), "");
    // With no filter left, the button goes back to the picture it has when no filter is active.
    EXPECT_EQ(FlightListPage::imageNameOf(list->oneBtn), "ico_data_screen");
}

TEST_F(OutboundListTest, anotherPanelsNotificationsLeaveThisListAlone)
{
    open();
    openPanel();
    list->footerView()->selectDateDataSource = {"上午(06-12点)"};
    confirm();
    AP_MZSiftTableView stranger;
    // Set after the panel was opened and confirmed, since opening it would have used the text up.
    list->airlinesText = "东方航空";
    // The stranger posts with itself as the sender. Both the time filter in force and the airline
    // text must survive, so the list has to tell its own panel's notifications from others.
    platform::NotificationCenter::defaultCenter().postNotification("dismissView", &stranger);
    platform::NotificationCenter::defaultCenter().postNotification("removeAllObjects", &stranger);
    EXPECT_EQ(list->query().params().value("SDate").toString(), "1");
    EXPECT_EQ(list->airlinesText.value_or(""), "东方航空");
}

TEST_F(OutboundListTest, cancelLeavesAWhereRequestWithTheFirstParameters)
{
    open();
    openPanel();
    ASSERT_TRUE(tapNamed(window.get(), "取消"));
    service().queue("App", "Get_Where_Data", flights("Obj_H_Data", {"X1"}));
    ASSERT_TRUE(waitForReplies("Get_Where_Data", [&] { tapNamed(window.get(), "后一天"); }));
    // Although the panel was cancelled, the day move goes through Get_Where_Data. It carries the
    // three parameters handed over at the start, with the day moved on, and neither the empty
    // filter fields nor a sort.
    EXPECT_EQ(lastParams("Get_Where_Data"), (QJsonObject{{"CODE", "S-1"}, {"NO", "1"}, {"DAY", "2027年03月02日"}}));
}

TEST_F(OutboundListTest, previousDayIsRefusedOnTodayAndNextDayCrossesTheYear)
{
    open(FlightDate::longText(QDate::currentDate()));
    ASSERT_TRUE(tapNamed(window.get(), "前一天"));
    EXPECT_EQ(nextAlertTitle(), "无法选择当前日期的前一天数据");
    runQueued();
    // Waiting for an idle network lets a request sent by mistake show up; the count of 1 is the
    // first load.
    waitForIdleNetwork();
    EXPECT_EQ(service().count("Get_Air_DB"), 1);

    platform::Alert::dismissAll();
    // The pick is given to the page directly to start from the last day of a year. It loads
    // although the day is long past, so the limit met above is that of the button for the day
    // before.
    list->calendarPicked("2016年12月31日");
    ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    service().queue("App", "Get_Air_DB", flights("Air_Data", {"N1"}));
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { tapNamed(window.get(), "后一天"); }));
    EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), "2017年01月01日");
    EXPECT_EQ(list->headerTitle->currentTitle(), "01月01日 周日");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 1);
}

TEST_F(OutboundListTest, aDayMoveAfterASortKeepsTheSortAndListsObjHData)
{
    open();
    sort("按时间排序");
    // The reply is held back for 200 ms, so the state between the tap and the answer can be
    // checked.
    service().queue("App", "Get_Where_Data", flights("Obj_H_Data", {"D1", "D2"}), 200);
    ASSERT_TRUE(tapNamed(window.get(), "前一天"));
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 0); // emptied with the table, not under it
    EXPECT_FALSE(list->SearchTableView->allowsSelection());
    ASSERT_TRUE(waitForReplyCount("Get_Where_Data", 2));
    const QJsonObject params = lastParams("Get_Where_Data");
    EXPECT_EQ(params.value("ASC").toString(), "4");
    // 2027 is not a leap year, so the day before 1 March is 28 February.
    EXPECT_EQ(params.value("DAY").toString(), "2027年02月28日");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 2);
    EXPECT_TRUE(list->SearchTableView->allowsSelection());
}

TEST_F(OutboundListTest, aFailedDayMoveLeavesSelectionOffAndSortsDisabled)
{
    open();
    service().queue("App", "Get_Air_DB", ret(QJsonObject{}, "2"));
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { tapNamed(window.get(), "后一天"); }));
    EXPECT_FALSE(list->SearchTableView->allowsSelection());
    // A failed day move turns the sorts off, as an empty first load does; a failed sort would
    // leave them on.
    EXPECT_FALSE(list->twoBtn->isEnabled());
    EXPECT_FALSE(list->backImage->isHidden());
}

TEST_F(OutboundListTest, calendarPickReloadsWithin15sFromEitherList)
{
    open();
    sort("按时间排序");
    // After a sort the pick goes to Get_Where_Data. This reply uses the key Air_Data instead of
    // Obj_H_Data, and its flight has to be listed all the same.
    service().queue("App", "Get_Where_Data", flights("Air_Data", {"E1"}));
    list->calendarPicked("2027年03月05日");
    // Read while the request is still open; once the reply is in, the time-out is back at 0.
    EXPECT_EQ(timeoutInFlight(), 15000);
    ASSERT_TRUE(waitForReplyCount("Get_Where_Data", 2));
    EXPECT_EQ(lastParams("Get_Where_Data").value("DAY").toString(), "2027年03月05日");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 1);
    EXPECT_EQ(HttpRequest::share()->time(), 0);
    EXPECT_EQ(list->headerTitle->currentTitle(), "03月05日 周五");
}

TEST_F(OutboundListTest, theDateButtonOpensTheCalendarAndItsPickReloads)
{
    open();
    ASSERT_TRUE(tapNamed(window.get(), "出发日期"));
    auto *calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_NE(calendar, nullptr);
    // Counted from today, so the picked day lies ahead whenever the test runs.
    const QDate day = QDate::currentDate().addDays(30);
    service().queue("App", "Get_Air_DB", flights("Air_Data", {"K1"}));
    // The calendar's callback is called directly in place of a tap on a day, which makes the test
    // independent of the month shown.
    calendar->calendarblock(*CalendarDayModel::calendarDayWithYear(day.year(), day.month(), day.day()));
    ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), FlightDate::longText(day));
}

TEST_F(OutboundListTest, calendarOpensOnTheShownDate)
{
    open();
    QString start;
    // The hook receives the start day with dashes: the shown 2027年03月01日 arrives as 2027-03-01.
    list->openCalendar = [&](const QString &s) { start = s; };
    ASSERT_TRUE(tapNamed(window.get(), "出发日期"));
    EXPECT_EQ(start, "2027-03-01");
}

TEST_F(OutboundListTest, stopOversAfterASortSendTheShownDateAndShowTheLines)
{
    QJsonObject withStops = flight("CA1501", "980", "1");
    open("2027年03月01日", "1", ret(QJsonObject{{"Air_Data", QJsonArray{withStops}}}));
    // The sorted reply replaces the first list, so the row tapped below was built from Obj_H_Data
    // and its stop mark has to work there too.
    sort("按价格排序", ret(QJsonObject{{"Obj_H_Data", QJsonArray{withStops}}}));
    AP_SearchTableViewCell *cell = row(0);
    ASSERT_NE(cell, nullptr);
    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", "合肥&10:00,停留&40分钟"}}));
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(cell, "经停"); }));
    EXPECT_EQ(lastParams("Get_Flight_Stop"), (QJsonObject{{"FlightNo", "CA1501"}, {"FlightDate", "2027年03月01日"}}));
    auto *stops = window->findChild<Flight_StopView *>();
    ASSERT_NE(stops, nullptr);
    EXPECT_EQ(stops->mainArray, (QStringList{"合肥：10:00", "停留：40分钟"}));
    ASSERT_TRUE(tapNamed(stops, "确定"));
}

// A list opened after another shows its rows in the rows the first one
// built, showing its own flights, and a row's stop-over mark asks for the
// flight of the list now shown.
TEST_F(OutboundListTest, aListOpenedAgainShowsItsFlightsInTheRowsTheLastOneBuilt)
{
    open("2027年03月01日", "1", ret(QJsonObject{{"Air_Data", QJsonArray{flight("CA1501", "980", "1")}}}));
    // Becomes null if the row is deleted, which lets the test see that the row outlives the page
    // that built it.
    QPointer<AP_SearchTableViewCell> built = row(0);
    ASSERT_NE(built, nullptr);
    QPointer<AP_SearchController> first(list);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitUntil([&] {
        // The popped page is deleted later, so each round of the wait sends the pending delete
        // events until it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return first.isNull();
    }));
    ASSERT_FALSE(built.isNull());
    EXPECT_FALSE(built->isVisible());

    auto *again = new AP_SearchController;
    *again->parameterDict = {{"SC", "PEK"}, {"EC", "SHA"}, {"FG", "1"}, {"SD", "2027年03月02日"}, {"ED", ""}};
    again->dict.params =
        std::make_shared<QJsonObject>(QJsonObject{{"CODE", "S-2"}, {"NO", "1"}, {"DAY", "2027年03月02日"}});
    service().queue("App", "Get_Air_DB", ret(QJsonObject{{"Air_Data", QJsonArray{flight("MU5101", "760", "1")}}}));
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { push(again); }));
    list = again;
    // The same object as before: the second list took over the row instead of building one.
    EXPECT_EQ(row(0), built.data());
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(built->model().KEY, again->rows().record(0)->KEY);
    EXPECT_EQ(built->ticketPrices->text(), FlightListRows::textsOf(*again->rows().record(0)).price);

    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", "合肥&10:00,停留&40分钟"}}));
    // The tap goes to the row taken over. Its callback has to belong to the new list, because the
    // page it was first set for has been deleted.
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(built.data(), "经停"); }));
    EXPECT_EQ(lastParams("Get_Flight_Stop").value("FlightNo").toString(), again->rows().record(0)->KEY);
    auto *stops = again->view()->window()->findChild<Flight_StopView *>();
    ASSERT_NE(stops, nullptr);
    ASSERT_TRUE(tapNamed(stops, "确定"));
}

// A long airline name ends in "…" before the discount, on either phone.
TEST_F(OutboundListTest, aLongAirlineNameEndsBeforeTheDiscount)
{
    // Covers two screen sizes, since the room between the airline and the discount depends on the
    // width.
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        QJsonObject longName = flight("CA1501");
        longName.insert("a2", "中国东方航空股份有限公司上海分公司");
        longName.insert("折扣信息", "5.5折");
        open("2027年03月01日", "1", ret(QJsonObject{{"Air_Data", QJsonArray{longName}}}));
        AP_SearchTableViewCell *cell = row(0);
        ASSERT_NE(cell, nullptr);
        auto *airline = qobject_cast<platform::ElidingLabel *>(cell->airlines);
        ASSERT_NE(airline, nullptr);
        EXPECT_TRUE(airline->text().contains("中国东方航空股份有限公司上海分公司"));
        // text() keeps the full name, while shownText() is what is drawn, ending in the ellipsis
        // character.
        EXPECT_TRUE(airline->shownText().endsWith(QString(QChar(0x2026)))) << screen.width();
        // The left edge of the discount's words, with the text taken as right-aligned in its
        // label. QRect::right() is one less than the true edge: a label at 200 and 100 wide gives
        // 299, plus 1 is 300, and a text 40 wide then starts at 260.
        const int discountLeft = cell->discount->geometry().right() + 1
            - cell->discount->fontMetrics().horizontalAdvance(cell->discount->text());
        EXPECT_FALSE(cell->discount->text().isEmpty());
        EXPECT_LT(airline->geometry().right(), discountLeft) << screen.width();
    }
    // The screen size is global and the loop leaves it at 414 by 896, so it is put back for the
    // tests that follow.
    platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
}

// The leftmost column of the button's drawing that holds its dark word; -1 without one.
int firstInkColumn(QWidget *button)
{
    const QImage image = button->grab().toImage();
    // Columns are the outer loop, so the first dark pixel found lies in the leftmost column that
    // has one.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 120)
                return x;
    return -1;
}

TEST_F(OutboundListTest, theFilterPanelsCancelStandsInFromTheEdge)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        open();
        openPanel();
        AP_MZSiftTableView *panel = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (auto *shown : window->findChildren<AP_MZSiftTableView *>())
                if (shown->isVisible() && shown->cancelButton->width() > 0)
                    panel = shown;
            return panel != nullptr;
        }));
        // An inset of 30 at a width of 375, scaled in whole numbers: at 414 it is 12420 / 375,
        // which gives 33.
        EXPECT_GE(firstInkColumn(panel->cancelButton), screen.width() * 30 / 375) << screen.width();
        // The button itself begins at the edge. The inset lies inside it, so the tap area still
        // reaches the side of the screen.
        EXPECT_EQ(panel->cancelButton->x(), 0);
        ASSERT_TRUE(tapNamed(panel, "取消"));
    }
    platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
}

TEST_F(OutboundListTest, aLongStopOverAirportWrapsInsideTheBox)
{
    open("2027年03月01日", "1", ret(QJsonObject{{"Air_Data", QJsonArray{flight("CA1501", "980", "1")}}}));
    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", "经停机场&武汉天河国际机场,停留&40分钟"}}));
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(row(0), "经停"); }));
    auto *stops = window->findChild<Flight_StopView *>();
    ASSERT_NE(stops, nullptr);
    // Lets the box finish its layout before its labels are measured.
    QCoreApplication::processEvents();
    for (int line = 0; line < 2; ++line) {
        platform::TableViewCell *cell = stops->tableView->cellForRowAtIndexPath({0, line});
        ASSERT_NE(cell, nullptr);
        QLabel *label = cell->textLabel();
        EXPECT_EQ(label->text(), line == 0 ? "经停机场：武汉天河国际机场" : "停留：40分钟");
        // The whole text shows: on one line, or wrapped into lines the label holds.
        const QRect wrapped = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                                Qt::TextWordWrap, label->text());
        EXPECT_TRUE(textFits(label) || (label->wordWrap() && wrapped.height() <= label->contentsRect().height()))
            << line;
        EXPECT_EQ(unclippedRect(label), label->rect()) << "nothing of the label is cut by the box";
    }
    ASSERT_TRUE(tapNamed(stops, "确定"));
}

TEST_F(OutboundListTest, stopOverFailuresAlertAndAnEmptyMessageShowsNothing)
{
    open("2027年03月01日", "1", ret(QJsonObject{{"Air_Data", QJsonArray{flight("CA1501", "980", "1")}}}));
    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", ""}}));
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(row(0), "经停"); }));
    // Nothing is expected to happen, so the network has to be idle before the missing alert means
    // anything.
    waitForIdleNetwork();
    EXPECT_EQ(platform::Alert::last(), nullptr);
    // This reply has a message but is marked as failed, so the message is not used and the alert
    // says there is nothing.
    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", "x"}}, "2"));
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(row(0), "经停"); }));
    EXPECT_EQ(alertText(), "经停信息|暂无");
}

TEST_F(OutboundListTest, rowTapOpensTheCabinsOnceAndRowsAnswerAgainAfterASwipeBack)
{
    open("2027年03月01日", "2");
    service().setDefault("App", "Get_Seat_Data", flights("Seat_Data", {"CA1501"}));
    // Section 1 is the second flight of the default reply, MU5101.
    ASSERT_TRUE(tapRow(list->SearchTableView, {1, 0}));
    auto *cabins = waitForTop<AP_ShippingSpaceTableViewController>();
    ASSERT_NE(cabins, nullptr);
    EXPECT_EQ(cabins->model.KEY, "MU5101");
    EXPECT_EQ(cabins->fg, "1段");
    EXPECT_EQ(cabins->push, 2);
    // Selection goes off with the tap, so a second tap cannot open the cabins twice.
    EXPECT_FALSE(list->SearchTableView->allowsSelection());
    waitForReplyCount("Get_Seat_Data", 1);
    navigation->popViewControllerAnimated(false); // as the swipe does: no back button
    // Selection comes back once the list shows again; nothing on the cabin page is tapped to bring
    // it back.
    waitUntil([&] { return list->SearchTableView->allowsSelection(); });
    EXPECT_TRUE(list->SearchTableView->allowsSelection());
}

TEST_F(OutboundListTest, backButtonTellsTheSearchPageTheCities)
{
    open();
    QVariantMap handed;
    int zero = 0;
    QObject owner;
    auto &center = platform::NotificationCenter::defaultCenter();
    // Both observers are in place before the tap, because a notification reaches those already
    // registered when it is posted.
    center.addObserver(&owner, "popViewControllerChiTicket",
                       [&](const platform::Notification &n) { handed = n.userInfo; });
    center.addObserver(&owner, "returnControllerpopViewController", [&](const platform::Notification &) { ++zero; });
    ASSERT_TRUE(tapNamed(window.get(), "返回"));
    // The names set as startCity and end are handed back, not the codes PEK and SHA.
    EXPECT_EQ(handed.value("start").toString(), "北京");
    EXPECT_EQ(handed.value("end").toString(), "上海");
    EXPECT_EQ(zero, 1);
    ASSERT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

} // namespace
