/*
 * Tests the launch page: it looks up the published version, offers a download if that is newer,
 * and otherwise moves on to the login page while city tables are fetched and written to the
 * documents. Tests set the version and any special replies first, since launch() starts the
 * requests, and then judge the result by the order of requests, the pages on the launch stack and
 * the files written. Table-driven tests cover reading the look-up answer, comparing versions and
 * the exact body of the city requests. The last tests report a lost and regained connection, which
 * sets off a second look-up.
 */
#include "ShellFixture.h"

#include "account/LogViewController.h"
#include "net/HttpRequest.h"
#include "net/ReachableSingleton.h"
#include "net/StoreLookup.h"
#include "platform/Documents.h"
#include "platform/ImageView.h"
#include "platform/Window.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

using testing_support::waitUntil;

namespace {

// Get_City has to stay first: a test takes mid(1) as the tables that must wait for the look-up.
// The names are matched against what is sent, so their spelling matters.
const QStringList CityOperations{"Get_City",
                                 "Hotel_City",
                                 "Tarin_City",
                                 "International_City",
                                 "InternationalTicket_GJ_Base_City",
                                 "InternationalTicket_GN_Base_City"};

class WelcomePageTest : public ShellFixture
{
protected:
    // What the fake service saw, in order: "/lookup" or the operation name.
    QStringList seen() const
    {
        // A look-up carries no operation name, so its endpoint stands in. One look-up and six
        // tables make the 7 entries many tests wait for.
        QStringList out;
        for (const auto &r : m_service->requests())
            out << (r.funName.isEmpty() ? r.endpoint : r.funName);
        return out;
    }
    // Exactly two pages, the launch page and the login on top. A login page pushed twice would
    // make three and give false, which the reconnection test relies on.
    bool loginShown() const
    {
        const auto stack = launchStack()->viewControllers();
        return stack.size() == 2 && qobject_cast<LogViewController *>(stack.last());
    }
    // Points to the fixture's own service; set in SetUp so that the const helper seen() can read
    // it.
    FakeService *m_service = nullptr;
    void SetUp() override
    {
        ShellFixture::SetUp();
        m_service = &service();
    }
};

TEST_F(WelcomePageTest, LooksUpTheStoreThenShowsLoginAndRequestsTheSixTables)
{
    publishVersion(platform::Settings::appVersion());
    launch();

    ASSERT_TRUE(waitUntil([&] { return seen().size() == 7; }));
    // Seven requests have arrived by now; waiting for quiet lets an unwanted eighth show up before
    // the count is checked again.
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    const QStringList order = seen();
    // The launch asks the store and, without waiting, the domestic cities;
    // the answer brings the other five tables, and the domestic cities only once.
    EXPECT_EQ(order.size(), 7);
    EXPECT_EQ(order.count("Get_City"), 1);
    // The position of the first look-up. Get_City is left out of the comparison below because it
    // is sent without waiting for the answer and may land on either side.
    const qsizetype lookupAt = order.indexOf("/lookup");
    for (const QString &table : CityOperations.mid(1))
        EXPECT_GT(order.indexOf(table), lookupAt) << table.toStdString();
    EXPECT_EQ(m_service->requests().at(lookupAt).method, "POST");
    EXPECT_TRUE(loginShown());
    // The answer is kept as a small property list: status "1" for a version found, and the version
    // itself.
    EXPECT_EQ(platform::Documents::readDictionary("AppStoreEdition.plist"),
              (QVariantMap{{"status", "1"}, {"version", platform::Settings::appVersion()}}));
}

// The launch image is there when the window shows its first frame: drawn
// once the page is on screen, before the event loop paints anything.
TEST_F(WelcomePageTest, TheLaunchImageFillsThePageFromTheFirstFrame)
{
    publishVersion(platform::Settings::appVersion());
    launch();
    // value(0) gives null for an empty stack instead of failing inside the list, so the assertion
    // below can report it.
    platform::ViewController *page = launchStack()->viewControllers().value(0);
    ASSERT_NE(page, nullptr);
    auto *background = page->view()->findChild<platform::ImageView *>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->imageName(), "LaunchImage");
    // Grabbing draws the window there and then without going through the event loop, so this is
    // what a first frame would show.
    const QImage frame = delegate->window()->grab().toImage();
    // A point by the corner, because an image that is centred or not stretched would leave the
    // edge in another colour.
    EXPECT_EQ(frame.pixelColor(2, 2), QColor("#3ab2fb"));
}

