/*
 * Checks what the home page shows and where it leads: title, tiles, pictures, the orders tab after
 * a booking, and taps on messages. Each test queues its replies, calls showHome(), acts on the
 * page and then looks at the top of a navigation stack or at the selected tab. Rules that depend
 * on the customer number or on a tile are tables of rows run through one test body. Results that
 * arrive over the network are waited for, while pushes and tab changes are checked directly after
 * the tap.
 */
#include "HomePageFixture.h"

#include "support/PageTabs.h"
#include "support/TestHelpers.h"

#include "app/AP_HomePageViewController.h"
#include "app/AP_MessageTableViewCell.h"
#include "app/AppDelegate.h"
#include "app/btnView.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/search/ChiTicket.h"
#include "hotel/orders/OrderCompletion.h"
#include "hotel/search/ChiHotel.h"
#include "intl/SubmitApplication.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/CarouselView.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Settings.h"
#include "platform/TabBarController.h"
#include "train/TrainTicketsViewController.h"
#include "train/Train_ReservationSuccessViewController.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"
#include "ui/OrderFinishedNotification.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>

using testing_support::lastAlertText;
using testing_support::tap;
using testing_support::waitUntil;

namespace {

// Compared whole with lastAlertText(), so the bar at the end belongs to the expected text.
const QString kComingSoon = QStringLiteral("敬请期待|");

class HomePageTest : public HomePageFixture
{
protected:
    void SetUp() override
    {
        HomePageFixture::SetUp();
        // Three different titles, so a customer matched to the wrong group shows up as a wrong
        // title.
        platform::Settings::set("titleGroup1", "示例集团差旅");
        platform::Settings::set("titleGroup2", "第二集团差旅");
        platform::Settings::set("titleGroup3", "第三集团差旅");
    }

    // Finds a tile by its tag and not by its place, so the layout may change freely. Returns null
    // if no tile has the tag.
    btnView *tile(int tag) const
    {
        for (btnView *t : home->tiles())
            if (t->tag == tag)
                return t;
        return nullptr;
    }
    // Null when the title view is missing or is not a ui::Button, which is why the title test
    // asserts on it first.
    ui::Button *titleButton() const { return qobject_cast<ui::Button *>(home->navigationItem().titleView()); }
    platform::ViewController *homeTop() const { return tab(0)->topViewController(); }

    // Makes an encoded picture that is 10 pixels high. The width is the caller's, so a test can
    // tell by it which file ended up where.
    static QByteArray picture(int width, const char *format)
    {
        QImage image(width, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }
};

// --- Title and hotel tile by customer number ---

struct CustomerRow
{
    const char *name;
    const char *customer;
    const char *title;
    // False means that the tile shows the alert and the home page stays on top.
    bool hotelOpens;
    // True only for a first right item that exists and is disabled.
    bool disabledRightItem;
};

class HomeCustomers : public HomePageTest, public testing::WithParamInterface<CustomerRow>
{};

TEST_P(HomeCustomers, titleAndHotelTileFollowTheCustomerNumber)
{
    const CustomerRow row = GetParam();
    showHome(row.customer);

    ASSERT_NE(titleButton(), nullptr);
    EXPECT_EQ(titleButton()->currentTitle(), QString::fromUtf8(row.title));
    const auto right = home->navigationItem().rightBarButtonItems();
    // The empty list is tested first, as first() needs an element. A page without right items
    // therefore counts as false, the same as one whose first item is enabled.
    EXPECT_EQ(!right.isEmpty() && !right.first()->isEnabled(), row.disabledRightItem);

    // 101 is the hotel tile, the one whose result depends on the customer.
    tap(tile(101));
    if (row.hotelOpens) {
        auto *hotel = qobject_cast<ChiHotel *>(homeTop());
        ASSERT_NE(hotel, nullptr);
        EXPECT_TRUE(hotel->hidesBottomBarWhenPushed());
    } else {
        ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));
        EXPECT_EQ(lastAlertText(), kComingSoon);
        EXPECT_EQ(homeTop(), home.data());
    }
}

