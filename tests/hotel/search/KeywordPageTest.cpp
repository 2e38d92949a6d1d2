/*
 * Drives the hotel keyword page on screen against a fake service and checks its lists, stored
 * history, live search, swipes and what a screen reader hears. The fixture sets default replies,
 * pushes the page over a plain root and collects in one list what the page's callbacks report, so
 * a test can compare choices as plain text. Replies are set before the page opens, because opening
 * it sends the requests for trading areas, brands and districts. History lives in the preferences,
 * so pages opened one after another in a test build on each other. A separate test drags the
 * thumbs of the range slider without any page.
 */
#include "hotel/search/AdministrativeRegionCollectionViewCell.h"
#include "hotel/search/BrandTableView.h"
#include "hotel/search/KeywordHotelAddressController.h"
#include "hotel/search/RecordTableView.h"
#include "hotel/search/SearchBarTableView.h"
#include "hotel/search/WLRangeSlider.h"

#include "support/AccessibilityAudit.h"
#include "support/PageTabs.h"
#include "support/ScreenTest.h"

#include "platform/Preferences.h"
#include "platform/SearchBar.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QAccessible>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
using namespace testing_support;

namespace {

class KeywordPageTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        fake = &service();
        // One default answers both landmark requests of a page, so trading areas and brands list
        // the same names. The nothing between the two commas counts as a piece, which makes four
        // rows.
        fake->setDefault("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data", ret(QJsonObject{{"DATA", "国贸,王府井,,西单"}}));
        // Nine is one more than the folded grid shows, so the folding has something to hide.
        serveDistricts(9);
    }

    // Replaces the default reply with districts named 区1 up to 区count. Call it before open(),
    // since the page asks for its districts while opening.
    void serveDistricts(int count)
    {
        QJsonArray districts;
        for (int i = 1; i <= count; ++i)
            districts.append(QJsonObject{{"HT_NO", QString::number(i)}, {"HT_NAME", QStringLiteral("区%1").arg(i)}});
        fake->setDefault("HotelApp", "Get_Districts_Data", ret(QJsonObject{{"Sys_Hotel_Districts", districts}}));
    }

    // Opens the page as a caller would and returns once its lists have been answered. The
    // dictionary and callbacks are in place before the push because the requests take their city
    // from the dictionary.
    KeywordHotelAddressController *open(const QJsonObject &topDict)
    {
        auto *page = new KeywordHotelAddressController;
        page->topDict = std::make_shared<QJsonObject>(topDict);
        // The prefix tells which callback fired. Trading areas, districts and live results all
        // come through the region callback, so a tap on 王府井 gives "region:王府井".
        page->recordBlock = [this](const QString &text) { chosen << "record:" + text; };
        page->administrativeRegionBlock = [this, page](const QString &text) {
            chosen << "region:" + text;
            page->topDict->insert("GJZ_TXT", text); // as the search page does
        };
        page->brandAreaBlock = [this, page](const QString &text) {
            chosen << "brand:" + text;
            page->topDict->insert("GJZ_TXT", text);
        };
        auto *root = new platform::ViewController;
        show(root);
        navigation->pushViewController(page, false);
        // The reply count runs over the whole test, so the second page waits for the second
        // district reply and not for the one already received.
        EXPECT_TRUE(waitForReplyCount("Get_Districts_Data", ++opened));
        // The landmark replies may come after the district reply, so the page is handed over only
        // when nothing is outstanding.
        EXPECT_TRUE(waitForIdleNetwork());
        return page;
    }
    // The keywords under a preferences key in stored order, oldest first. The page shows them the
    // other way round.
    static QStringList stored(const QString &key)
    {
        QStringList out;
        for (const QVariant &entry : platform::Preferences::standard().arrayForKey(key))
            out << entry.toMap().value("GJZ_TXT").toString();
        return out;
    }

    // A list of the page, as shown.
    static platform::TableView *table(KeywordHotelAddressController *page, const QString &name)
    {
        // Looks the list up by object name, so a list on a page that is not in view is found too.
        // A name that matches nothing gives null.
        return page->view()->findChild<platform::TableView *>(name);
    }

    FakeService *fake = nullptr;
    QStringList chosen;
    // Counts calls of open(), not district requests. A test that makes the page ask again some
    // other way must not rely on open() waiting properly afterwards.
    int opened = 0;
};

