/*
 * Drives the hotel list page against a fake service and checks the requests it sends, the rows and
 * titles it shows, and what a screen reader hears. A test queues a reply under a request name
 * first, then opens the list, taps a widget or pulls the list up, waits for the reply, and reads
 * back both the last request and the page. Widgets are mostly found by the name they are read as,
 * so a changed caption breaks the lookups as well as the text checks. The fixture holds the shared
 * service pointer and the search values that open() hands to the list, so those values have to be
 * set before open() is called.
 */
#include "hotel/search/HotelListBars.h"
#include "hotel/search/HotelListController.h"
#include "hotel/search/HotelListControllerCell.h"
#include "hotel/search/KeywordHotelAddressController.h"
#include "hotel/search/PriceStarBackFooterView.h"
#include "hotel/search/ScreenController.h"
#include "hotel/search/ScreenRightTableView.h"
#include "hotel/search/WLRangeSlider.h"
#include "hotel/search/failImage.h"

#include "support/AccessibilityAudit.h"
#include "support/PageTabs.h"
#include "support/ScreenTest.h"

#include "pickers/MSSCalendarViewController.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/LoadMoreFooter.h"
#include "platform/Preferences.h"
#include "platform/SearchBar.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/LoadingScope.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

// Builds rows whose number runs through name, id and type, so a check can tell which hotel it got:
// hotels(10, 10) gives 酒店10 with G10 up to 酒店19 with G19. Odd numbers get type "2" and even ones
// "1", which the row colour and selection tests rely on. Numeric values are sent as text.
QJsonArray hotels(int from, int count)
{
    QJsonArray out;
    for (int i = from; i < from + count; ++i)
        out.append(QJsonObject{{"HO_HOTEL_NAME", QStringLiteral("酒店%1").arg(i)},
                               {"HO_HG_GUID", QStringLiteral("G%1").arg(i)},
                               {"HO_TYPE", i % 2 ? "2" : "1"},
                               {"HO_XGREAD", "3"},
                               {"HO_MIN_FEE", "474.5"},
                               {"HO_BX", "116.4"},
                               {"HO_BY", "39.9"}});
    return out;
}

// Each test gets a fresh fixture, signed in and with its own search values. The helpers return
// null or false when a page or widget doesn't turn up, and it is left to the test to stop there
// with an ASSERT.
class HotelListTest : public ScreenTest
{
protected:
    // The base set-up has to run first. The stored "HQ9" equals the DATA that open() sets, so a
    // request's code is "HQ9" whichever of the two it is read from.
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        fake = &service();
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
    }

    // The total is independent of the number of rows: page(0, 10) says 25 hotels but carries ten.
    // A test that narrows the list passes both, as in page(0, 5, "5"), so that the title can be
    // told apart from the row count.
    QJsonObject page(int from, int count, const QString &total = "25")
    {
        return ret(QJsonObject{{"Record_Count", total}, {"Sys_Hotel_Order", hotels(from, count)}});
    }

    // A list opened on a search of 25 hotels, its first page in.
    HotelListController *open(const QJsonObject &first)
    {
        // Queued before the list is shown, since showing it is what sends the first request.
        fake->queue("HotelApp", "Select_Hotel_Data", first);
        auto *list = new HotelListController;
        list->DATA = "HQ9";
        list->mainDict = {{"CITYNAME", "北京"}, {"GJZ_TXT", keyword},     {"GRADE", stars},        {"PRICE1", price1},
                          {"PRICE2", price2},   {"S_DATE", "2027-01-05"}, {"E_DATE", "2027-01-06"}};
        list->cyDict = std::make_shared<QJsonObject>(QJsonObject{{"CITYCODE", "110100"}, {"BASENAME", "北京"}});
        list->searchLoading = std::make_shared<ui::LoadingScope>(); // the search page's, up across the push
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A failed wait is reported, but the test goes on with the list.
        EXPECT_TRUE(waitForReplies("Select_Hotel_Data", [&] { show(list); }));
        return list;
    }

    // The filter page opened from the list, one trading area and one district
    // queued for it (the trading areas answered with landmarkFag).
    ScreenController *openFilter(HotelListController *list, const QString &landmarkFag = "1")
    {
        // Only the trading areas take landmarkFag. The districts below are answered with success
        // in either case, so a test can fail one list and still see the other arrive.
        fake->queue(
            "HotelApp", "Get_Sys_Hotel_Landmark",
            ret(QJsonObject{{"Sys_Hotel_Landmark", QJsonArray{QJsonObject{{"HL_NO", "L1"}, {"HL_NAME", "国贸"}}}}},
                landmarkFag));
        fake->queue(
            "HotelApp", "Get_Sys_Hotel_Districts",
            ret(QJsonObject{{"Sys_Hotel_Districts", QJsonArray{QJsonObject{{"HT_NO", "D1"}, {"HT_NAME", "东城区"}}}}}));
        EXPECT_TRUE(tapNamed(list->view(), "筛选"));
        return waitForTop<ScreenController>();
    }

    bool pullUp(HotelListController *list)
    {
        // Fires the footer directly instead of dragging the table. The caller queues the
        // "Select_Hotel_Data" reply beforehand.
        return waitForReplies("Select_Hotel_Data", [&] { table(list)->loadMoreFooter()->triggerLoadMore(); });
    }

    // What the list shows, found as a user finds it.
    static platform::TableView *table(HotelListController *list)
    {
        // Found by object name, unlike the buttons below, which are found by what a reader hears.
        return list->view()->findChild<platform::TableView *>(QStringLiteral("tableView"));
    }
    static ui::Button *button(HotelListController *list, const QString &name)
    {
        // Null both when nothing is read by that name and when the widget found isn't a
        // ui::Button.
        return qobject_cast<ui::Button *>(widgetReadAs(list->view(), name));
    }
    static platform::SearchBar *field(HotelListController *list)
    {
        return list->view()->findChild<platform::SearchBar *>();
    }
    static bool showsNoData(HotelListController *list) { return widgetReadAs(list->view(), "暂无数据") != nullptr; }
    static PriceStarBackFooterView *sheet(HotelListController *list)
    {
        return list->view()->findChild<PriceStarBackFooterView *>();
    }
    // Taps 价格/星级: the sheet, once it has slid in (null if it never does).
    PriceStarBackFooterView *openSheet(HotelListController *list)
    {
        if (!tapNamed(list->view(), "价格/星级"))
            return nullptr;
        // Looked up after the tap, and then waited for, because the sheet has to finish sliding in
        // before its buttons are tapped.
        PriceStarBackFooterView *shown = sheet(list);
        return shown && waitUntil([&] { return shown->isShown(); }) ? shown : nullptr;
    }
    // Taps 确定 on the sheet, the list's next page answered by the given reply.
    bool determine(PriceStarBackFooterView *shown, const QJsonObject &reply)
    {
        // The sheet's answer goes out as "Select_Hotel_Where_Data", the same request as the price
        // sort, so both are checked through the same parameters.
        fake->queue("HotelApp", "Select_Hotel_Where_Data", reply);
        return waitForReplies("Select_Hotel_Where_Data", [&] { tap(shown->determine); });
    }
    // Touches the keyword field: the keyword page it opens.
    KeywordHotelAddressController *touchField(HotelListController *list)
    {
        tap(field(list)->textField()); // read by its placeholder, the keyword once there is one
        return waitForTop<KeywordHotelAddressController>();
    }
    // The keyword page answers with a keyword (of the history or not) and closes.
    void answerKeyword(HotelListController *list, const QString &keyword, bool fromHistory)
    {
        // Plays the keyword page's part: it calls the callback the list has set and then pops the
        // page itself, without animation. The function returns void so that ASSERT_NE can be used,
        // but a failure there ends only this helper and not the calling test.
        KeywordHotelAddressController *keywordPage = touchField(list);
        ASSERT_NE(keywordPage, nullptr);
        (fromHistory ? keywordPage->recordBlock : keywordPage->brandAreaBlock)(keyword);
        navigation->popViewControllerAnimated(false);
    }

    // What the search page searched with besides the city and the stay.
    QString keyword, stars, price1, price2;
    // Points at the service that service() returns by reference; the fixture doesn't own it.
    FakeService *fake = nullptr;
};