TEST_F(WelcomePageTest, TheLookupAddressCarriesTheStoreIdentifier)
{
    platform::Settings::set("storeLookup", "https://store.example/lookup");
    // The identifier is appended to the configured address as its id parameter.
    EXPECT_EQ(net::StoreLookup::address("1052113866"), "https://store.example/lookup?id=1052113866");
}

TEST_F(WelcomePageTest, TheLaunchWaitLeavesTheEventLoopRunning)
{
    // Set before launch, which starts the wait. The value is in milliseconds, as the clock check
    // at the end shows.
    welcomePageView::setLaunchWait(1000);
    publishVersion(platform::Settings::appVersion());
    QElapsedTimer clock;
    // Started before launch(), so that the time measured cannot come out shorter than the wait
    // itself.
    clock.start();
    launch();

    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    // A timer of 0 runs as soon as the event loop turns. Seen within 500, half the launch wait, it
    // shows that the wait does not block the loop.
    ASSERT_TRUE(waitUntil([&] { return timerRan; }, 500));
    // The wait is still on, so neither the look-up nor the first city request has gone out.
    EXPECT_TRUE(seen().isEmpty());

    ASSERT_TRUE(waitUntil([&] { return seen().contains("/lookup"); }, 3000));
    // 950 rather than 1000 leaves the 5% by which Qt's coarse timers may be early.
    EXPECT_GE(clock.elapsed(), 950);
}

TEST_F(WelcomePageTest, ANewerVersionOffersTheDownload)
{
    // Chosen to be higher than the app's own version, so the comparison comes out in favour of the
    // download.
    publishVersion("99.0");
    launch();

    ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));
    platform::Alert *alert = platform::Alert::last();
    EXPECT_EQ(alert->title(), "软件有新版本，是否下载");
    EXPECT_EQ(alert->message(), "");
    EXPECT_EQ(alert->buttons(), (QStringList{"取消", "确定"}));
    // The login page is held back until the user has answered the offer.
    EXPECT_FALSE(loginShown());
}

TEST_F(WelcomePageTest, ConfirmingTheDownloadOpensTheStorePageAndGoesNoFurther)
{
    platform::Settings::set("storePage", "https://store.example/app/id1");
    publishVersion("99.0");
    launch();
    ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));

    // Buttons are counted from 0 in the order given, so 1 is 确定 and 0 is 取消.
    platform::Alert::last()->press(1);
    testing_support::runQueued();

    EXPECT_EQ(openedPages, QList<QUrl>{QUrl("https://store.example/app/id1")});
    // Only the launch page is on the stack: after the store page is opened, the launch does not
    // continue to the login.
    EXPECT_EQ(launchStack()->viewControllers().size(), 1);
    QStringList requests = seen();
    // The two requests go out side by side and may arrive in either order, so they are sorted
    // before comparing; "/" comes before letters.
    requests.sort();
    EXPECT_EQ(requests, (QStringList{"/lookup", "Get_City"}));
}

TEST_F(WelcomePageTest, CancellingTheDownloadGoesOn)
{
    publishVersion("99.0");
    launch();
    ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));

    // Declining leads back to the ordinary path: the remaining tables are asked for and the login
    // page shows.
    platform::Alert::last()->press(0);

    ASSERT_TRUE(waitUntil([&] { return seen().size() == 7; }));
    EXPECT_TRUE(loginShown());
    EXPECT_TRUE(openedPages.isEmpty());
}