TEST_F(KeywordPageTest, ListsOfTheCity)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    QStringList tabs;
    for (ui::Button *tab : page->tabs)
        tabs << tab->currentTitle();
    EXPECT_EQ(tabs, (QStringList{"热门商圈", "热门品牌", "行政区"}));
    EXPECT_TRUE(page->tabs.first()->isSelected());
    struct Case
    {
        QString fag;
    };
    const auto requests = fake->requests("Get_SYS_HOTEL_LANDMARK_Data");
    // One request for each of the two landmark lists, alike but for FAG, which goes out as "1"
    // first and "2" second.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).params(), (QJsonObject{{"CITYCODE", "110100"}, {"FAG", "1"}}));
    EXPECT_EQ(requests.at(1).params(), (QJsonObject{{"CITYCODE", "110100"}, {"FAG", "2"}}));
    EXPECT_EQ(fake->last("Get_Districts_Data")->params(), (QJsonObject{{"DATA", "北京"}}));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // Pieces as they come, the empty one too; three rows until "更多商圈".
    EXPECT_EQ(page->tradingAreaArr, (QStringList{"国贸", "王府井", "", "西单"}));
    EXPECT_EQ(page->tradingAreaTableView->numberOfRowsInSection(0), 3);
    ASSERT_TRUE(tapNamed(page->view(), "————— 更多商圈 —————"));
    EXPECT_EQ(page->tradingAreaTableView->numberOfRowsInSection(0), 4);
    // Unfolding the trading areas leaves the brands folded: each list keeps its own state.
    EXPECT_EQ(page->brandTableView->numberOfRowsInSection(0), 3);
    // Nine districts fold to eight.
    EXPECT_EQ(page->adminiInteger, 8);
    const auto tiles =
        page->administrativeRegionCollectionView->findChildren<AdministrativeRegionCollectionViewCell *>();
    // The ninth tile exists and is only hidden, so the tiles number nine while the fold count is
    // eight.
    ASSERT_EQ(tiles.size(), 9);
    // A widget also counts as not visible when a parent is hidden. Turning to the district page
    // first makes the check below speak of the folding alone.
    ASSERT_TRUE(tapNamed(page->view(), "行政区"));
    EXPECT_FALSE(tiles.last()->isVisible());
}

// Without CITYNAME the city's name is taken from BASENAME, and the district request looks the same
// as with CITYNAME.
TEST_F(KeywordPageTest, AListOpenerAsksDistrictsByItsCityName)
{
    open({{"CITYCODE", "110100"}, {"BASENAME", "北京"}});
    EXPECT_EQ(fake->last("Get_Districts_Data")->params(), (QJsonObject{{"DATA", "北京"}}));
}