TEST_F(HotelListTest, PagesOfTwentyFive)
{
    auto *list = open(page(0, 10));
    // open() handed the list a loading scope that was still up, so this also shows that the list
    // lets go of it once the first page is in.
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // The 25 comes from the reply's Record_Count, as only ten rows have been loaded here.
    EXPECT_EQ(list->title(), "北京(25家)");
    EXPECT_EQ(list->rows().count(), 10);
    const auto first = fake->last("Select_Hotel_Data");
    EXPECT_EQ(first->body.value("Version").toString(), "2.0.0");
    // Comparing whole objects also catches a parameter too many, not just a wrong value.
    EXPECT_EQ(first->params(), (QJsonObject{{"DATA", "HQ9"}, {"PageCount", "1"}, {"RecrodCount", "10"}}));

    // One pull: the reply it gets, the page number it should ask for, and the rows held
    // afterwards.
    struct Step
    {
        QJsonObject reply;
        QString asked;
        int rows;
    };
    // The rows grow 10, 20, 25. The last reply has only five of ten hotels, so the next pull asks
    // for page 3 again instead of 4, and the same five hotels coming back leave the count at 25
    // and not 30.
    const Step steps[] = {{page(10, 10), "2", 20}, {page(20, 5), "3", 25}, {page(20, 5), "3", 25}};
    for (const Step &step : steps) {
        fake->queue("HotelApp", "Select_Hotel_Data", step.reply);
        ASSERT_TRUE(pullUp(list));
        EXPECT_EQ(fake->last("Select_Hotel_Data")->params().value("PageCount").toString(), step.asked);
        EXPECT_EQ(list->rows().count(), step.rows);
    }
    // Records count from 0, so 24 is the last of the 25 and shows that the pages were joined in
    // order.
    EXPECT_EQ(list->rows().record(24)->HO_HOTEL_NAME, "酒店24");
}

TEST_F(HotelListTest, AFailedFirstPageShowsTheCityWithNoHotels)
{
    struct Case
    {
        // A case holds an action and not a reply, because a dropped connection is queued with a
        // different call from an answered one.
        std::function<void()> queue;
    };
    // An accepted reply with no hotels, a lost connection and a refusal with a message. All three
    // must leave the page in the same state.
    const Case cases[] = {
        {[&] { fake->queue("HotelApp", "Select_Hotel_Data", page(0, 0, "0")); }},
        {[&] { fake->queueDrop("HotelApp", "Select_Hotel_Data"); }},
        {[&] { fake->queue("HotelApp", "Select_Hotel_Data", ret(QJsonObject{}, "0", "过期")); }},
    };
    for (const Case &c : cases) {
        c.queue();
        // Built by hand instead of through open(), which would queue a reply of its own and use
        // another city. A new list is needed for each case, since it is the first page that fails.
        auto *list = new HotelListController;
        list->DATA = "HQ9";
        list->mainDict = {{"CITYNAME", "深圳"}, {"S_DATE", "2027-01-05"}, {"E_DATE", "2027-01-06"}};
        list->searchLoading = std::make_shared<ui::LoadingScope>();
        ASSERT_TRUE(waitForReplies("Select_Hotel_Data", [&] { show(list); }));
        EXPECT_EQ(list->title(), "深圳(0家)");
        EXPECT_TRUE(showsNoData(list));
        EXPECT_FALSE(table(list)->isVisible());
        // The scope handed over as searchLoading must come down on failure too, or the overlay
        // would stay over the page.
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    }
}

