#include "ShellFixture.h"

#include "app/LeftSlideViewController.h"
#include "app/LeftSortViewController.h"
#include "net/HttpRequest.h"
#include "platform/Screen.h"
#include "platform/TabBarController.h"
#include "ui/AppRoutes.h"
#include "ui/NoNavViewController.h"

#include <QGeoPositionInfoSource>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using testing_support::waitUntil;

namespace {

// A position source that reports one fix as soon as it starts.
class OneFixSource : public QGeoPositionInfoSource
{
public:
    explicit OneFixSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {
    }
    QGeoPositionInfo lastKnownPosition(bool = false) const override { return m_fix; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override
    {
        // Emitted from the event loop rather than inside startUpdates(), so the caller can finish
        // its own setup before the position arrives. With this as context, the timer does nothing
        // once the source is destroyed.
        QTimer::singleShot(0, this, [this] { emit positionUpdated(m_fix); });
    }
    void stopUpdates() override {}
    void requestUpdate(int = 0) override { startUpdates(); }

private:
    // The test geocoder ignores the coordinate, so it only has to be a valid position with a time.
    QGeoPositionInfo m_fix{QGeoCoordinate(31.23, 121.47), QDateTime::currentDateTime()};
};

class SideMenuTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Points the store look-up at the fake service, so a launch does not ask the real store.
        platform::Settings::set("storeLookup", service().baseUrl() + "/lookup");
    }

    // Builds the main interface as a login does.
    LeftSlideViewController *mainInterface()
    {
        // launch() creates the delegate the next lines use. Calling this again replaces the
        // delegate, so fetch pointers into the interface anew afterwards.
        launch();
        delegate->appTabar();
        return delegate->LeftSlideVC();
    }
    LeftSortViewController *menu()
    {
        // The left side is a navigation stack with the menu as its first page. Requesting the view
        // builds the labels and buttons before a test reads them, and mainInterface() must have
        // run already.
        auto *stack = qobject_cast<platform::NavigationController *>(delegate->LeftSlideVC()->leftVC());
        auto *menu = qobject_cast<LeftSortViewController *>(stack->viewControllers().value(0));
        menu->view();
        return menu;
    }
    void locateWith(QList<platform::Placemark> places)
    {
        // Replaces the fixture's factory, which yields no source, so call this before
        // mainInterface(). The geocoder answers at once, and holds its own copy of the places
        // because it is called after this function has returned.
        platform::Location::setSourceFactory([](QObject *parent) { return new OneFixSource(parent); });
        platform::Location::setGeocoder(
            [places](const QGeoCoordinate &, const platform::Location::GeocodeAnswer &answer) { answer(places, {}); });
    }
};

TEST_F(SideMenuTest, OpensToThreeHundredSevenPointsLeavingSixtyEightInView)
{
    LeftSlideViewController *slide = mainInterface();
    QWidget *main = slide->mainVC()->view();
    EXPECT_TRUE(slide->closed());
    EXPECT_EQ(main->x(), 0);

    slide->openLeftView();
    EXPECT_FALSE(slide->closed());
    // The main view moves right by the menu's width on a screen 375 points wide: 375 - 307 leaves
    // 68 in view.
    EXPECT_EQ(main->x(), 307);
    EXPECT_EQ(375 - main->x(), 68);

    slide->closeLeftView();
    EXPECT_TRUE(slide->closed());
    EXPECT_EQ(main->x(), 0);
}

TEST_F(SideMenuTest, OpeningAsksForTheSignedInUser)
{
    signIn("U-9");
    service().queue("App", "Get_User", FakeService::reply({}));
    mainInterface()->openLeftView();

    ASSERT_TRUE(waitUntil([&] { return service().last("Get_User").has_value(); }));
    const auto request = *service().last("Get_User");
    EXPECT_EQ(request.endpoint, "App");
    // The whole body is compared, so an extra field would fail as well; Params has to be there
    // even though it is empty.
    EXPECT_EQ(request.body, (QJsonObject{{"Right_ID", "U-9"}, {"FunName", "Get_User"}, {"Params", QJsonObject{}}}));
}