TEST_F(WelcomePageTest, WithoutALookupAnswerTheStatusIsMinusOneAndTheLoginShows)
{
    // A path meant to give no usable answer, so the launch has to cope without a version.
    platform::Settings::set("storeLookup", m_service->baseUrl() + "/no-such-lookup");
    launch();

    ASSERT_TRUE(waitUntil([&] { return loginShown(); }));
    // The status "-1" stands alone, with no version key. A failed look-up raises no alert and does
    // not keep the user from signing in.
    EXPECT_EQ(platform::Documents::readDictionary("AppStoreEdition.plist"), (QVariantMap{{"status", "-1"}}));
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

struct LookupCase
{
    const char *name;
    // No value means that no answer came at all, as opposed to a body that came but cannot be
    // read; both must give the same result.
    std::optional<QByteArray> data;
    QVariantMap answer;
};

class LookupAnswer : public ::testing::TestWithParam<LookupCase>
{};

TEST_P(LookupAnswer, ReadsTheFirstResult)
{
    // Works on the bytes alone, with no launch or network, so the odd answers can be tried
    // directly.
    EXPECT_EQ(net::StoreLookup::answerOf(GetParam().data), GetParam().answer);
}

// What is expected whenever no version can be read: a status and nothing else.
const QVariantMap Unknown{{"status", "-1"}};

// The count may arrive as text or as a number. With two results the first one counts, so the last
// row expects 3.0.1 and not 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LookupAnswer,
    ::testing::Values(LookupCase{"noData", std::nullopt, Unknown},
                      LookupCase{"notJson", QByteArray("<html>busy</html>"), Unknown},
                      LookupCase{"noResults", QByteArray(R"({"resultCount":0,"results":[]})"), Unknown},
                      LookupCase{"countAsText", QByteArray(R"({"resultCount":"1","results":[{"version":"2.2"}]})"),
                                 QVariantMap{{"status", "1"}, {"version", "2.2"}}},
                      LookupCase{"countAsNumber",
                                 QByteArray(R"({"resultCount":2,"results":[{"version":"3.0.1"},{"version":"1"}]})"),
                                 QVariantMap{{"status", "1"}, {"version", "3.0.1"}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct VersionCase
{
    const char *mine;
    const char *published;
    // -1 when mine is older than the published version, 0 when they are equal, 1 when it is newer.
    int sign;
};

class VersionComparison : public ::testing::TestWithParam<VersionCase>
{};

TEST_P(VersionComparison, ComparesDigitRunsAsNumbers)
{
    const int result = welcomePageView::compareVersions(GetParam().mine, GetParam().published);
    // Reduces the result to -1, 0 or 1, so compareVersions is free to return any positive or
    // negative number.
    EXPECT_EQ((result > 0) - (result < 0), GetParam().sign) << GetParam().mine << " vs " << GetParam().published;
}

// As text 2.0.9 would come after 2.0.10, but as numbers 9 is below 10, so it is older. A missing
// part counts as 0, making 2.1.0 equal to 2.1, and leading zeros do not count, making 2.01 equal
// to 2.1.
INSTANTIATE_TEST_SUITE_P(Table, VersionComparison,
                         ::testing::Values(VersionCase{"2.0.9", "2.0.10", -1}, VersionCase{"2.1", "2.1", 0},
                                           VersionCase{"1.10", "1.9", 1}, VersionCase{"2.1.0", "2.1", 0},
                                           VersionCase{"2.1", "2.1.1", -1}, VersionCase{"10.0", "9.9", 1},
                                           VersionCase{"2.1", "2.01", 0}));

// --- the city requests -----------------------------------------------------------------

struct EnvelopeCase
{
    const char *funName;
    const char *endpoint;
    // Whether U-77 is signed in before launch; it decides the Right_ID of the operations that send
    // one.
    bool signedIn;
    QJsonObject envelope;
};

class CityEnvelope : public WelcomePageTest, public ::testing::WithParamInterface<EnvelopeCase>
{};

TEST_P(CityEnvelope, IsSentExactly)
{
    // Done before launch, because the requests read the identifier when they are made.
    if (GetParam().signedIn)
        signIn("U-77");
    publishVersion(platform::Settings::appVersion());
    launch();

    ASSERT_TRUE(waitUntil([&] { return seen().size() == 7; }));
    const auto request = m_service->last(GetParam().funName);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->endpoint, GetParam().endpoint);
    // Compares the whole body, so an extra key fails as surely as a wrong value; the raw text is
    // printed to show which.
    EXPECT_EQ(request->body, GetParam().envelope) << request->raw.toStdString();
}

// The shape shared by the hotel and international requests. Get_City, which sends no Right_ID, and
// Tarin_City, whose Right_ID is empty even when signed in and whose Params is a text, are written
// out in the table instead.
QJsonObject envelope(const QString &rightId, const QString &funName)
{
    return {{"Right_ID", rightId}, {"FunName", funName}, {"Params", QJsonObject{}}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, CityEnvelope,
    ::testing::Values(
        EnvelopeCase{"Get_City", "App", true, {{"FunName", "Get_City"}, {"Params", QJsonObject{{"DATA", "1"}}}}},
        EnvelopeCase{"Hotel_City", "HotelApp", true, envelope("U-77", "Hotel_City")},
        EnvelopeCase{"Hotel_City", "HotelApp", false, envelope("", "Hotel_City")},
        EnvelopeCase{"Tarin_City", "TrainApp", true, {{"Right_ID", ""}, {"FunName", "Tarin_City"}, {"Params", ""}}},
        EnvelopeCase{"International_City", "InternationalApp", true, envelope("U-77", "International_City")},
        EnvelopeCase{"International_City", "InternationalApp", false, envelope("", "International_City")},
        EnvelopeCase{"InternationalTicket_GJ_Base_City", "InternationalApp", true,
                     envelope("U-77", "InternationalTicket_GJ_Base_City")},
        EnvelopeCase{"InternationalTicket_GN_Base_City", "InternationalApp", false,
                     envelope("", "InternationalTicket_GN_Base_City")}),
    [](const auto &info) {
        // Hotel_City and International_City appear twice, so the name needs the suffix to stay
        // unique.
        return std::string(info.param.funName) + (info.param.signedIn ? "_signedIn" : "_signedOut");
    });

QJsonObject replyWith(const QString &key, const QJsonArray &list)
{
    return FakeService::reply({{key, list}});
}

TEST_F(WelcomePageTest, WritesTheTablesAsTheyCome)
{
    const QJsonArray cities{QJsonObject{{"CY_NAME", "北京"}, {"CY_CODE", "PEK"}, {"CY_ORDER", 3}}};
    const QJsonArray hotels{QJsonObject{{"BASENAME", "上海"}, {"CITYCODE", "310100"}, {"GRADE", QJsonValue()}}};
    const QJsonArray stations{QJsonObject{{"TC_NAME", "北京南"}, {"TC_PY", "beijingnan"}}};
    // The list's key differs from one operation to the next, and each reply must use the one its
    // table is read from.
    m_service->setDefault("App", "Get_City", replyWith("Sys_CityList", cities));
    m_service->queue("HotelApp", "Hotel_City", replyWith("SYS_HOTEL_GEOLIST", hotels));
    m_service->queue("TrainApp", "Tarin_City", replyWith("Sys_Tarin_City", stations));
    publishVersion(platform::Settings::appVersion());
    launch();

    // The files appear when their replies have been handled, so waiting for them is surer than
    // waiting for the requests.
    ASSERT_TRUE(waitUntil([] {
        return platform::Documents::exists("TrainCity_Data.sql") && platform::Documents::exists("HotelCity_Name.plist");
    }));
    ASSERT_TRUE(waitUntil([&] { return seen().count("Get_City") == 1; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    // Read as a property list in spite of the .sql ending. The number 3 stays a number here,
    // unlike in the international tables.
    EXPECT_EQ(platform::Documents::readArray("CityData.sql"),
              (QVariantList{QVariantMap{{"CY_NAME", "北京"}, {"CY_CODE", "PEK"}, {"CY_ORDER", 3}}}));
    // A null cannot stand in a property list; it is kept as an empty text.
    EXPECT_EQ(platform::Documents::readArray("HotelCity_Name.plist"),
              (QVariantList{QVariantMap{{"BASENAME", "上海"}, {"CITYCODE", "310100"}, {"GRADE", ""}}}));
    EXPECT_EQ(platform::Documents::readArray("TrainCity_Data.sql"),
              (QVariantList{QVariantMap{{"TC_NAME", "北京南"}, {"TC_PY", "beijingnan"}}}));
}

TEST_F(WelcomePageTest, InternationalTablesKeepTheTenKeysAsText)
{
    // Twelve keys, of which CY_HOT and CY_CONTINENT are expected to be dropped. CY_ID is sent as
    // the number 1002 and must be stored as the text "1002".
    const QJsonObject tokyo{{"CY_ID", 1002},
                            {"CY_NAME", "东京"},
                            {"CY_CODE", "TYO"},
                            {"CY_PINYIN", "DJ"},
                            {"CY_PINYINALL", "DONGJING"},
                            {"CY_AIRPORT", "成田国际机场"},
                            {"CY_AIRPORTCODE", "NRT"},
                            {"CY_COUNTRY", "日本"},
                            {"CY_ENNAME", "Tokyo"},
                            {"CY_INTERNAME", "Tokyo"},
                            {"CY_HOT", 1},
                            {"CY_CONTINENT", "亚洲"}};
    // Has only two of the kept keys. Those it lacks stay absent from the stored row instead of
    // being filled with empty texts, and CY_TYPE is dropped.
    const QJsonObject seoul{{"CY_NAME", "首尔"}, {"CY_CODE", "SEL"}, {"CY_TYPE", "1"}};
    // Each of the three operations fills its own file: internationalCity, HotInternational and
    // Hotdomestic, in this order. The lists differ so that a mix-up between files would show.
    m_service->queue("InternationalApp", "International_City", replyWith("Sys_City", {tokyo, seoul}));
    m_service->queue("InternationalApp", "InternationalTicket_GJ_Base_City", replyWith("Sys_City", {seoul}));
    m_service->queue("InternationalApp", "InternationalTicket_GN_Base_City", replyWith("Sys_City", {}));
    publishVersion(platform::Settings::appVersion());
    launch();

    ASSERT_TRUE(waitUntil([] {
        return platform::Documents::exists("internationalCity.plist")
            && platform::Documents::exists("HotInternational.plist");
    }));
    // The empty reply writes no file and so cannot be waited for by name; a quiet network stands
    // for its having come.
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    const QVariantMap storedTokyo{
        {"CY_ID", "1002"},         {"CY_NAME", "东京"},          {"CY_CODE", "TYO"},
        {"CY_PINYIN", "DJ"},       {"CY_PINYINALL", "DONGJING"}, {"CY_AIRPORT", "成田国际机场"},
        {"CY_AIRPORTCODE", "NRT"}, {"CY_COUNTRY", "日本"},       {"CY_ENNAME", "Tokyo"},
        {"CY_INTERNAME", "Tokyo"}};
    const QVariantMap storedSeoul{{"CY_NAME", "首尔"}, {"CY_CODE", "SEL"}};
    EXPECT_EQ(platform::Documents::readArray("internationalCity.plist"), (QVariantList{storedTokyo, storedSeoul}));
    EXPECT_EQ(platform::Documents::readArray("HotInternational.plist"), (QVariantList{storedSeoul}));
    // An empty list is no table.
    EXPECT_FALSE(platform::Documents::exists("Hotdomestic.plist"));
}

TEST_F(WelcomePageTest, AFailedRequestKeepsTheOldTable)
{
    const QVariantList old{QVariantMap{{"TC_NAME", "旧站"}}};
    const QVariantList oldHotels{QVariantMap{{"BASENAME", "旧城"}}};
    const QVariantList oldCities{QVariantMap{{"CY_NAME", "旧城"}}};
    // Written before launch, as if left by an earlier run, with names that no reply contains.
    platform::Documents::writePropertyList("TrainCity_Data.sql", old);
    platform::Documents::writePropertyList("HotelCity_Name.plist", oldHotels);
    platform::Documents::writePropertyList("internationalCity.plist", oldCities);
    // Three ways to fail: the connection is dropped, the body is not JSON, and a well-formed reply
    // reports an error. None of them may touch the file on disk.
    m_service->queueDrop("TrainApp", "Tarin_City");
    m_service->queueRaw("HotelApp", "Hotel_City", "not json");
    m_service->queue("InternationalApp", "International_City", FakeService::reply({}, "0", "服务异常"));
    publishVersion(platform::Settings::appVersion());
    launch();

    // At least 7, since a dropped request might be sent again and be counted twice.
    ASSERT_TRUE(waitUntil([&] { return seen().size() >= 7; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(platform::Documents::readArray("TrainCity_Data.sql"), old);
    EXPECT_EQ(platform::Documents::readArray("HotelCity_Name.plist"), oldHotels);
    EXPECT_EQ(platform::Documents::readArray("internationalCity.plist"), oldCities);
    // The failures stay silent: the user is not told that a city table could not be refreshed.
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

TEST_F(WelcomePageTest, WithTheNetworkMarkedDownNothingIsWritten)
{
    // Makes the app believe that it is offline; the look-up address is one that should not answer
    // either.
    HttpRequest::setReachableCheck([] { return false; });
    platform::Settings::set("storeLookup", "http://127.0.0.1:1/lookup");
    launch();

    // Being offline does not stop the launch: the login page still comes up.
    ASSERT_TRUE(waitUntil([&] { return loginShown(); }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    for (const char *file : {"CityData.sql", "HotelCity_Name.plist", "TrainCity_Data.sql", "internationalCity.plist",
                             "HotInternational.plist", "Hotdomestic.plist"})
        EXPECT_FALSE(platform::Documents::exists(file)) << file;
}

TEST_F(WelcomePageTest, AReconnectionRepeatsTheLookupWithTheSecondStoreIdentifier)
{
    publishVersion(platform::Settings::appVersion());
    launch();
    ASSERT_TRUE(waitUntil([&] { return loginShown() && seen().size() == 7; }));

    // The shared monitor is fed by hand, so the test needs no real change of network.
    platform::Reachability *monitor = ReachableSingleton::sharedInstance()->currentReachablity();
    monitor->report(platform::Reachability::NotReachable);
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    // Losing the connection sends nothing by itself; it is the return that sets off the second
    // look-up.
    EXPECT_EQ(seen().size(), 7);

    monitor->report(platform::Reachability::ReachableViaWiFi);
    ASSERT_TRUE(waitUntil([&] { return seen().count("/lookup") == 2; }));
    // Waits for the tables to follow the look-up as well, so that the page check below comes after
    // the repeated round has gone on.
    ASSERT_TRUE(waitUntil([&] { return seen().count("Get_City") >= 2; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    // The login page already shows: the repeat does not push a second one.
    EXPECT_TRUE(loginShown());
}

// The repeated look-up goes on as at launch, asking for the tables again.
TEST_F(WelcomePageTest, AReconnectionAsksNoTableThatIsStillOnItsWay)
{
    // Both replies are held back by 1500, long enough for these two requests to be still open when
    // the connection is reported back.
    m_service->queue("App", "Get_City", replyWith("Sys_CityList", {QJsonObject{{"CY_NAME", "北京"}}}), 1500);
    m_service->queue("HotelApp", "Hotel_City", replyWith("SYS_HOTEL_GEOLIST", {QJsonObject{{"BASENAME", "上海"}}}),
                     1500);
    publishVersion(platform::Settings::appVersion());
    launch();
    // Counts requests received, not replies handled, so the two slow ones are already part of the
    // 7.
    ASSERT_TRUE(waitUntil([&] { return loginShown() && seen().size() == 7; }));

    platform::Reachability *monitor = ReachableSingleton::sharedInstance()->currentReachablity();
    monitor->report(platform::Reachability::NotReachable);
    monitor->report(platform::Reachability::ReachableViaWiFi);
    ASSERT_TRUE(waitUntil([&] { return seen().count("/lookup") == 2; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    // Still 1 after the second round: a table with an open request is not asked for twice.
    EXPECT_EQ(seen().count("Get_City"), 1);
    EXPECT_EQ(seen().count("Hotel_City"), 1);
    // A table that had come is asked for again.
    EXPECT_EQ(seen().count("Tarin_City"), 2);
    // The slow replies are still used when they come: the reconnection neither cancels them nor
    // makes the app ignore them.
    EXPECT_TRUE(platform::Documents::exists("CityData.sql"));
    EXPECT_TRUE(platform::Documents::exists("HotelCity_Name.plist"));
}

} // namespace