TEST_F(HotelListTest, SortCyclesAndRestartsThePaging)
{
    auto *list = open(page(0, 10));
    fake->queue("HotelApp", "Select_Hotel_Data", page(10, 10));
    // Brings the list to 20 rows with page 3 next, so that a restart by the sort can be seen in
    // both numbers.
    ASSERT_TRUE(pullUp(list));
    // The first tap asks for "2", the second for "1", the third for "2" again. The picture changes
    // along with the value that was sent.
    const std::pair<QString, QString> cycle[] = {
        {"2", "ico_data_jiage_shengxu"}, {"1", "ico_data_jiage_jiangxu"}, {"2", "ico_data_jiage_shengxu"}};
    for (const auto &[desc, image] : cycle) {
        fake->queue("HotelApp", "Select_Hotel_Where_Data", page(0, 10));
        // The inner ASSERT_TRUE leaves only the lambda. The outer one is what ends the test when
        // no reply comes.
        ASSERT_TRUE(
            waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
        const auto request = fake->last("Select_Hotel_Where_Data");
        // A sort goes out without "Version", whereas the first page and the keyword requests carry
        // "2.0.0" in the body.
        EXPECT_FALSE(request->body.contains("Version"));
        EXPECT_EQ(request->params().value("DESC").toString(), desc);
        EXPECT_EQ(request->params().value("Code").toString(), "HQ9");
        EXPECT_EQ(hotel::barImageOf(button(list, "价格排序")), image);
        // Ten and not 30: the reply to a sort replaces the rows and isn't added to them.
        EXPECT_EQ(list->rows().count(), 10);
    }
    fake->queue("HotelApp", "Select_Hotel_Data", page(10, 10));
    ASSERT_TRUE(pullUp(list));
    // Every sort counted as page 1, so the next pull is page 2 even though page 2 had already been
    // loaded before the first sort.
    EXPECT_EQ(fake->last("Select_Hotel_Data")->params().value("PageCount").toString(), "2");
}

TEST_F(HotelListTest, AFailedFurtherPageKeepsTheListAndAsksTheSamePageAgain)
{
    auto *list = open(page(0, 10));
    struct Case
    {
        std::function<void()> queue;
        QString alert;
    };
    // A refusal shows the service's own message, while a lost connection shows the app's general
    // network text.
    const Case cases[] = {
        {[&] { fake->queue("HotelApp", "Select_Hotel_Data", ret(QJsonObject{}, "0", "查询已过期")); }, "查询已过期"},
        {[&] { fake->queueDrop("HotelApp", "Select_Hotel_Data"); }, "网络异常，请稍后重试"},
    };
    for (const Case &c : cases) {
        // Clears the previous case's alert, so that the title read below belongs to this one.
        platform::Alert::dismissAll();
        c.queue();
        ASSERT_TRUE(pullUp(list));
        // Stays "2" in both cases: a page that failed isn't counted, so the next pull asks for it
        // again and no hotels are skipped.
        EXPECT_EQ(fake->last("Select_Hotel_Data")->params().value("PageCount").toString(), "2");
        EXPECT_EQ(nextAlertTitle(), c.alert);
        EXPECT_EQ(list->title(), "北京(25家)");
        EXPECT_EQ(list->rows().count(), 10);
        EXPECT_TRUE(table(list)->isVisible());
        EXPECT_FALSE(showsNoData(list));
    }
    // An accepted empty page adds nothing either.
    fake->queue("HotelApp", "Select_Hotel_Data", page(0, 0));
    ASSERT_TRUE(pullUp(list));
    // The empty page doesn't move the page number on either. The pull below still asks for "2" and
    // then brings the list from 10 to 20 rows.
    EXPECT_EQ(list->rows().count(), 10);
    fake->queue("HotelApp", "Select_Hotel_Data", page(10, 10));
    ASSERT_TRUE(pullUp(list));
    EXPECT_EQ(fake->last("Select_Hotel_Data")->params().value("PageCount").toString(), "2");
    EXPECT_EQ(list->rows().count(), 20);
}

TEST_F(HotelListTest, AFurtherPageOfTheOldListDoesNotJoinTheNewOne)
{
    auto *list = open(page(0, 10));
    // The last argument holds this reply back, so that the sort can be tapped while the page is
    // still on its way.
    fake->queue("HotelApp", "Select_Hotel_Data", page(10, 10), 300);
    table(list)->loadMoreFooter()->triggerLoadMore();
    // Two requests are the first page and this pull. Waiting for the second makes sure that it is
    // really out before the list is replaced.
    ASSERT_TRUE(waitUntil([&] { return fake->count("Select_Hotel_Data") == 2; }));
    // Numbered from 100 and only three long, so these rows can't be confused with those of the old
    // list.
    fake->queue("HotelApp", "Select_Hotel_Where_Data", page(100, 3, "3"));
    // Waits for the late page and not for the sort's reply. Checking the rows before the old page
    // has landed would prove nothing.
    ASSERT_TRUE(waitForReplies("Select_Hotel_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
    ASSERT_TRUE(waitForReplyCount("Select_Hotel_Where_Data", 1));
    // Three and not 13: the late page belongs to a list that is gone, and its ten hotels are
    // dropped.
    EXPECT_EQ(list->rows().count(), 3);
    EXPECT_EQ(list->title(), "北京(3家)");
}

TEST_F(HotelListTest, FilterPageRoundTrip)
{
    keyword = "建国";
    auto *list = open(page(0, 10));
    auto *filter = openFilter(list);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->title(), "筛选");
    // The search keyword is handed in as both names, with no numbers.
    EXPECT_EQ(filter->selectTradingArea, "建国");
    EXPECT_EQ(filter->selectregion, "建国");
    // Both lists have to be in before rows are tapped, because row 1 of each group comes from
    // these replies.
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Districts", 1));
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Landmark", 1));
    EXPECT_EQ(fake->last("Get_Sys_Hotel_Landmark")->params(), (QJsonObject{{"CODE", "HQ9"}}));
    ScreenRightTableView *right = filter->rightTableView;
    // The keyword arrives only as a name. With no number to go with it, neither the first row nor
    // 国贸 may show as chosen.
    EXPECT_FALSE(right->choice.isChosen(hotel::ScreenChoice::TradingArea, 0));
    EXPECT_FALSE(right->choice.isChosen(hotel::ScreenChoice::TradingArea, 1));
    // Row 0 is the "any" row, so row 1 is the first entry of the reply: L1 here and D1 under 行政区
    // below.
    ASSERT_TRUE(tapRow(right, {0, 1}));
    ASSERT_TRUE(tapNamed(filter->view(), "行政区"));
    ASSERT_TRUE(tapRow(right, {0, 1}));
    ASSERT_TRUE(tapNamed(filter->view(), "服务"));
    // Row 11 is tapped before row 1 on purpose. The services must go out in the order of the taps,
    // "11,1", not sorted.
    ASSERT_TRUE(tapRow(right, {0, 11}));
    ASSERT_TRUE(tapRow(right, {0, 1}));
    fake->queue("HotelApp", "Select_Hotel_Where_Data", page(0, 4, "4"));
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(filter->view(), "确定")); }));
    const QJsonObject params = fake->last("Select_Hotel_Where_Data")->params();
    // Trading area and district share one parameter, joined by a comma with the trading area
    // first.
    EXPECT_EQ(params.value("XZQ").toString(), "L1,D1");
    EXPECT_EQ(params.value("Service").toString(), "11,1");
    EXPECT_EQ(params.value("Hotel_Name").toString(), "");
    EXPECT_TRUE(button(list, "筛选")->isSelected());
    EXPECT_EQ(list->title(), "北京(4家)");
    // The filter page has to close by itself after 确定, leaving the same list on top.
    EXPECT_EQ(waitForTop<HotelListController>(), list);

    // Opened again, the page shows the choice the list keeps.
    ASSERT_TRUE(tapNamed(list->view(), "筛选"));
    filter = waitForTop<ScreenController>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->selectTradingArea, "国贸");
    // This time the number comes along with the name, unlike on the first opening, when only the
    // searched keyword was handed over.
    EXPECT_EQ(filter->tradID, "L1");
    EXPECT_EQ(filter->selectService, (QStringList{"健身房", "免费wifi"}));
}