TEST_F(KeywordPageTest, ChoicesGoBackAndAreRecorded)
{
    struct Case
    {
        // An ASSERT inside a step leaves only the lambda, not the test. The comparison of the
        // reported text after it still catches a tap that failed.
        std::function<void(KeywordHotelAddressController *)> choose;
        QString reported;
        // What both stores hold after this case, including the choices of the cases before it.
        QStringList history;
    };
    // The order of the cases matters, as each adds to the history left by the last. The final one
    // picks 王府井 again: it moves from the front to the end and is not stored twice.
    const Case cases[] = {
        {[](KeywordHotelAddressController *page) {
             // Row 1 is the second piece, 王府井. No tab is tapped first because without history the
             // trading areas are the page in front.
             ASSERT_TRUE(tapRow(table(page, "tradingAreaTableView"), {0, 1}));
         },
         "region:王府井",
         {"王府井"}},
        {[](KeywordHotelAddressController *page) {
             ASSERT_TRUE(tapNamed(page->view(), "热门品牌"));
             // The brands got the same reply as the trading areas, so their first row reads 国贸.
             ASSERT_TRUE(tapRow(table(page, "brandTableView"), {0, 0}));
         },
         "brand:国贸",
         {"王府井", "国贸"}},
        {[](KeywordHotelAddressController *page) {
             ASSERT_TRUE(tapNamed(page->view(), "行政区"));
             ASSERT_TRUE(tapNamed(page->view(), "区2"));
         },
         "region:区2",
         {"王府井", "国贸", "区2"}},
        {[](KeywordHotelAddressController *page) {
             ASSERT_TRUE(tapNamed(page->view(), "热门商圈")); // the history page comes first now
             ASSERT_TRUE(tapRow(table(page, "tradingAreaTableView"), {0, 1}));
         },
         "region:王府井",
         {"国贸", "区2", "王府井"}},
    };
    for (const Case &c : cases) {
        chosen.clear();
        auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
        c.choose(page);
        EXPECT_EQ(chosen, QStringList{c.reported});
        // A choice closes the page, which may take a moment. Waiting here keeps the next case from
        // opening its page over one still leaving.
        EXPECT_TRUE(waitUntil([&] { return topPageAs<KeywordHotelAddressController>() == nullptr; }));
        EXPECT_EQ(stored("cityData"), c.history);
        EXPECT_EQ(stored("clearHistoryData.plist"), c.history);
    }
    // With history, four tabs and "历史记录" first; a history row is not recorded again.
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    ASSERT_EQ(page->tabs.size(), 4);
    EXPECT_EQ(page->tabs.first()->currentTitle(), "历史记录");
    // Newest first, the reverse of the stored 国贸, 区2, 王府井. Row 2, tapped below, is therefore the
    // oldest entry.
    EXPECT_EQ(page->mainDataArr, (QStringList{"王府井", "区2", "国贸"}));
    chosen.clear();
    ASSERT_TRUE(tapRow(table(page, "recordTableView"), {0, 2}));
    EXPECT_EQ(chosen, QStringList{"record:国贸"});
    // Had the tap been recorded, 国贸 would have moved to the end.
    EXPECT_EQ(stored("cityData"), (QStringList{"国贸", "区2", "王府井"}));
}

TEST_F(KeywordPageTest, ClearingTheHistoryOfTheCity)
{
    QVariantList entries{QVariantMap{{"GJZ_TXT", "外滩"}, {"CITYNAME", "上海"}},
                         QVariantMap{{"GJZ_TXT", "国贸"}, {"CITYNAME", "北京"}}};
    // Both stores start out equal, so the checks at the end show which of them the clearing
    // touches.
    platform::Preferences::standard().setObject("clearHistoryData.plist", entries);
    platform::Preferences::standard().setObject("cityData", entries);
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    ASSERT_EQ(page->tabs.size(), 4);
    // The tap is made inside the wait because clearing makes the page ask for its districts again,
    // and that reply has to be counted from before the tap.
    ASSERT_TRUE(
        waitForReplies("Get_Districts_Data", [&] { ASSERT_TRUE(tapNamed(page->view(), "————— 清除历史记录 —————")); }));
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(page->tabs.size(), 3);
    // Still four pieces and not eight: refreshing the page does not append to what it had.
    EXPECT_EQ(page->tradingAreaArr.size(), 4);
    // Only the entries of the page's own city leave this store, so 上海's 外滩 stays. The other store
    // keeps both entries.
    EXPECT_EQ(stored("clearHistoryData.plist"), QStringList{"外滩"});
    EXPECT_EQ(stored("cityData"), (QStringList{"外滩", "国贸"}));
}

