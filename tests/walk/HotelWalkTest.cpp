/*
 * Two tests drive the hotel pages from the search form through its pickers and sheets to the
 * result list and a hotel's detail. Widgets are reached by the names they show, and many taps that
 * send a request are wrapped in waitForReplies, so that the page is read after the answer has
 * come. The count in the list's title, such as 北京(25家), tells which conditions went into a search.
 * The fixture fixes the clock and the place and stores the hotel cities before a page is built, so
 * dates, the located city and the choice of cities are the same on each run.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "hotel/booking/Get_Hotel_And_Room_Data_Sign.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/search/ChiHotel.h"
#include "hotel/search/ChiHotelHeaderView.h"
#include "hotel/search/HotelListController.h"
#include "hotel/search/HotelListControllerCell.h"
#include "hotel/search/KeywordHotelAddressController.h"
#include "hotel/search/PriceStarBackFooterView.h"
#include "hotel/search/RecordTableView.h"
#include "hotel/search/ScreenController.h"
#include "hotel/search/ScreenRightTableView.h"
#include "hotel/search/SearchBarTableView.h"
#include "hotel/search/WLRangeSlider.h"

#include "net/DataBase.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/MSSCalendarViewController.h"
#include "platform/Clock.h"
#include "platform/LoadMoreFooter.h"
#include "platform/Settings.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QAccessible>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing_support;

namespace {

// The hotel search walked against the sample service, as scripts/run shows it.
class HotelWalkTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        // Today is fixed at 5 January 2027, so the stays chosen below, 8 to 10 and 12 to 14
        // January, lie ahead of it.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
        platform::Settings::set("fixedPlace", "22.54,114.06,深圳市,福田区");
        AppDelegate::installRoutes();
        // The hotel-city table the launch page keeps.
        QFile file(QStringLiteral(SAMPLE_DATA_DIR "/HotelApp/Hotel_City.json"));
        // A fatal assertion in SetUp keeps the test body from running, so no test walks on without
        // its cities. TearDown still runs.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonArray cities = QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value("RET")
                                      .toObject()
                                      .value("SYS_HOTEL_GEOLIST")
                                      .toArray();
        // Each step down the JSON gives an empty value when its key is missing, so a changed
        // layout would store an empty table here rather than fail.
        DataBase().senderWithKeepCatalogue("HotelCity_Name.plist", cities.toVariantList());
    }
    void TearDown() override
    {
        // The clock and the settings are static and outlive the fixture, so both are put back
        // before another test can read them.
        platform::Clock::reset();
        platform::Settings::set("fixedPlace", "");
        SampleServiceScreenTest::TearDown();
    }
};

TEST_F(HotelWalkTest, SearchPageToTheListAndAHotel)
{
    auto *page = show(new ChiHotel);
    ChiHotelHeaderView *form = page->headerView;

    // Located in Shenzhen, then Beijing picked.
    ASSERT_TRUE(tapNamed(page->view(), "定位"));
    // The place is waited for, as it need not be there when the tap returns. The setting says 深圳市
    // and the form shows 深圳.
    ASSERT_TRUE(waitUntil([&] { return form->cityName->text() == "深圳"; }));
    ASSERT_TRUE(tapNamed(page->view(), "城市"));
    auto *picker = waitForTop<AddressPickerDemo>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tapNamed(picker->view(), "北京"));
    // Compared with page and not just with null: the picker has to give way to the same form,
    // because the later checks read it through form.
    ASSERT_EQ(waitForTop<ChiHotel>(), page);
    EXPECT_EQ(form->cityName->text(), "北京");

    // The keyword page: its tabs, a live search, a result chosen.
    ASSERT_TRUE(tapNamed(page->view(), "关键字"));
    auto *keywords = waitForTop<KeywordHotelAddressController>();
    ASSERT_NE(keywords, nullptr);
    // The page asks for its lists on opening, so there is no tap to wrap. The first wait sees the
    // districts answered, the second lets the other requests finish before the arrays are counted.
    ASSERT_TRUE(waitForReplyCount("Get_Districts_Data", 1));
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(keywords->tabs.size(), 3);
    EXPECT_GE(keywords->tradingAreaArr.size(), 5);
    for (const char *tab : {"热门品牌", "热门商圈", "行政区"}) {
        ASSERT_TRUE(tapNamed(keywords->view(), tab));
        EXPECT_EQ(accessibilityProblems(keywords->view()), QStringList()) << tab;
    }
    auto *search = qobject_cast<QLineEdit *>(widgetReadAs(navigation->view(), "关键字/酒店/地址"));
    ASSERT_NE(search, nullptr);
    // Typing happens inside the wait, so the answer waited for is the one to this text.
    ASSERT_TRUE(waitForReplies("Query_City_Data", [&] { type(search, "国贸"); }));
    ASSERT_FALSE(keywords->searchBarTableView->mainDataArr.isEmpty());
    EXPECT_TRUE(keywords->searchBarTableView->mainDataArr.contains("国贸CBD"));
    // Back to the lists; a trading area chosen instead.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);
    ASSERT_TRUE(tapNamed(keywords->view(), "热门商圈"));
    // Row 1 is the second trading area, 王府井. Row 0 is 国贸CBD, which the other test picks.
    ASSERT_TRUE(tapRow(keywords->tradingAreaTableView, {0, 1}));
    ASSERT_EQ(waitForTop<ChiHotel>(), page);
    EXPECT_EQ(form->keyword->text(), "王府井");

    // The sheet: four stars and up.
    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    PriceStarBackFooterView *sheet = page->backFooterView();
    ASSERT_TRUE(tapNamed(sheet, "五星级/豪华"));
    ASSERT_TRUE(tapNamed(sheet, "确定"));
    EXPECT_EQ(form->priceStar->text(), "五星级/豪华");
    // Both conditions are cleared again, so the search below is for the city alone and finds all
    // 25 hotels.
    ASSERT_TRUE(tapNamed(page->view(), "清除价格星级"));
    ASSERT_TRUE(tapNamed(page->view(), "清除关键字"));

    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    ASSERT_TRUE(tapNamed(page->view(), "查      询"));
    auto *list = waitForTop<HotelListController>();
    ASSERT_NE(list, nullptr);
    auto *table = list->view()->findChild<platform::TableView *>(QStringLiteral("tableView"));
    ASSERT_NE(table, nullptr);
    // The list page is on top before its answer is in, so the title with the count is what shows
    // that the first page has loaded.
    ASSERT_TRUE(waitUntil([&] { return list->title() == "北京(25家)"; }));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(list->rows().count(), 10);
    EXPECT_EQ(accessibilityProblems(list->view()), QStringList());

    // Paged to 25.
    for (int rows : {20, 25, 25}) {
        ASSERT_TRUE(waitForReplies("Select_Hotel_Data", [&] { table->loadMoreFooter()->triggerLoadMore(); }));
        EXPECT_EQ(list->rows().count(), rows);
    }

    // Sorted by rising price.
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
    // Sorting starts again from the first page, so the 25 rows shown before drop to ten.
    EXPECT_EQ(list->rows().count(), 10);
    EXPECT_EQ(list->rows().record(0)->HO_MIN_FEE, "120");

    // Filtered to a district.
    ASSERT_TRUE(tapNamed(list->view(), "筛选"));
    auto *filter = waitForTop<ScreenController>();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Districts", 1));
    ASSERT_TRUE(waitForIdleNetwork());
    // Each column read top to bottom as drawn, 不限 first.
    for (const char *column : {"商圈", "品牌", "服务", "行政区"}) {
        ASSERT_TRUE(tapNamed(filter->view(), column));
        EXPECT_EQ(accessibilityProblems(filter->view()), QStringList()) << column;
    }
    EXPECT_GE(filter->rightTableView->numberOfRowsInSection(0), 10);
    ASSERT_TRUE(tapRow(filter->rightTableView, {0, 4})); // 海淀区
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(filter->view(), "确定")); }));
    ASSERT_EQ(waitForTop<HotelListController>(), list);
    EXPECT_EQ(list->title(), "北京(4家)");

    // A new stay.
    ASSERT_TRUE(tapNamed(list->view(), "选择日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] {
        // The calendar's delegate is called directly with both days as seconds since the epoch,
        // taken at local midnight, instead of tapping two day cells.
        calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 1, 8).startOfDay().toSecsSinceEpoch(),
                                                                  QDate(2027, 1, 10).startOfDay().toSecsSinceEpoch());
    }));
    ASSERT_EQ(waitForTop<HotelListController>(), list);
    EXPECT_EQ(accessibleText(widgetReadAs(list->view(), "入住日期"), QAccessible::Description), "住 01-08");

    // A hotel opened.
    ASSERT_GT(list->rows().count(), 0);
    ASSERT_TRUE(waitForReplies("Select_Hotel", [&] { ASSERT_TRUE(tapRow(table, {0, 0})); }));
    auto *detail = waitForTop<HotelDetailsController>();
    ASSERT_NE(detail, nullptr);
    // The list stays below the detail, so its first record can still be compared. The dates must
    // be those of the new stay, not the ones the search began with.
    EXPECT_EQ(detail->title(), list->rows().record(0)->HO_HOTEL_NAME);
    EXPECT_EQ(detail->startDate, "2027-01-08");
    EXPECT_EQ(detail->endDate, "2027-01-10");
}

// The list keeps what was searched with through each sort, its own sheet
// and a new stay: 北京 at ¥300–¥1200 in four and five stars is nine hotels
// all along, and 国贸CBD three.
TEST_F(HotelWalkTest, TheListKeepsWhatWasSearched)
{
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    PriceStarBackFooterView *searchSheet = page->backFooterView();
    // The knobs are moved by setting their values, so valueChanged is called by hand afterwards to
    // make the sheet take them over. The positions 1 and 4.3 come out as ¥300 and ¥1200.
    searchSheet->rangeSlider->setLeftValue(1);
    searchSheet->rangeSlider->setRightValue(4.3);
    searchSheet->valueChanged(); // let go at ¥300 and ¥1200
    // Two grades are ticked one after the other and both must hold, since the nine hotels are
    // those of four and five stars together.
    ASSERT_TRUE(tapNamed(searchSheet, "四星级/高档"));
    ASSERT_TRUE(tapNamed(searchSheet, "五星级/豪华"));
    ASSERT_TRUE(tapNamed(searchSheet, "确定"));
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    ASSERT_TRUE(tapNamed(page->view(), "查      询"));
    auto *list = waitForTop<HotelListController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->title() == "北京(9家)"; }));
    // Takes a stay of two nights, so 8 gives 8 to 10 January. It captures list by reference, so
    // after list is pointed at the second result page below, the same lambda works on that page.
    const auto newStay = [&](int firstDay) {
        ASSERT_TRUE(tapNamed(list->view(), "选择日期"));
        auto *calendar = waitForTop<MSSCalendarViewController>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] {
            calendar->delegate->calendarViewConfirmClickWithStartDate(
                QDate(2027, 1, firstDay).startOfDay().toSecsSinceEpoch(),
                QDate(2027, 1, firstDay + 2).startOfDay().toSecsSinceEpoch());
        }));
        ASSERT_EQ(waitForTop<HotelListController>(), list);
    };

    // The same button is tapped twice, so the list is sorted twice. Whichever hotel comes first,
    // its price must not be under the 300 searched for, and the total must stay nine.
    for (int sort = 0; sort < 2; ++sort) {
        ASSERT_TRUE(
            waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
        EXPECT_EQ(list->title(), "北京(9家)");
        ASSERT_GT(list->rows().count(), 0);
        EXPECT_GE(list->rows().record(0)->HO_MIN_FEE.toDouble(), 300);
    }
    ASSERT_TRUE(tapNamed(list->view(), "价格/星级"));
    // This is the list page's own sheet, not searchSheet. It has to open with the range set on the
    // search page, and confirming it unchanged must find the same nine hotels.
    auto *sheet = list->view()->findChild<PriceStarBackFooterView *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->price->text(), "¥ 300 - ¥ 1200");
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(sheet, "确定")); }));
    EXPECT_EQ(list->title(), "北京(9家)");
    newStay(8);
    EXPECT_EQ(list->title(), "北京(9家)");
    // Back to the search page without animation. From here list belongs to a page that has been
    // left, and it is assigned again before its next use.
    navigation->popViewControllerAnimated(false);

    // A keyword instead: the trading area 国贸CBD.
    ASSERT_EQ(waitForTop<ChiHotel>(), page);
    // The price and star conditions go first, so that the three hotels expected below are narrowed
    // by the keyword alone.
    ASSERT_TRUE(tapNamed(page->view(), "清除价格星级"));
    ASSERT_TRUE(tapNamed(page->view(), "关键字"));
    auto *keywords = waitForTop<KeywordHotelAddressController>();
    ASSERT_NE(keywords, nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Districts_Data", 1));
    ASSERT_TRUE(waitForIdleNetwork());
    ASSERT_TRUE(tapRow(keywords->tradingAreaTableView, {0, 0}));
    ASSERT_EQ(waitForTop<ChiHotel>(), page);
    EXPECT_EQ(page->headerView->keyword->text(), "国贸CBD");
    ASSERT_TRUE(tapNamed(page->view(), "查      询"));
    list = waitForTop<HotelListController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->title() == "北京(3家)"; }));
    // A new stay and then a sort, the reverse of the order used above, and the keyword has to
    // survive both requests.
    newStay(12);
    EXPECT_EQ(list->title(), "北京(3家)");
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
    EXPECT_EQ(list->title(), "北京(3家)");
}

} // namespace