// The four groups switch what the right-hand list shows: a reader hears them
// as page tabs, the group shown selected as taps change it.
TEST_F(HotelListTest, TheFilterGroupsReadAsPageTabsTheShownOneSelected)
{
    auto *filter = openFilter(open(page(0, 10)));
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Landmark", 1));
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Districts", 1));
    // The network is left to settle first, so that the page is audited with its lists filled and
    // not halfway through loading.
    ASSERT_TRUE(waitForIdleNetwork());
    const QStringList groups{"商圈", "行政区", "品牌", "服务"};
    // Evaluated anew at each call. The result lists the selected tabs among the groups, so
    // comparing it with a single name also proves that the other three aren't selected.
    const auto shown = [&] { return selectedPageTabs(filter->view(), groups); };
    EXPECT_EQ(shown(), QStringList{"商圈"});
    EXPECT_EQ(accessibilityProblems(filter->view()), QStringList());
    ASSERT_TRUE(tapNamed(filter->view(), "品牌"));
    EXPECT_EQ(shown(), QStringList{"品牌"});
    // Chooses a brand so that the audit below also covers a list with a chosen row.
    ASSERT_TRUE(tapRow(filter->rightTableView, {0, 1}));
    EXPECT_EQ(accessibilityProblems(filter->view()), QStringList());
    ASSERT_TRUE(tapNamed(filter->view(), "行政区"));
    EXPECT_EQ(shown(), QStringList{"行政区"});
    EXPECT_EQ(accessibilityProblems(filter->view()), QStringList());
}

TEST_F(HotelListTest, AFailedFilterListKeepsOnlyItsAnyRowAndSaysNothing)
{
    // The "0" refuses only the trading areas; the districts are still answered.
    auto *filter = openFilter(open(page(0, 10)), "0");
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Landmark", 1));
    ASSERT_TRUE(waitForReplyCount("Get_Sys_Hotel_Districts", 1));
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // One row is the "any" row alone. 行政区 below has two, "any" and 东城区, so one list failing
    // doesn't cost the other its rows.
    EXPECT_EQ(filter->rightTableView->numberOfRowsInSection(0), 1);
    ASSERT_TRUE(tapNamed(filter->view(), "行政区"));
    EXPECT_EQ(filter->rightTableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(alertText(), "");
}

TEST_F(HotelListTest, PriceAndStarSheet)
{
    auto *list = open(page(0, 10));
    PriceStarBackFooterView *sheet = openSheet(list);
    ASSERT_NE(sheet, nullptr);
    tap(sheet->starButtons.at(3));
    ASSERT_TRUE(determine(sheet, page(0, 5, "5")));
    // The button at index 3 goes out as "3", so the position in starButtons is also the code here.
    EXPECT_EQ(fake->last("Select_Hotel_Where_Data")->params().value("XJ").toString(), "3");
    EXPECT_TRUE(button(list, "价格/星级")->isSelected());
    ASSERT_TRUE(tapNamed(list->view(), "价格/星级"));
    // Uses the pointer from the first opening, since opening the sheet again brings back the same
    // object.
    tap(sheet->reset);
    ASSERT_TRUE(determine(sheet, page(0, 10)));
    const QJsonObject params = fake->last("Select_Hotel_Where_Data")->params();
    // After a reset the three parameters are empty text, and the bar button loses its selected
    // state.
    EXPECT_EQ(params.value("XJ").toString(), "");
    EXPECT_EQ(params.value("Price1").toString(), "");
    EXPECT_EQ(params.value("Price2").toString(), "");
    EXPECT_FALSE(button(list, "价格/星级")->isSelected());
}

// The stars, prices and keyword searched with go with every later request
// of the list, and the sheet opens on them.
TEST_F(HotelListTest, WhatWasSearchedGoesWithEveryLaterRequest)
{
    keyword = "国贸CBD";
    stars = "3,4";
    price1 = "300";
    price2 = "1200";
    auto *list = open(page(0, 9, "9"));
    // Selected from the start, before the sheet was ever opened, because the list came in already
    // narrowed by stars and prices.
    EXPECT_TRUE(button(list, "价格/星级")->isSelected());
    const auto expectPriceStar = [&](const QJsonObject &params) {
        EXPECT_EQ(params.value("XJ").toString(), "3,4");
        EXPECT_EQ(params.value("Price1").toString(), "300");
        EXPECT_EQ(params.value("Price2").toString(), "1200");
    };

    fake->queue("HotelApp", "Select_Hotel_Where_Data", page(0, 9, "9"));
    ASSERT_TRUE(waitForReplies("Select_Hotel_Where_Data", [&] { ASSERT_TRUE(tapNamed(list->view(), "价格排序")); }));
    expectPriceStar(fake->last("Select_Hotel_Where_Data")->params());
    EXPECT_EQ(fake->last("Select_Hotel_Where_Data")->params().value("DESC").toString(), "2");

    ASSERT_TRUE(tapNamed(list->view(), "入住日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    fake->queue("HotelApp", "Select_Hotel_InAndOutAndKey_Data", page(0, 3, "3"));
    ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] {
        // Calls the delegate as the calendar would on confirming, with local midnights in seconds.
        // The list has to turn them back into local dates; read as UTC east of Greenwich, the 8th
        // would become the 7th.
        calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 1, 8).startOfDay().toSecsSinceEpoch(),
                                                                  QDate(2027, 1, 10).startOfDay().toSecsSinceEpoch());
    }));
    // The reply can be in before the calendar has gone, so the return to the list is waited for
    // separately.
    ASSERT_TRUE(waitUntil([&] { return topPage() == list; }));
    // A new stay is asked for with the keyword and the paging keys, and its parameters hold no
    // stars or prices. Those go with "Select_Hotel_Where_Data", which is checked again after the
    // sheet below.
    EXPECT_EQ(fake->last("Select_Hotel_InAndOutAndKey_Data")->params(),
              (QJsonObject{{"CODE", "HQ9"},
                           {"IN_DAY", "2027-01-08"},
                           {"OUT_DAY", "2027-01-10"},
                           {"Key_Content", "国贸CBD"},
                           {"PageCount", "1"},
                           {"RecrodCount", "10"}}));

    PriceStarBackFooterView *shown = openSheet(list);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->price->text(), "¥ 300 - ¥ 1200");
    // The slider's own scale isn't the price divided by 300: ¥ 300 stands at 1, but ¥ 1200 stands
    // at 4.3 and not at 4.
    EXPECT_DOUBLE_EQ(shown->rangeSlider->leftValue(), 1);
    EXPECT_DOUBLE_EQ(shown->rangeSlider->rightValue(), 4.3);
    QStringList checked;
    // Reads the checked state through accessibility, so this proves both the choice and that a
    // reader is told of it. The codes "3,4" check the four-star and five-star buttons, so a code
    // isn't the number of stars.
    for (ui::Button *star : shown->starButtons)
        if (QAccessible::queryAccessibleInterface(star)->state().checked)
            checked << star->currentTitle();
    EXPECT_EQ(checked, (QStringList{"四星级/高档", "五星级/豪华"}));
    ASSERT_TRUE(determine(shown, page(0, 9, "9")));
    expectPriceStar(fake->last("Select_Hotel_Where_Data")->params());
    EXPECT_EQ(fake->last("Select_Hotel_Where_Data")->params().value("DESC").toString(), "2"); // the sort stays
    EXPECT_TRUE(button(list, "价格/星级")->isSelected());
}