struct UserCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    QByteArray reply; // empty: the connection drops
    QString userName;
    QString department;
};

class SideMenuUser : public SideMenuTest, public ::testing::WithParamInterface<UserCase>
{};

TEST_P(SideMenuUser, ShowsNameAndDepartmentOrNone)
{
    // Replies go out as raw bytes, which lets a case send something that is not JSON.
    if (GetParam().reply.isEmpty())
        service().queueDrop("App", "Get_User");
    else
        service().queueRaw("App", "Get_User", GetParam().reply);
    mainInterface()->openLeftView();

    // Waiting for any text is enough, since even a failed request ends with 无 in the label.
    ASSERT_TRUE(waitUntil([&] { return !menu()->nameLabel()->text().isEmpty(); }));
    EXPECT_EQ(menu()->nameLabel()->text(), GetParam().userName);
    EXPECT_EQ(menu()->departmentLabel()->text(), GetParam().department);
    // The stored data holds the same name as the label, including 无 when there is none.
    EXPECT_EQ(delegate->LeftSlideVC()->LeftUserDic().value("USER_NAME"), GetParam().userName);
}

// 无 replaces a value that is empty, null or absent, and each label is decided separately: without
// a user the department still reads 市场部. A failed, unreadable or dropped reply puts 无 in both.
INSTANTIATE_TEST_SUITE_P(
    Table, SideMenuUser,
    ::testing::Values(
        UserCase{"both",
                 R"({"FAG":"1","Error":"","RET":{"Sys_User":{"USER_NAME":"陈思远"},"Sys_Org":{"O_NAME":"市场部"}}})",
                 "陈思远", "市场部"},
        UserCase{"emptyDepartment",
                 R"({"FAG":"1","Error":"","RET":{"Sys_User":{"USER_NAME":"陈思远"},"Sys_Org":{"O_NAME":""}}})",
                 "陈思远", "无"},
        UserCase{"noUser", R"({"FAG":"1","Error":"","RET":{"Sys_Org":{"O_NAME":"市场部"}}})", "无", "市场部"},
        UserCase{"nulls", R"({"FAG":"1","Error":"","RET":{"Sys_User":{"USER_NAME":null},"Sys_Org":null}})", "无", "无"},
        UserCase{"failedReply", R"({"FAG":"0","Error":"用户不存在","RET":{}})", "无", "无"},
        UserCase{"unreadable", "<html>502</html>", "无", "无"}, UserCase{"dropped", "", "无", "无"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SideMenuTest, WithTheNetworkDownTheMenuKeepsWhatItShows)
{
    LeftSlideViewController *slide = mainInterface();
    // Filled by hand so that a change would be noticed: a request that was sent and then dropped
    // would turn both labels to 无, as in the table above.
    menu()->nameLabel()->setText("陈思远");
    menu()->departmentLabel()->setText("市场部");
    HttpRequest::setReachableCheck([] { return false; });

    slide->openLeftView();
    ASSERT_TRUE(testing_support::waitForIdleNetwork());

    EXPECT_EQ(menu()->nameLabel()->text(), "陈思远");
    EXPECT_EQ(menu()->departmentLabel()->text(), "市场部");
    EXPECT_FALSE(service().last("Get_User").has_value());
}

TEST_F(SideMenuTest, ClosingDropsTheUserData)
{
    service().queue("App", "Get_User", FakeService::reply({{"Sys_User", QJsonObject{{"USER_NAME", "陈思远"}}}}));
    LeftSlideViewController *slide = mainInterface();
    slide->openLeftView();
    // Without this wait the data could still be empty from the start, and the check after closing
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !slide->LeftUserDic().isEmpty(); }));

    slide->closeLeftView();
    EXPECT_TRUE(slide->LeftUserDic().isEmpty());
}