TEST_F(KeywordPageTest, OnlyTheLatestLiveSearchApplies)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    // The search field in the navigation bar, typed into as a user types.
    auto *field = qobject_cast<QLineEdit *>(widgetReadAs(navigation->view(), "关键字/酒店/地址"));
    ASSERT_NE(field, nullptr);
    // Chinese comes in as an input method commits it.
    const auto commit = [field](const QString &text) { type(field, text); };
    // Emptied by key presses so that the field reports an edit by the user. QLineEdit::setText()
    // would not emit textEdited.
    const auto clear = [field] {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    };
    // The reply to the first text is held back, so it arrives after the reply to the second. That
    // is the order in which an outdated result could overwrite a newer one.
    fake->queue("HotelApp", "Query_City_Data", ret(QJsonObject{{"DATA", "国家大剧院"}}), 300);
    fake->queue("HotelApp", "Query_City_Data", ret(QJsonObject{{"DATA", "国贸CBD,国贸饭店国贸"}}));
    commit("国");
    commit("贸");
    // Both replies must be in before the list is read, otherwise the late one would not have had
    // its chance to do harm.
    ASSERT_TRUE(waitForReplyCount("Query_City_Data", 2));
    EXPECT_EQ(fake->requests("Query_City_Data").at(1).params(),
              (QJsonObject{{"CITYCODE", "110100"}, {"QUERY_TXT", "国贸"}}));
    EXPECT_EQ(page->searchBarTableView->mainDataArr, (QStringList{"国贸CBD", "国贸饭店国贸"}));
    EXPECT_EQ(page->searchBarTableView->keyword, "国贸");
    // The keyword occurs twice in this name, but only one occurrence is coloured.
    EXPECT_EQ(SearchBarTableView::markedText("国贸饭店国贸", "国贸").count("#079ceb"), 1);

    // Emptied: hidden, nothing sent, a late reply dropped.
    fake->queue("HotelApp", "Query_City_Data", ret(QJsonObject{{"DATA", "西单"}}), 200);
    clear();
    // Sends the third request, whose reply is held until after the field has been emptied again.
    commit("西");
    clear();
    EXPECT_FALSE(page->searchBarTableView->isVisible());
    ASSERT_TRUE(waitForReplyCount("Query_City_Data", 3));
    // Still three after two clearings: an empty field sends no query.
    EXPECT_EQ(fake->count("Query_City_Data"), 3);
    EXPECT_TRUE(page->searchBarTableView->mainDataArr.isEmpty());

    fake->queue("HotelApp", "Query_City_Data", ret(QJsonObject{{"DATA", "国贸CBD"}}));
    ASSERT_TRUE(waitForReplies("Query_City_Data", [&] { commit("国贸"); }));
    chosen.clear();
    ASSERT_TRUE(tapRow(page->view()->findChild<SearchBarTableView *>(), {0, 0})); // the live list over the page
    EXPECT_EQ(chosen, QStringList{"region:国贸CBD"});
    // Unlike a row of the trading areas, a live result is reported through the region callback
    // without entering the history.
    EXPECT_TRUE(stored("cityData").isEmpty());
}

TEST_F(KeywordPageTest, ListsWithoutDataShowTheOverlay)
{
    fake->setDefault("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data", ret(QJsonObject{{"DATA", ""}}));
    serveDistricts(7);
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_GE(page->overlays.size(), 3);
    // Seven districts are all shown and the grid stays.
    EXPECT_EQ(page->adminiInteger, 0);
    ASSERT_TRUE(tapNamed(page->view(), "行政区"));
    EXPECT_TRUE(page->administrativeRegionCollectionView->isVisible());
}

TEST_F(KeywordPageTest, AFailedDistrictListShowsTheOverlayWithoutAMessage)
{
    // The refused reply carries a usable district on purpose: the page has to go by the status,
    // not by whether the body can be read.
    const QJsonArray districts{QJsonObject{{"HT_NO", "1"}, {"HT_NAME", "区1"}}};
    fake->setDefault("HotelApp", "Get_Districts_Data", ret(QJsonObject{{"Sys_Hotel_Districts", districts}}, "0"));
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    EXPECT_TRUE(page->administrativeRegionArr.isEmpty());
    ASSERT_TRUE(tapNamed(page->view(), "行政区"));
    EXPECT_FALSE(page->administrativeRegionCollectionView->isVisible());
    EXPECT_EQ(alertText(), "");
}