// A bar button draws its active picture while the list is narrowed by it, and its own again after.
TEST_F(HotelListTest, ANarrowingBarButtonDrawsItsActivePicture)
{
    auto *list = open(page(0, 10));
    ui::Button *priceStar = button(list, "价格/星级");
    ASSERT_NE(priceStar, nullptr);
    // Asks the button for its picture at each call, so the same lambda serves before, during and
    // after the narrowing.
    const auto drawn = [&] { return platform::Images::nameOf(priceStar->currentImage()); };
    EXPECT_EQ(drawn(), "ico_data_xingji");
    PriceStarBackFooterView *sheet = openSheet(list);
    ASSERT_NE(sheet, nullptr);
    tap(sheet->starButtons.at(3));
    ASSERT_TRUE(determine(sheet, page(0, 5, "5")));
    EXPECT_EQ(drawn(), "ico_data_xingji_active");
    ASSERT_TRUE(tapNamed(list->view(), "价格/星级"));
    tap(sheet->reset);
    ASSERT_TRUE(determine(sheet, page(0, 10)));
    EXPECT_EQ(drawn(), "ico_data_xingji");
}

TEST_F(HotelListTest, KeywordsFromHistoryShowAsTextOthersAsThePlaceholder)
{
    keyword = "王府井";
    auto *list = open(page(0, 10));
    EXPECT_EQ(field(list)->textField()->placeholderText(), "王府井");
    struct Case
    {
        bool fromHistory;
        QString keyword;
        QString text;
    };
    // The history keyword comes first so that the field holds text when 如家 arrives: the empty text
    // expected then shows that the old one is cleared. The placeholder takes the keyword in all
    // three cases.
    const Case cases[] = {{true, "国贸", "国贸"}, {false, "如家", ""}, {false, "东城区", ""}};
    for (const Case &c : cases) {
        fake->queue("HotelApp", "Select_Hotel_InAndOutAndKey_Data", page(0, 2, "2"));
        ASSERT_TRUE(
            waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] { answerKeyword(list, c.keyword, c.fromHistory); }));
        const auto request = fake->last("Select_Hotel_InAndOutAndKey_Data");
        EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
        // No paging keys here, as the stay is still the one searched with. Once a new stay has
        // been chosen, a keyword request carries them too, as the test of a new stay shows.
        EXPECT_EQ(
            request->params(),
            (QJsonObject{
                {"CODE", "HQ9"}, {"IN_DAY", "2027-01-05"}, {"OUT_DAY", "2027-01-06"}, {"Key_Content", c.keyword}}));
        EXPECT_EQ(field(list)->text(), c.text);
        EXPECT_EQ(field(list)->textField()->placeholderText(), c.keyword);
    }
}

// Each stay button is heard by what it is, then by the day it shows, before
// and after a new stay is chosen.
TEST_F(HotelListTest, StayButtonsAreHeardByTheirCaptionThenTheShownDay)
{
    auto *list = open(page(0, 10));
    // The caption is the name that a reader hears and stays the same. The day is the description,
    // the month and day of the date: 2027-01-05 is heard as 住 01-05.
    const struct
    {
        const char *caption;
        const char *before;
        const char *after;
    } cases[] = {{"入住日期", "住 01-05", "住 01-08"}, {"离店日期", "离 01-06", "离 01-10"}};
    const auto heard = [&](const char *caption) {
        // Finding the button by its caption is itself the check that the caption is its name, both
        // before and after the change.
        QWidget *button = widgetReadAs(list->view(), caption);
        EXPECT_TRUE(qobject_cast<QAbstractButton *>(button)) << caption;
        return accessibleText(button, QAccessible::Description);
    };
    for (const auto &c : cases)
        EXPECT_EQ(heard(c.caption), c.before) << c.caption;
    // Opened from the check-out button this time. The calendar answers with both days, so both
    // descriptions must change.
    ASSERT_TRUE(tapNamed(list->view(), "离店日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    fake->queue("HotelApp", "Select_Hotel_InAndOutAndKey_Data", page(0, 10));
    ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] {
        calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 1, 8).startOfDay().toSecsSinceEpoch(),
                                                                  QDate(2027, 1, 10).startOfDay().toSecsSinceEpoch());
    }));
    ASSERT_TRUE(waitUntil([&] { return topPage() == list; }));
    for (const auto &c : cases)
        EXPECT_EQ(heard(c.caption), c.after) << c.caption;
}

TEST_F(HotelListTest, TouchingTheFieldOpensTheKeywordPageOnTheCity)
{
    auto *list = open(page(0, 10));
    auto *keywordPage = touchField(list);
    ASSERT_NE(keywordPage, nullptr);
    // Compares shared pointers, so the keyword page has to hold the very same city object and not
    // an equal copy.
    EXPECT_EQ(keywordPage->topDict, list->cyDict);
}