TEST_F(SideMenuTest, ATouchOnTheMainInterfaceClosesTheMenu)
{
    LeftSlideViewController *slide = mainInterface();
    slide->openLeftView();

    // The point is in the main view's own coordinates. With the view moved to 307 it lies at 337
    // on the screen, inside the strip still in view.
    QTest::mouseClick(slide->mainVC()->view(), Qt::LeftButton, {}, QPoint(30, 300));

    EXPECT_TRUE(slide->closed());
    EXPECT_EQ(slide->mainVC()->view()->x(), 0);
}

TEST_F(SideMenuTest, AViewTaggedTwentyThousandLetsTheTouchThrough)
{
    LeftSlideViewController *slide = mainInterface();
    auto *marker = new QWidget(slide->mainVC()->view());
    marker->setProperty("tag", LeftSlideViewController::PassThroughTag);
    // 60 points wide from the view's left edge, so the marker fits within the 68 that stay
    // visible.
    marker->setGeometry(0, 200, 60, 60);
    marker->show();
    slide->openLeftView();

    QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(10, 10));

    EXPECT_FALSE(slide->closed());
}

TEST_F(SideMenuTest, TheHeadButtonPresentsWhatTheRouteMakes)
{
    mainInterface();
    // Cleared after the interface is built, so nothing done at launch can put a route back.
    ui::AppRoutes::shared().makePersonalDataPage = nullptr;
    menu()->HeadView()->click(); // no route: nothing happens
    EXPECT_EQ(menu()->presentedViewController(), nullptr);

    int made = 0;
    ui::AppRoutes::shared().makePersonalDataPage = [&] {
        ++made;
        return new NoNavViewController;
    };
    // Read by what it opens, and pressed as a reader would.
    ASSERT_TRUE(testing_support::tapNamed(menu()->view(), "个人信息"));
    EXPECT_EQ(made, 1);
    // The route returns a bare page, but what gets presented is a navigation controller with that
    // page on top.
    auto *presented = qobject_cast<platform::NavigationController *>(menu()->presentedViewController());
    ASSERT_NE(presented, nullptr);
    EXPECT_TRUE(qobject_cast<NoNavViewController *>(presented->topViewController()));
}

class SideMenuWidth : public SideMenuTest, public ::testing::WithParamInterface<int>
{};