// Only 0061 opens the hotel search, though 63099 shares its title. 63045 has a deliberately empty
// title together with the disabled right item, while a number in no group, such as 70001, gets the
// plain home title.
INSTANTIATE_TEST_SUITE_P(Table, HomeCustomers,
                         testing::Values(CustomerRow{"hotelCompany", "0061", "示例集团差旅", true, false},
                                         CustomerRow{"groupOne", "63099", "示例集团差旅", false, false},
                                         CustomerRow{"groupTwo", "63097", "第二集团差旅", false, false},
                                         CustomerRow{"groupThree", "63103", "第三集团差旅", false, false},
                                         CustomerRow{"noTitle", "63045", "", false, true},
                                         CustomerRow{"anyOther", "70001", "首页", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomePageTest, titleGroupWithoutDisplayTitleFallsBackToHome)
{
    // 63097 belongs to the second group. With that group's setting empty the title must be the
    // home title, not a blank one as for 63045.
    platform::Settings::set("titleGroup2", "");
    EXPECT_EQ(AP_HomePageViewController::titleFor("63097"), "首页");
}

// --- The other tiles ---

struct TileRow
{
    const char *name;
    int tag;
    const char *pushedClass; // null: the alert "敬请期待"
};

class HomeTiles : public HomePageTest, public testing::WithParamInterface<TileRow>
{};

TEST_P(HomeTiles, openTheirPages)
{
    const TileRow row = GetParam();
    AppDelegate::installRoutes();
    showHome("70001");
    tap(tile(row.tag));
    // A null class stands for a tile without a page, so the alert is the whole result and the
    // checks on a pushed page are skipped.
    if (!row.pushedClass) {
        ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));
        EXPECT_EQ(lastAlertText(), kComingSoon);
        return;
    }
    platform::ViewController *top = homeTop();
    EXPECT_STREQ(top->metaObject()->className(), row.pushedClass);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    // The cast is null for the other pages, so inter is checked just for the row that opens
    // ChiTicket, where the tile has to set it to 1.
    if (auto *flights = qobject_cast<ChiTicket *>(top)) {
        EXPECT_EQ(flights->inter, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HomeTiles,
                         testing::Values(TileRow{"domesticFlights", 100, "ChiTicket"},
                                         TileRow{"internationalFlights", 102, "SubmitApplication"},
                                         TileRow{"internationalHotels", 103, nullptr},
                                         TileRow{"trains", 104, "TrainTicketsViewController"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomePageTest, helpTileOpensWhatTheRouteMakes)
{
    showHome();
    tap(tile(105));
    EXPECT_EQ(homeTop(), home.data()); // no route: nothing happens

    // The route is set after the page was shown and the second tap already uses it, so the tile
    // must look it up at the tap and not keep it from loading.
    ui::AppRoutes::shared().makeHelpPage = [] { return new NoNavViewController; };
    tap(tile(105));
    ASSERT_NE(qobject_cast<NoNavViewController *>(homeTop()), nullptr);
    EXPECT_TRUE(homeTop()->hidesBottomBarWhenPushed());
}

// --- Pictures from the service ---

TEST_F(HomePageTest, logoAndBannersArriveAfterThePageShows)
{
    // The space and the question mark would break an address put together without encoding. The
    // service is given the plain path, so the file is found only if the number survives the trip
    // whole.
    const QString customer = "00 61?x";
    service().serveFile("/Images/App/Logo/00 61?x.png", picture(42, "PNG"), "image/png");
    service().serveFile("/Images/Img/Sys/img1.jpg", picture(10, "JPG"), "image/jpeg");
    // img3 is not served either, so the gap has to be closed: two banners in file order, known by
    // their widths 10 and 30.
    service().serveFile("/Images/Img/Sys/img4.jpg", picture(30, "JPG"), "image/jpeg"); // img2 is missing
    showHome(customer);
    EXPECT_TRUE(home->cycleScrollView()->images().isEmpty()); // nothing waited for while loading

    ASSERT_TRUE(waitUntil([&] { return home->cycleScrollView()->count() == 2; }));
    const auto banners = home->cycleScrollView()->images();
    EXPECT_EQ(banners[0].width(), 10);
    EXPECT_EQ(banners[1].width(), 30);
    ASSERT_TRUE(waitUntil([&] { return !titleButton()->currentImage().isNull(); }));
    // The logo was served 10 pixels high, so a height of 21 shows that the page scales it for the
    // title.
    EXPECT_EQ(titleButton()->currentImage().height(), 21);
    EXPECT_EQ(service().fileRequests("/Images/App/Logo/00 61?x.png"), 1);
}

TEST_F(HomePageTest, logoAddressCarriesTheCustomerNumberEncoded)
{
    platform::Settings::set("service", "https://travel.example/");
    // The service address ends in a slash, and the result must not have two in a row.
    EXPECT_EQ(AP_HomePageViewController::logoUrl("0061").toString(), "https://travel.example/Images/App/Logo/0061.png");
    // Slash, question mark and hash are escaped, so the number stays one path segment and cannot
    // start a query or a fragment. Dots need no escape.
    EXPECT_EQ(AP_HomePageViewController::logoUrl("A/../B?c#d").toEncoded(),
              "https://travel.example/Images/App/Logo/A%2F..%2FB%3Fc%23d.png");
}

// --- The orders tab on a finished booking ---

TEST_F(HomePageTest, finishedOrderSelectsTheOrdersTab)
{
    showHome();
    // Leaves the home tab first, so the selection of tab 2 is a change caused by the post.
    tabs->setSelectedIndex(3);
    platform::NotificationCenter::defaultCenter().postNotification(ui::kOrderFinishedNotification);
    EXPECT_EQ(tabs->selectedIndex(), 2);
}

// A result page's post hands the list it asks for to the orders tab, which
// shows it under its own segment as the post selects the tab.
TEST_F(HomePageTest, aFinishedOrderShowsItsListUnderItsSegment)
{
    showHome();
    const struct
    {
        const char *page;
        // Runs finish() on a temporary page that is in no window and is gone when the call
        // returns. The post is its only link to the home page.
        std::function<void()> finish;
        // Train and flight share a funName, so the endpoint is what tells their requests apart.
        QString endpoint, funName, segment;
    } cases[] = {
        {"hotel", [] { OrderCompletion().finish(); }, "HotelApp", "Get_My_DataList", "酒店"},
        {"train", [] { Train_ReservationSuccessViewController().finish(); }, "TrainApp", "Get_Order_DataList", "火车"},
        {"flight", [] { AP_MakeSureTheOrder().finish(); }, "App", "Get_Order_DataList", "机票"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // Moves away again in each round, otherwise the second and third case would find tab 2
        // already selected.
        tabs->setSelectedIndex(3);
        service().queue(c.endpoint, c.funName, FakeService::reply({{"Record_Count", "0"}}));
        ASSERT_TRUE(waitForReplies(c.funName, c.finish));
        EXPECT_EQ(tabs->selectedIndex(), 2);
        EXPECT_EQ(service().last(c.funName)->endpoint, c.endpoint);
        // The helper gets all three titles and the result must equal one of them, so a second
        // segment left selected fails as well.
        EXPECT_EQ(testing_support::selectedPageTabs(ordersRoot()->view(), {"机票", "酒店", "火车"}),
                  QStringList{c.segment});
    }
}

TEST_F(HomePageTest, pageStopsObservingWhenItGoes)
{
    showHome();
    const platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    // Without one observer of each kind to begin with, the zeros at the end would prove nothing.
    ASSERT_EQ(center.observerCount(ui::kOrderFinishedNotification), 1);
    ASSERT_EQ(center.observerCount(ui::kOrderListAskedNotification), 1);
    window.reset();
    processDeletes();
    EXPECT_TRUE(home.isNull());
    EXPECT_EQ(center.observerCount(ui::kOrderFinishedNotification), 0);
    EXPECT_EQ(center.observerCount(ui::kOrderListAskedNotification), 0);
}

// --- Message taps ---

TEST_F(HomePageTest, feeMessagePushesTheUnpaidFeesAndApprovalMessageSelectsApprovals)
{
    // Three approvals and one fee with no trips give two rows: approvals at 0, fees at 1.
    showHome("0061", counts("3", "0", "1"));
    ASSERT_TRUE(waitUntil([&] { return home->massageArr().size() == 2; }));

    ASSERT_TRUE(testing_support::tapRow(home->massageTabView(), {0, 1}));
    EXPECT_STREQ(homeTop()->metaObject()->className(), "AP_WaitPayOrderViewController");

    tab(0)->popToRootViewControllerAnimated(false); // back on the home page
    ASSERT_TRUE(testing_support::tapRow(home->massageTabView(), {0, 0}));
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(HomePageTest, tappingTheMessageTextSelectsTheRow)
{
    showHome("0061", counts("3", "0", "1"));
    ASSERT_TRUE(waitUntil([&] { return home->massageArr().size() == 2; }));
    auto *cell = qobject_cast<AP_MessageTableViewCell *>(home->massageTabView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);

    // On the first characters of the text, not in the margin beside it.
    QLabel *text = cell->massageLabel();
    // The click goes to the label itself and not to the table, so the label must let it through to
    // the row.
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(HomePageTest, tripMessageHandsItsFilterToTheOrdersRoot)
{
    showHome("0061", counts("0", "2", "0"));
    ASSERT_TRUE(waitUntil([&] { return home->massageArr().size() == 1; }));
    auto *onTop = new NoNavViewController;
    // The tap must put the filter on the root below this page without removing the page, so the
    // user's place in the orders tab is kept.
    tab(2)->pushViewController(onTop, false); // a page opened earlier in the orders tab

    ASSERT_TRUE(testing_support::tapRow(home->massageTabView(), {0, 0}));

    EXPECT_EQ(tabs->selectedIndex(), 2);
    AP_OfferingHelpViewController *orders = ordersRoot();
    EXPECT_TRUE(orders->todayBool());
    EXPECT_EQ(orders->todayDic(), AP_HomePageViewController::todayFilter(QDate::currentDate()));
    EXPECT_EQ(tab(2)->topViewController(), onTop);

    // Back on the root, the list starts again with the filter.
    service().queue("App", "Get_Order_DataList",
                    FakeService::reply({{"Record_Count", "0"}, {"Sys_Order", QJsonArray()}}));
    // Popping shows the root again, and that is what sends the request. The first page index and
    // the issued-ticket state show that the filter was used and the list did not continue from an
    // earlier page.
    ASSERT_TRUE(
        testing_support::waitForReplies("Get_Order_DataList", [&] { tab(2)->popToRootViewControllerAnimated(false); }));
    const auto sent = service().last("Get_Order_DataList");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->endpoint, "App");
    EXPECT_EQ(sent->params().value("ORDER_STATES").toString(), "已出票");
    EXPECT_EQ(sent->params().value("Page_Index").toString(), "1");
}

TEST_F(HomePageTest, noTripsRowDoesNothing)
{
    showHome();
    // With all counts at zero the list still has one row, a plain notice that leads nowhere.
    ASSERT_EQ(rows(), QStringList{"您今天没有出行计划"});
    ASSERT_TRUE(testing_support::tapRow(home->massageTabView(), {0, 0}));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(homeTop(), home.data());
}

TEST(HomeTripFilter, coversHalfAYearUpToToday)
{
    // S_DATE lies 180 days back, not six calendar months: from 2017-05-06 that is 2016-11-07,
    // where six months would give 2016-11-06. The SAIL dates both hold the day itself, so the
    // filter finds trips leaving today among orders of the last half year.
    const QVariantMap filter = AP_HomePageViewController::todayFilter(QDate(2017, 5, 6));
    const QVariantMap expected{{"PE_NAME", ""},
                               {"SAIL_S_CITY", ""},
                               {"SAIL_E_CITY", ""},
                               {"SAIL_F_NO", ""},
                               {"ORDER_STATES", "已出票"},
                               {"ORDER_CHECK_STATES", ""},
                               {"S_DATE", "2016-11-07"},
                               {"E_DATE", "2017-05-06"},
                               {"SAIL_S_DATE", "2017-05-06"},
                               {"SAIL_E_DATE", "2017-05-06"}};
    EXPECT_EQ(filter, expected);
}

} // namespace