TEST_F(HotelListTest, ANewStayChangesTheRequestButtonsAndDetailDates)
{
    auto *list = open(page(0, 10));
    ASSERT_TRUE(tapNamed(list->view(), "入住日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->limitMonth, 180);
    // The calendar starts without a day chosen, although the list already has a stay.
    EXPECT_EQ(calendar->startDate, 0);
    fake->queue("HotelApp", "Select_Hotel_InAndOutAndKey_Data", page(0, 10));
    ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] {
        calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 1, 8).startOfDay().toSecsSinceEpoch(),
                                                                  QDate(2027, 1, 10).startOfDay().toSecsSinceEpoch());
    }));
    EXPECT_TRUE(waitUntil([&] { return topPage() == list; }));
    EXPECT_EQ(fake->last("Select_Hotel_InAndOutAndKey_Data")->params(),
              (QJsonObject{{"CODE", "HQ9"},
                           {"IN_DAY", "2027-01-08"},
                           {"OUT_DAY", "2027-01-10"},
                           {"Key_Content", ""},
                           {"PageCount", "1"},
                           {"RecrodCount", "10"}}));
    EXPECT_EQ(accessibleText(widgetReadAs(list->view(), "入住日期"), QAccessible::Description), "住 01-08");
    EXPECT_EQ(accessibleText(widgetReadAs(list->view(), "离店日期"), QAccessible::Description), "离 01-10");
    // The search dictionary keeps the old day after the change. Code that needs the current stay
    // can't read it from there; the keyword request and the detail page below both get the new
    // dates.
    EXPECT_EQ(list->mainDict.value("S_DATE").toString(), "2027-01-05");
    // A keyword after the stay carries the stay and the paging keys.
    fake->queue("HotelApp", "Select_Hotel_InAndOutAndKey_Data", page(0, 10));
    ASSERT_TRUE(waitForReplies("Select_Hotel_InAndOutAndKey_Data", [&] { answerKeyword(list, "国贸", true); }));
    EXPECT_EQ(fake->last("Select_Hotel_InAndOutAndKey_Data")->params(),
              (QJsonObject{{"CODE", "HQ9"},
                           {"IN_DAY", "2027-01-08"},
                           {"OUT_DAY", "2027-01-10"},
                           {"Key_Content", "国贸"},
                           {"PageCount", "1"},
                           {"RecrodCount", "10"}}));

    ui::HotelDetailInput opened;
    // Replaces the route to the detail page, so the test can keep the input in a local and push an
    // empty page instead of the real one.
    ui::AppRoutes::shared().makeHotelDetail = [&](const ui::HotelDetailInput &input) {
        opened = input;
        return new platform::ViewController;
    };
    fake->queue("HotelApp", "Select_Hotel", ret(QJsonObject{{"DATA", "1"}}));
    // Row 1 is 酒店1, and an odd number has type "2", hence G1 and "2" in the request. "DATA" "1" in
    // the reply is what lets the detail page open.
    ASSERT_TRUE(waitForReplies("Select_Hotel", [&] { ASSERT_TRUE(tapRow(table(list), {0, 1})); }));
    EXPECT_EQ(fake->last("Select_Hotel")->params(), (QJsonObject{{"CODE", "HQ9"}, {"GUID", "G1"}, {"TYPE", "2"}}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != list; }));
    // The row's text values "2" and "3" reach the detail page as numbers, and the dates are those
    // of the newly chosen stay.
    EXPECT_EQ(opened.type, 2);
    EXPECT_EQ(opened.NAME, "酒店1");
    EXPECT_EQ(opened.startDate, "2027-01-08");
    EXPECT_EQ(opened.endDate, "2027-01-10");
    EXPECT_EQ(opened.HO_XGREAD, 3);
}

TEST_F(HotelListTest, OpeningAHotel)
{
    auto *list = open(page(0, 10));
    int made = 0;
    ui::AppRoutes::shared().makeHotelDetail = [&](const ui::HotelDetailInput &) {
        ++made;
        return new platform::ViewController;
    };
    // "DATA" 0 keeps the list; a failure keeps it too and says why.
    struct Case
    {
        QJsonObject reply;
        QString alert;
    };
    const Case cases[] = {
        {ret(QJsonObject{{"DATA", "0"}}), ""},
        {ret(QJsonObject{}, "0", "酒店已满"), "酒店已满"},
    };
    for (const Case &c : cases) {
        platform::Alert::dismissAll();
        fake->queue("HotelApp", "Select_Hotel", c.reply);
        ASSERT_TRUE(waitForReplies("Select_Hotel", [&] { ASSERT_TRUE(tapRow(table(list), {0, 0})); }));
        EXPECT_EQ(topPage(), list);
        // Takes the part before the first '|', the alert's title. With no alert the text is empty,
        // and so is the section.
        EXPECT_EQ(alertText().section('|', 0, 0), c.alert);
        EXPECT_EQ(list->rows().count(), 10);
        EXPECT_EQ(list->title(), "北京(25家)");
        EXPECT_TRUE(table(list)->isVisible());
    }
    EXPECT_EQ(made, 0);

    // Taps while a hotel is being selected send nothing more.
    fake->queue("HotelApp", "Select_Hotel", ret(QJsonObject{{"DATA", "1"}}), 200);
    // The reply is held back, so the second and third taps fall while the first selection is still
    // pending.
    ASSERT_TRUE(tapRow(table(list), {0, 3}));
    ASSERT_TRUE(tapRow(table(list), {0, 4}));
    ASSERT_TRUE(tapRow(table(list), {0, 5}));
    // Counts from the start of the test: two selections in the cases above and one for these three
    // taps.
    ASSERT_TRUE(waitForReplyCount("Select_Hotel", 3));
    // Gives an unwanted extra request time to show up before the count is checked.
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(fake->count("Select_Hotel"), 3);
    EXPECT_EQ(made, 1);
}