TEST(WLRangeSliderTest, ThumbsStayInOrderAndOnTheScale)
{
    WLRangeSlider slider;
    slider.resize(335, 30);
    slider.show();
    // The track is 6 high and centred in a height of 30, hence its top at (30 - 6) / 2 = 12.
    EXPECT_EQ(slider.trackRect(), QRectF(0, 12, 335, 6));
    slider.setLeftValue(2.1);
    // A thumb's centre keeps 15 from either end, so the scale from 0 to 5 covers 305 pixels. The
    // value 2.1 lies at 305 * 2.1 / 5 + 15 = 143.1.
    EXPECT_DOUBLE_EQ(slider.positionForValue(2.1), (335 - 30) * 2.1 / 5 + 15);
    // Back to the full range, from which the first drag starts.
    slider.setLeftValue(0);
    struct Case
    {
        QPoint from, to;
        double left, right;
    };
    // The drags share one slider. The second leaves both thumbs on 5, at x = 320, which is where
    // the third one presses.
    const Case cases[] = {
        {{100, 15}, {300, 15}, 0, 5},  // outside both thumbs: nothing moves
        {{15, 15}, {400, 15}, 5, 5},   // the left thumb stops at the right one
        {{320, 15}, {-100, 15}, 0, 5}, // both on one value: the left one is taken and stops at the scale's start
    };
    for (const Case &c : cases) {
        QTest::mousePress(&slider, Qt::LeftButton, {}, c.from);
        // Built by hand so that it carries the held left button and reaches the slider even at
        // points beyond its edges, such as x = 400 or -100.
        QMouseEvent move(QEvent::MouseMove, c.to, slider.mapToGlobal(c.to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&slider, &move);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, c.to);
        EXPECT_DOUBLE_EQ(slider.leftValue(), c.left);
        EXPECT_DOUBLE_EQ(slider.rightValue(), c.right);
    }
}

// The pages under the tabs turn with a swipe, which never closes the page
// nor chooses the row it starts on; a swipe on the tabs goes back.
TEST_F(KeywordPageTest, SwipesTurnThePagesUnderTheTabs)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    platform::TableView *areas = table(page, "tradingAreaTableView");
    platform::TableView *brands = table(page, "brandTableView");
    // The middle of the first row, so that a swipe mistaken for a tap would choose something. The
    // same point serves for the brands.
    const QPoint row = areas->rectForRowAtIndexPath({0, 0}).center().toPoint();
    struct Case
    {
        const char *swipe;
        platform::TableView *on;
        int dx;
        int tab;
    };
    // Each swipe starts on the page the one before left in view, so the list dragged has to be the
    // one showing: the tabs go 0, 1, 1, 0, 0.
    const Case cases[] = {
        {"to the left: the next page", areas, -150, 1},
        {"too short: the same page", brands, -50, 1},
        {"to the right: the page before", brands, 150, 0},
        {"to the right on the first page: it stays", areas, 200, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.swipe);
        drag(c.on, {row, row + QPoint(c.dx, 0)});
        EXPECT_EQ(topPage(), page);
        EXPECT_EQ(page->selectedTab(), c.tab);
        EXPECT_TRUE(page->tabs.at(c.tab)->isSelected());
        // The pages lie side by side on one strip that is shifted as a whole. With a view 375
        // wide, the second page shows at x = -375.
        EXPECT_EQ(c.on->parentWidget()->x(), -c.tab * page->view()->width());
    }
    EXPECT_TRUE(chosen.isEmpty());

    ui::Button *tab = page->tabs.at(2);
    drag(tab, {tab->rect().center(), tab->rect().center() + QPoint(200, 0)});
    // Only the root is left, so the same movement that turns pages on a list closes the page when
    // made on a tab.
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_TRUE(chosen.isEmpty());
}

// A reader hears the tabs as page tabs of one list, the tab of the page
// shown selected, whether a tap or a swipe turned to it.
TEST_F(KeywordPageTest, TheTabsReadAsPageTabsTheShownPagesSelected)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    // Gives the names of all selected tabs among these, so comparing with a single name also fails
    // when two are selected or none is.
    const auto selectedTab = [page] { return selectedPageTabs(page->view(), {"热门商圈", "热门品牌", "行政区"}); };
    EXPECT_EQ(selectedTab(), QStringList{"热门商圈"});
    EXPECT_EQ(accessibilityProblems(navigation->view()), QStringList());

    ASSERT_TRUE(tapNamed(page->view(), "行政区"));
    EXPECT_EQ(selectedTab(), QStringList{"行政区"});
    ASSERT_TRUE(tapNamed(page->view(), "热门商圈"));
    EXPECT_EQ(selectedTab(), QStringList{"热门商圈"});

    platform::TableView *areas = table(page, "tradingAreaTableView");
    const QPoint row = areas->rectForRowAtIndexPath({0, 0}).center().toPoint();
    drag(areas, {row, row + QPoint(-150, 0)});
    EXPECT_EQ(selectedTab(), QStringList{"热门品牌"});
    platform::TableView *brands = table(page, "brandTableView");
    drag(brands, {row, row + QPoint(150, 0)});
    EXPECT_EQ(selectedTab(), QStringList{"热门商圈"});
}