// The profile picture fills its place, 0.16 of the menu's width, with its
// corners rounded, at every width and every pixel ratio a phone draws at.
TEST_P(SideMenuWidth, TheProfilePictureFillsItsRoundedPlace)
{
    platform::Screen::setSize(GetParam(), 896);
    // The screen size is shared, so the guard puts it back even when an assertion leaves the test
    // early.
    const auto sizeBack = qScopeGuard([] { platform::Screen::setSize(375, 667); });
    mainInterface();
    auto *head = testing_support::partReadAs<QPushButton>(menu()->view(), "个人信息");
    ASSERT_NE(head, nullptr);
    // A width of 375 gives 60 points, and 414 gives 66.24, rounded to 66.
    const int place = qRound(0.16 * GetParam());
    ASSERT_EQ(head->size(), QSize(place, place));
    const QColor picture(0xd8, 0xee, 0xfb); // the picture's ground, edge to edge
    for (int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        // The image is sized in device pixels, while its ratio lets the button paint in points: 60
        // points at ratio 3 make 180 pixels a side.
        QImage drawn(head->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        head->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren); // the button's own drawing alone
        // Takes points and reads the device pixel at the scaled position.
        const auto at = [&](int x, int y) { return drawn.pixelColor(x * ratio, y * ratio); };
        // For a place of 60 these are 30 and 58, so the samples lie just inside the border.
        const int middle = place / 2, edge = place - 2;
        // The picture is opaque edge to edge; drawn smaller, it left a margin.
        for (const QPoint edgePoint :
             {QPoint(middle, 1), QPoint(1, middle), QPoint(edge, middle), QPoint(middle, edge)})
            EXPECT_EQ(at(edgePoint.x(), edgePoint.y()).alpha(), 255) << edgePoint.x() << "," << edgePoint.y();
        // These points fall outside the rounding, and the image started transparent, so nothing
        // may have been painted there.
        for (const QPoint corner : {QPoint(1, 1), QPoint(edge, 1), QPoint(1, edge), QPoint(edge, edge)})
            EXPECT_EQ(at(corner.x(), corner.y()).alpha(), 0) << corner.x() << "," << corner.y();
        // Smooth along its curve, every device pixel its share, not in steps of whole points.
        int partly = 0;
        // Looks at the top left corner only, a quarter of each side, and counts pixels whose alpha
        // is neither 0 nor 255. At 60 points and ratio 2 that is a square of 30 by 30 pixels, of
        // which at least 15 must be partly covered.
        for (int y = 0; y < place * ratio / 4; ++y)
            for (int x = 0; x < place * ratio / 4; ++x)
                partly += drawn.pixelColor(x, y).alpha() % 255 != 0 ? 1 : 0;
        EXPECT_GE(partly, place * ratio / 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SideMenuWidth, ::testing::Values(375, 414));

struct PlaceCase
{
    const char *name;
    // Handed to the geocoder's answer as they stand, in this order.
    QList<platform::Placemark> places;
    QString text;
};

class SideMenuCity : public SideMenuTest, public ::testing::WithParamInterface<PlaceCase>
{};

TEST_P(SideMenuCity, ShowsTheLocatedCity)
{
    locateWith(GetParam().places);
    mainInterface();
    QLabel *city = menu()->cityLabel();

    // The position arrives through the event loop, so the label is polled rather than read at
    // once.
    ASSERT_TRUE(waitUntil([&] { return city->text() == GetParam().text; }));
    // It stands right-aligned to the menu's edge.
    EXPECT_EQ(city->geometry().right() + 1, LeftSlideViewController::menuWidth(375));
}

// The second text of a place is shown, and the third takes over when the second is empty, as with
// 北京市. Of several places the first one counts.
INSTANTIATE_TEST_SUITE_P(
    Table, SideMenuCity,
    ::testing::Values(PlaceCase{"locality", {{"人民广场", "上海市", "上海市", "中国"}}, "当前位置:上海市"},
                      PlaceCase{"administrativeAreaOnly", {{"天安门", "", "北京市", "中国"}}, "当前位置:北京市"},
                      PlaceCase{"firstOfMany",
                                {{"", "杭州市", "浙江省", "中国"}, {"", "宁波市", "浙江省", "中国"}},
                                "当前位置:杭州市"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SideMenuTest, NoPlaceOrNoPositionLeavesTheCityEmpty)
{
    // Two ways to end up without a city: a position for which the geocoder finds no place, and no
    // position source at all.
    for (bool withSource : {true, false}) {
        SCOPED_TRACE(withSource);
        // Sets both source and geocoder, so the source has to be taken away after this call, not
        // before.
        locateWith({});
        if (!withSource)
            platform::Location::setSourceFactory([](QObject *) { return nullptr; });
        mainInterface();
        // Taken before the queued position is delivered, to show that an empty answer does not
        // move the label either.
        const QRect before = menu()->cityLabel()->geometry();
        testing_support::runQueued();
        EXPECT_EQ(menu()->cityLabel()->text(), "");
        EXPECT_EQ(menu()->cityLabel()->geometry(), before);
        // Finding no place stays silent; the alert in the next test belongs to location services
        // being off.
        EXPECT_EQ(platform::Alert::last(), nullptr);
    }
}

TEST_F(SideMenuTest, WithLocationServicesOffTheMenuSaysSo)
{
    // Switched off before the launch, so the interface is built with location services already
    // unavailable.
    platform::Location::setLocationServicesEnabled(false);
    mainInterface();
    // Called to load the menu's view before the alert is looked up; the returned pointer is not
    // needed.
    menu();

    platform::Alert *alert = platform::Alert::last();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "提示");
    EXPECT_EQ(alert->message(), "定位不成功 ,请确认开启定位");
    EXPECT_EQ(alert->buttons(), (QStringList{"确定", "取消"}));
}

} // namespace