// The overlay is up while a request that shows it is pending, and a reply
// never takes down an overlay held for something else.
TEST_F(HotelListTest, TheOverlayIsHeldByWhatIsPending)
{
    auto *list = open(page(0, 10));
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
    // Held back so that the overlay can be looked at while the request is still pending.
    fake->queue("HotelApp", "Select_Hotel_Where_Data", page(0, 10), 200);
    ASSERT_TRUE(tapNamed(list->view(), "价格排序"));
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    ASSERT_TRUE(waitForReplyCount("Select_Hotel_Where_Data", 1));
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());

    ui::AppRoutes::shared().makeHotelDetail = [](const ui::HotelDetailInput &) { return nullptr; };
    // Stands for another part of the app that holds the overlay. It is up from here until end(),
    // across both requests below.
    ui::LoadingScope elsewhere;
    for (const char *funName : {"Select_Hotel_Data", "Select_Hotel"}) {
        SCOPED_TRACE(funName);
        fake->queue("HotelApp", funName,
                    funName == QStringLiteral("Select_Hotel") ? ret(QJsonObject{{"DATA", "1"}}) : page(10, 10));
        ASSERT_TRUE(waitForReplies(funName, [&] {
            if (funName == QStringLiteral("Select_Hotel"))
                ASSERT_TRUE(tapRow(table(list), {0, 0}));
            else
                table(list)->loadMoreFooter()->triggerLoadMore();
        }));
        EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    }
    elsewhere.end();
    // With the outside scope ended nothing is left, so neither request forgot to release an
    // overlay of its own.
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(HotelListTest, RowsShowTheirOwnHotel)
{
    auto *list = open(page(0, 10));
    // Row 1 is odd and so of type "2", which puts (自签) before the name and draws it in red. Row 0,
    // of type "1", is black.
    auto *cell = qobject_cast<HotelListControllerCell *>(table(list)->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->hotelName->text(), "(自签)酒店1");
    EXPECT_EQ(cell->hotelName->styleSheet(), "color:#ff0000;");
    // The fee is sent as "474.5" and the fraction isn't shown.
    EXPECT_EQ(cell->price->accessibleName(), "¥474起");
    EXPECT_EQ(cell->hp->text(), "推荐");
    auto *plain = qobject_cast<HotelListControllerCell *>(table(list)->cellForRowAtIndexPath({0, 0}));
    EXPECT_EQ(plain->hotelName->styleSheet(), "color:#000000;");
    // A reader hears each row's own stars where they are drawn, and none where none are.
    for (int row = 0; row < 2; ++row) {
        auto *shown = qobject_cast<HotelListControllerCell *>(table(list)->cellForRowAtIndexPath({0, row}));
        const hotel::HotelRowTexts texts = hotel::HotelListRows::textsOf(shown->model);
        EXPECT_EQ(accessibleText(shown, QAccessible::Name), hotel::HotelListRows::spokenOf(texts));
        // Checked against the star count, because the line above takes its expected text from the
        // same code that the row may use.
        EXPECT_EQ(accessibleText(shown, QAccessible::Name).contains("星级"), texts.stars > 0) << row;
    }
}

// What a reader hears walking the page, in order: names of what shows.
void heardUnder(QAccessibleInterface *node, QStringList &heard)
{
    // Goes depth first and adds a parent's name before those of its children. The starting node
    // itself isn't added, and names are appended to whatever the list already holds.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // An invisible node is left out with everything beneath it, since the walk doesn't go into
        // it.
        if (!child || child->state().invisible)
            continue;
        // A node without a name adds nothing, but its children are still visited.
        if (const QString name = child->text(QAccessible::Name); !name.isEmpty())
            heard << name;
        heardUnder(child, heard);
    }
}

// The page reads top to bottom as drawn: the dates and search above the
// list, the list, the bar under it.
TEST_F(HotelListTest, ThePageReadsTopToBottom)
{
    auto *list = open(page(0, 10));
    QStringList heard;
    heardUnder(QAccessible::queryAccessibleInterface(list->view()), heard);
    // Matches whole names and gives -1 when there is no such name.
    const auto at = [&](const QString &name) { return heard.indexOf(name); };
    // With a pattern, too, the whole entry has to match, so the trailing .* is needed to take in
    // the rest of the row's text.
    const qsizetype firstRow = heard.indexOf(QRegularExpression("酒店0, 三星级.*"));
    // Without these two checks a missing name, at -1, would count as standing before everything
    // else. A missing 筛选 needs none, since the last comparison then fails by itself.
    ASSERT_GE(at("选择日期"), 0) << heard.join(" | ").toStdString();
    ASSERT_GE(firstRow, 0) << heard.join(" | ").toStdString();
    EXPECT_LT(at("选择日期"), firstRow);
    EXPECT_LT(firstRow, at("筛选"));
}

TEST_F(HotelListTest, APictureGoesOnlyToTheRowOfItsHotel)
{
    fake->serveFile("/Images/Img/Hotel/a.png", pngBytes(Qt::red), "image/png");

    HotelListControllerCell cell;
    HotelListModel withPicture;
    withPicture.HO_HOTEL_NAME = "A";
    withPicture.HO_IMG_URL = "/Images/Img/Hotel/a.png";
    HotelListModel without;
    without.HO_HOTEL_NAME = "B";
    // The row is used for another hotel before the first one's picture comes.
    cell.setModel(withPicture);
    cell.prepareForReuse();
    cell.setModel(without);
    ASSERT_TRUE(waitForIdleNetwork());
    // The picture was still fetched once. It just isn't put into a cell that shows another hotel
    // by now.
    EXPECT_EQ(fake->fileRequests("/Images/Img/Hotel/a.png"), 1);
    EXPECT_TRUE(cell.hotelImg->image().isNull());
    // Once in memory, a picture shows at once, with no request.
    cell.setModel(withPicture);
    // Checked before anything waits, so the picture has to be set within setModel() itself. A
    // picture loaded later would fail here.
    EXPECT_FALSE(cell.hotelImg->image().isNull());
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(fake->fileRequests("/Images/Img/Hotel/a.png"), 1);
}