// Whether a reader is told something under root reads so and is showing.
bool heardShowing(QWidget *root, const QString &name)
{
    // Searches every level below root but not root itself. The name has to match exactly, so 国贸 is
    // not found in 国贸CBD.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    return std::any_of(widgets.cbegin(), widgets.cend(), [&](QWidget *widget) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
        return read && !read->state().invisible && read->text(QAccessible::Name) == name;
    });
}

// The history's rows are there as the page opens, while the trading areas
// are still to come and when they never come.
TEST_F(KeywordPageTest, TheHistoryIsThereWhateverTheTradingAreasDo)
{
    platform::Preferences::standard().setObject("clearHistoryData.plist",
                                                QVariantList{QVariantMap{{"GJZ_TXT", "国贸"}, {"CITYNAME", "北京"}},
                                                             QVariantMap{{"GJZ_TXT", "王府井"}, {"CITYNAME", "北京"}}});
    struct Case
    {
        const char *what;
        std::function<void()> serve;
        // Whether the replies are still outstanding while the checks run, which is also when the
        // loading animation must show.
        bool held;
    };
    const Case cases[] = {
        {"refused", [&] { fake->queue("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data", ret(QJsonObject{}, "0", "错误")); },
         false},
        {"dropped", [&] { fake->queueDrop("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data"); }, false},
        // Held past the checks below; the page goes before it comes.
        {"held",
         [&] {
             fake->queue("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data", ret(QJsonObject{{"DATA", "国贸"}}), 2000);
         },
         true},
    };
    auto *root = new platform::ViewController;
    show(root);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.serve();
        c.serve(); // the brands too
        // Built here and not with open(), which would wait for the held replies and set callbacks
        // that this test does without.
        auto *page = new KeywordHotelAddressController;
        page->topDict = std::make_shared<QJsonObject>(QJsonObject{{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
        // Counts requests, not replies: two more than before, for trading areas and brands. The
        // held case can wait only for these.
        const int asked = fake->count("Get_SYS_HOTEL_LANDMARK_Data") + 2;
        const auto push = [&] { navigation->pushViewController(page, false); };
        if (c.held) {
            push();
            ASSERT_TRUE(waitUntil([&] { return fake->count("Get_SYS_HOTEL_LANDMARK_Data") == asked; }));
        } else {
            ASSERT_TRUE(waitForReplies("Get_SYS_HOTEL_LANDMARK_Data", push, 2));
        }
        EXPECT_EQ(LoadAnimation::isLoadAnimationShown(), c.held);
        EXPECT_EQ(selectedPageTabs(page->view(), {"历史记录", "热门商圈", "热门品牌", "行政区"}),
                  QStringList{"历史记录"});
        platform::TableView *history = table(page, "recordTableView");
        ASSERT_NE(history, nullptr);
        EXPECT_TRUE(heardShowing(history, "王府井"));
        EXPECT_TRUE(heardShowing(history, "国贸"));
        ASSERT_TRUE(tapRow(history, {0, 0}));
        EXPECT_EQ(chosen, QStringList{}); // no opener's callback: the page only closes
        // The next case pushes onto the same root, so this page has to be gone first.
        EXPECT_TRUE(waitUntil([&] { return topPage() == root; }));
    }
    EXPECT_TRUE(waitForIdleNetwork(8000)); // the held replies came, to no page
}

// A picture of the page taken while a list is off the screen leaves that
// list drawn whole once it shows: no row of it stays undrawn.
TEST_F(KeywordPageTest, AListShownAfterAPictureOfThePageDrawsEveryRow)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    // Taken while the brands are off the screen. The picture itself is not used, only its effect
    // on the later drawing.
    page->view()->grab();
    ASSERT_TRUE(tapNamed(page->view(), "热门品牌"));
    platform::TableView *brands = table(page, "brandTableView");
    const QImage shown = brands->grab().toImage();
    for (int row = 0; row < brands->numberOfRowsInSection(0); ++row) {
        const QPoint middle = brands->rectForRowAtIndexPath({0, row}).center().toPoint();
        // The image is measured in device pixels and the row in logical ones. At a ratio of 2 the
        // point (100, 20) is read at (200, 40).
        EXPECT_EQ(shown.pixelColor(middle * shown.devicePixelRatio()), QColor(Qt::white)) << row;
    }
}

// The district page reads its tiles in the order drawn, "更多城区" after them.
TEST_F(KeywordPageTest, TheDistrictsReadBeforeTheirMoreButton)
{
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    ASSERT_TRUE(tapNamed(page->view(), "行政区"));
    QStringList heard;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(page->administrativeRegionCollectionView);
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface *child = grid->child(i);
        // Skips the folded ninth tile. Where a child has children of its own, the name is read
        // from the first of them.
        if (!child->state().invisible)
            heard << (child->childCount() ? child->child(0)->text(QAccessible::Name) : child->text(QAccessible::Name));
    }
    EXPECT_EQ(heard, (QStringList{"区1", "区2", "区3", "区4", "区5", "区6", "区7", "区8", "————— 更多城区 —————"}));
    // Its mark stays centred on its bottom edge, though the grid was laid out off the screen.
    QWidget *more = widgetReadAs(page->view(), "————— 更多城区 —————");
    ASSERT_NE(more, nullptr);
    const QWidget *mark = more->findChild<QWidget *>("more");
    ASSERT_NE(mark, nullptr);
    // The mark is 10 by 10: half its width left of the middle and its full height above the bottom
    // edge. A button 335 wide puts it at x = 162.
    EXPECT_EQ(mark->geometry(), QRect(more->width() / 2 - 5, more->height() - 10, 10, 10));
}

// A reader hears the page in view and nothing beside or beneath it: not the
// rows of the pages off the screen, not the overlay the lists cover, not the
// lists under the live results.
TEST_F(KeywordPageTest, OnlyWhatIsInViewReadsAsShowing)
{
    fake->setDefault("HotelApp", "Get_Districts_Data", ret(QJsonObject{{"Sys_Hotel_Districts", QJsonArray()}}));
    auto *page = open({{"CITYCODE", "110100"}, {"CITYNAME", "北京"}});
    struct Case
    {
        const char *tab;
        bool areas, brands, empty;
    };
    // Trading areas and brands both read "国贸"; the district page, without
    // districts, shows its overlay.
    const Case cases[] = {{"热门商圈", true, false, false},
                          {"热门品牌", false, true, false},
                          {"行政区", false, false, true},
                          {"热门商圈", true, false, false}};
    // The last case returns to the first tab, so a page that was hidden once must read as showing
    // again.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(tapNamed(page->view(), c.tab));
        // Both lists contain this name, so each is searched by itself. A search of the whole page
        // could not tell which one was heard.
        EXPECT_EQ(heardShowing(table(page, "tradingAreaTableView"), "国贸"), c.areas);
        EXPECT_EQ(heardShowing(table(page, "brandTableView"), "国贸"), c.brands);
        EXPECT_EQ(heardShowing(page->view(), "————— 更多商圈 —————"), c.areas);
        EXPECT_EQ(heardShowing(page->view(), "暂无数据"), c.empty);
        EXPECT_EQ(accessibilityProblems(page->view()), QStringList());
    }

    fake->setDefault("HotelApp", "Query_City_Data", ret(QJsonObject{{"DATA", "国贸CBD"}}));
    auto *search = qobject_cast<QLineEdit *>(widgetReadAs(navigation->view(), "关键字/酒店/地址"));
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(waitForReplies("Query_City_Data", [&] { type(search, "国贸"); }));
    EXPECT_TRUE(heardShowing(page->view(), "国贸CBD"));
    // The live results cover the tabs as well as the lists, so neither may be heard until the
    // field is emptied.
    EXPECT_FALSE(heardShowing(page->view(), "热门商圈"));
    EXPECT_FALSE(heardShowing(page->view(), "国贸"));
    EXPECT_EQ(accessibilityProblems(page->view()), QStringList());
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_TRUE(heardShowing(page->view(), "热门商圈"));
    EXPECT_TRUE(heardShowing(table(page, "tradingAreaTableView"), "国贸"));
}

} // namespace