// A reply's picture address is fetched only when the app would open it as a web page.
TEST_F(HotelListTest, APictureOnThisMachineNamedByTheReplyIsNeitherShownNorCached)
{
    QTemporaryDir folder;
    const QUrl png = pngFile(folder.path(), Qt::red);
    // Makes sure that the picture file was really written; otherwise an empty cell would prove
    // nothing.
    ASSERT_FALSE(png.isEmpty());
    QJsonArray rows = hotels(0, 1);
    // The array hands out a copy, so the changed row has to be put back with replace().
    QJsonObject row = rows.first().toObject();
    row.insert("HO_IMG_URL", png.toString());
    rows.replace(0, row);

    auto *list = open(ret(QJsonObject{{"Record_Count", "1"}, {"Sys_Hotel_Order", rows}}));
    auto *cell = qobject_cast<HotelListControllerCell *>(table(list)->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_TRUE(cell->hotelImg->image().isNull());
    // Asks about visibility relative to the cell, so the answer doesn't depend on whether the
    // surrounding page is on screen.
    EXPECT_TRUE(cell->findChild<QWidget *>("backImg")->isVisibleTo(cell));
    EXPECT_EQ(imageCacheFiles(), QStringList());
}

// While the price and star sheet is up, a reader hears the sheet and what
// the cover above the list leaves: no hotel row, no bar button under it;
// all of it again once the sheet goes.
TEST_F(HotelListTest, AReaderHearsTheOpenSheetAndNotTheListUnderIt)
{
    auto *list = open(page(0, 10));
    // Counts the names that contain the text. "酒店" therefore matches every hotel row in view, and
    // 价格/星级 isn't matched by the sheet's shorter caption 价格.
    const auto heard = [&](const QString &part) { return accessibleNames(list->view()).filter(part).size(); };
    // Both names must be heard before the sheet opens, or the zeros below would pass without the
    // sheet hiding anything.
    ASSERT_GT(heard("酒店"), 0);
    ASSERT_EQ(heard("价格/星级"), 1);

    PriceStarBackFooterView *sheet = openSheet(list);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(accessibilityProblems(list->view()), QStringList());
    EXPECT_EQ(heard("酒店"), 0);
    EXPECT_EQ(heard("价格/星级"), 0);
    for (const char *name : {"确定", "重置", "取消", "星级(可多选)", "五星级/豪华"})
        EXPECT_EQ(heard(name), 1) << name;

    ASSERT_TRUE(tapNamed(sheet, "取消"));
    // The sheet takes time to leave, and the list is to be heard again only once it has gone.
    ASSERT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));
    EXPECT_GT(heard("酒店"), 0);
    EXPECT_EQ(heard("价格/星级"), 1);
}

// The price range is read by its caption with its bounds as the sheet
// draws them, and a reader moves each bound as a finger does: it snaps to
// a stop, and the list is narrowed by it. A reader on the desktop's bus
// gets a value as a bare number (a bound's place on the slider) and steps
// by setting it one step on, so each bound tells its price as its
// description, and a step goes to the next stop.
TEST_F(HotelListTest, ThePriceRangeIsReadByItsBoundsAndMovedByAReader)
{
    auto *list = open(page(0, 10));
    PriceStarBackFooterView *sheet = openSheet(list);
    ASSERT_NE(sheet, nullptr);
    QAccessibleInterface *range = QAccessible::queryAccessibleInterface(shownReadAs<WLRangeSlider>(sheet, "价格"));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->role(), QAccessible::Slider);
    // An untouched slider spans everything: the upper end reads 不限 and not a price.
    EXPECT_EQ(range->text(QAccessible::Value), "¥ 0 - 不限");
    ASSERT_EQ(range->childCount(), 2);
    QAccessibleInterface *lowest = range->child(0);
    QAccessibleInterface *highest = range->child(1);
    EXPECT_EQ(lowest->text(QAccessible::Name), "最低价");
    EXPECT_EQ(highest->text(QAccessible::Name), "最高价");
    // Child and parent have to agree in both directions, as a reader also walks up from a bound to
    // its slider.
    EXPECT_EQ(range->indexOfChild(highest), 1);
    EXPECT_EQ(highest->parent(), range);
    ASSERT_NE(highest->valueInterface(), nullptr);
    ASSERT_NE(lowest->actionInterface(), nullptr);

    // One move, then the text expected for each bound and for the whole range.
    struct Step
    {
        std::function<void()> move;
        QString lowest, highest, line;
    };
    // As the bus steps a value: the minimum step size on from where it stands.
    const auto busStep = [](QAccessibleInterface *bound, int direction) {
        QAccessibleValueInterface *value = bound->valueInterface();
        // Works from the current position, so a step that is smaller than the gap between two
        // stops must still end on the next stop and not snap back.
        value->setCurrentValue(value->currentValue().toDouble() + direction * value->minimumStepSize().toDouble());
    };
    // Each move starts where the one before ended. Setting 4.0 snaps to the stop at 4.3, ¥ 1200.
    // The upper bound then goes to ¥ 900, back to ¥ 1200 and on to 不限, and two steps down bring it
    // to ¥ 900 again.
    const Step steps[] = {
        {[&] { highest->valueInterface()->setCurrentValue(4.0); }, "¥ 0", "¥ 1200", "¥ 0 - ¥ 1200"},
        {[&] { lowest->actionInterface()->doAction(QAccessibleActionInterface::increaseAction()); }, "¥ 300", "¥ 1200",
         "¥ 300 - ¥ 1200"},
        // Onto the other bound's stop: both go back, as a finger's would.
        {[&] { lowest->valueInterface()->setCurrentValue(4.3); }, "¥ 300", "¥ 1200", "¥ 300 - ¥ 1200"},
        {[&] { highest->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction()); }, "¥ 300", "¥ 900",
         "¥ 300 - ¥ 900"},
        {[&] { busStep(highest, +1); }, "¥ 300", "¥ 1200", "¥ 300 - ¥ 1200"},
        {[&] { busStep(highest, +1); }, "¥ 300", "不限", "¥ 300 - 不限"},
        {[&] { busStep(lowest, +1); }, "¥ 600", "不限", "¥ 600 - 不限"},
        {[&] { busStep(lowest, -1); }, "¥ 300", "不限", "¥ 300 - 不限"},
        {[&] { busStep(highest, -1); }, "¥ 300", "¥ 1200", "¥ 300 - ¥ 1200"},
        {[&] { busStep(highest, -1); }, "¥ 300", "¥ 900", "¥ 300 - ¥ 900"},
    };
    for (const Step &step : steps) {
        step.move();
        EXPECT_EQ(lowest->text(QAccessible::Value), step.lowest);
        EXPECT_EQ(highest->text(QAccessible::Value), step.highest);
        // The description repeats the price because the bare value would only tell the place on
        // the slider, such as 4.3 for ¥ 1200.
        EXPECT_EQ(lowest->text(QAccessible::Description), step.lowest);
        EXPECT_EQ(highest->text(QAccessible::Description), step.highest);
        EXPECT_EQ(range->text(QAccessible::Value), step.line);
        EXPECT_EQ(range->text(QAccessible::Description), step.line);
        EXPECT_EQ(sheet->price->text(), step.line);
    }
    ASSERT_TRUE(determine(sheet, page(0, 5, "5")));
    const QJsonObject params = fake->last("Select_Hotel_Where_Data")->params();
    // The range left by the last move, ¥ 300 - ¥ 900, goes out as plain numbers without the
    // currency sign.
    EXPECT_EQ(params.value("Price1").toString(), "300");
    EXPECT_EQ(params.value("Price2").toString(), "900");
}

} // namespace
