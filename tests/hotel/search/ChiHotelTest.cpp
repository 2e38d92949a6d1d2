/*
 * Drives the hotel search page as a user would, by tapping and dragging named widgets, and checks
 * both what the form shows and what its query sends. The fixture fixes the date, stores a small
 * city table and supplies a fake service, so replies, stays and city codes are known beforehand. A
 * typical test shows a page, changes a choice, then runs a query and reads the parameters of the
 * recorded request. Position sources and geocoders are replaced per test, and the shared platform
 * state behind them is put back in teardown. A query needs a trip nature chosen first, which is
 * why so many tests tap "因公" before it.
 */
#include "hotel/search/ChiHotel.h"
#include "hotel/search/ChiHotelHeaderView.h"
#include "hotel/search/HotelListController.h"
#include "hotel/search/KeywordHotelAddressController.h"
#include "hotel/search/PriceStarBackFooterView.h"
#include "hotel/search/WLRangeSlider.h"

#include "support/AccessibilityAudit.h"
#include "support/ScreenTest.h"

#include "net/DataBase.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/MSSCalendarViewController.h"
#include "platform/ActivityIndicator.h"
#include "platform/Clock.h"
#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Location.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/Timer.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QAccessible>
#include <QGeoPositionInfoSource>
#include <QJsonArray>
#include <QLabel>

using namespace testing_support;

namespace {

// A position source that answers every start with one fix, fails it, or says nothing.
class TestSource : public QGeoPositionInfoSource
{
public:
    // Fix delivers a position, Fails raises AccessError, and Silent emits nothing, so that only
    // the page's own time limit can end the wait.
    enum Answer { Fix, Fails, Silent };
    TestSource(Answer answer, QObject *parent)
        : QGeoPositionInfoSource(parent)
        , m_answer(answer)
    {
    }
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_answer == Fails ? AccessError : NoError; }
    // Continuous updates and single requests share one path, so the page gets the same answer
    // whichever way it asks. A start yields one answer, not a stream.
    void startUpdates() override { requestUpdate(0); }
    void stopUpdates() override {}
    void requestUpdate(int) override
    {
        // Nothing is queued here, so waiting on the event loop would not bring an answer; the test
        // has to fire the time limit itself.
        if (m_answer == Silent)
            return;
        // Queued, so the answer arrives from the event loop after the caller has returned, as with
        // a real device. With this object as the context, Qt drops a pending answer if the source
        // is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The coordinate only has to be valid: the geocoders set by these tests ignore it
                // and answer with a place of their own.
                if (m_answer == Fails)
                    emit errorOccurred(AccessError);
                else
                    emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(22.5, 114.0), QDateTime()));
            },
            Qt::QueuedConnection);
    }

private:
    Answer m_answer;
};

// Shared ground for the search page tests. The helpers work on whichever page the test has shown,
// and the fake service is fetched anew for each test.
class ChiHotelTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        fake = &service();
        // The last day of a year makes the default one-night stay end in the next one, so a wrong
        // year in either date shows up. Weekday words and "今天" are also counted from this day.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
        QVariantList cities;
        // These three are the hotel cities the page can know. 苏州 and 广州 are left out, and later
        // tests rely on that to reach the branch for an unknown city.
        for (const auto &[name, code] :
             {std::pair<QString, QString>{"北京", "110100"}, {"上海", "310100"}, {"深圳", "440300"}})
            cities << QVariantMap{{"BASENAME", name}, {"CITYCODE", code}};
        // Stored before a test creates its page, so the table is in place whenever the page reads
        // it.
        DataBase().senderWithKeepCatalogue("HotelCity_Name.plist", cities);
    }
    void TearDown() override
    {
        // The clock and the location settings are static and would outlast the test. Without these
        // resets a test that turns location services off, or installs a geocoder, would change the
        // outcome of the tests after it.
        platform::Clock::reset();
        platform::Location::setSourceFactory({});
        platform::Location::setGeocoder({});
        platform::Location::setLocationServicesEnabled(true);
        ScreenTest::TearDown();
    }
    // Entries are given oldest first: the page lists the last one at the top. Tests call this
    // before creating the page, so that the history is there from its start.
    static void storeHistory(const QList<QVariantMap> &entries)
    {
        QVariantList list;
        for (const QVariantMap &entry : entries)
            list << entry;
        platform::Preferences::standard().setObject("cityData", list);
    }
    // Taps the query button and returns the parameters that were sent, or an empty object if no
    // request was recorded. An empty reply argument stands for the normal success, DATA "HQ1". The
    // trip nature must already be chosen, or the page raises an alert and sends nothing.
    QJsonObject query(ChiHotel *page, const QJsonObject &reply = {})
    {
        fake->queue("HotelApp", "Add_Hotel_Query_Cache", reply.isEmpty() ? ret(QJsonObject{{"DATA", "HQ1"}}) : reply);
        // A successful registration opens the hotel list, so its data request gets a standing
        // answer of zero records instead of being left without a reply.
        fake->setDefault("HotelApp", "Select_Hotel_Data", ret(QJsonObject{{"Record_Count", "0"}}));
        // ASSERT macros need a function returning void, so the outer check is an EXPECT. The
        // ASSERT inside leaves only the lambda, and a failed tap then surfaces as a request that
        // did not come.
        EXPECT_TRUE(
            waitForReplies("Add_Hotel_Query_Cache", [&] { ASSERT_TRUE(tapNamed(page->view(), "查      询")); }));
        const auto request = fake->last("Add_Hotel_Query_Cache");
        return request ? request->params() : QJsonObject();
    }

    // The search page above a root, with "上海" chosen as its city; null if that fails.
    ChiHotel *pushedInShanghai()
    {
        show(new platform::ViewController);
        auto *page = push(new ChiHotel);
        if (!tapNamed(page->view(), "城市") || !waitForTop<AddressPickerDemo>() || !tapNamed(topPage()->view(), "上海"))
            return nullptr;
        // Comparing with the same pointer makes sure that the picker returned to this page and not
        // to another search page.
        return waitForTop<ChiHotel>() == page ? page : nullptr;
    }

    // The search form's table, as shown.
    static platform::TableView *table(ChiHotel *page)
    {
        return page->view()->findChild<platform::TableView *>(QStringLiteral("tableView"));
    }

    FakeService *fake = nullptr;
};

TEST_F(ChiHotelTest, TheDefaultQueryAtTheYearsEnd)
{
    // Nothing but the trip nature is chosen in this test, so the other values checked below are
    // the page's defaults.
    auto *page = show(new ChiHotel);
    EXPECT_EQ(page->title(), "酒店查询");
    EXPECT_EQ(page->headerView->cityName->text(), "北京");
    EXPECT_EQ(page->headerView->nights->text(), "共1晚");
    EXPECT_TRUE(page->headerView->checkIn->text().contains("12月31日 "));
    EXPECT_TRUE(page->headerView->checkIn->text().contains("今天"));
    EXPECT_TRUE(page->headerView->checkOut->text().contains("明天"));
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    const QJsonObject params = query(page);
    // The whole object is compared, so an extra parameter fails as much as a missing one. With no
    // city chosen the code is "0101", although the city table gives 北京 the code 110100; choosing
    // 北京 in the picker is what switches to the table's code.
    EXPECT_EQ(params,
              (QJsonObject{{"CITYCODE", "0101"},
                           {"CITYNAME", "北京"},
                           {"GJZ_TXT", ""},
                           {"GRADE", ""},
                           {"PRICE1", ""},
                           {"PRICE2", ""},
                           {"S_DATE", "2026-12-31"},
                           {"E_DATE", "2027-01-01"},
                           {"G_OR_S", "1"}}));
    EXPECT_FALSE(fake->last("Add_Hotel_Query_Cache")->body.contains("Version"));
    auto *list = waitForTop<HotelListController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DATA, "HQ1");
    // The list page receives the city under BASENAME, while the query sends the same name as
    // CITYNAME.
    EXPECT_EQ(*list->cyDict, (QJsonObject{{"CITYCODE", "0101"}, {"BASENAME", "北京"}}));
    // The DATA of the reply serves as the handle of the registered query: it goes to the list page
    // and is stored under this key. G_OR_S "1" is the business trip; the personal one is stored as
    // "2".
    EXPECT_EQ(platform::Preferences::standard().stringForKey("ChiHotelCOOD"), "HQ1");
    EXPECT_EQ(platform::Preferences::standard().stringForKey("G_OR_S"), "1");
}

TEST_F(ChiHotelTest, TripNatureIsAskedFor)
{
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    // A second tap on the chosen nature takes it off again, which leaves the form with neither
    // chosen.
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    EXPECT_FALSE(page->headerView->business->isSelected());
    ASSERT_TRUE(tapNamed(page->view(), "查      询"));
    EXPECT_EQ(nextAlertTitle(), "请选择订票性质");
    // The check comes before any side effect: no request goes out and no trip nature is stored.
    EXPECT_EQ(fake->count("Add_Hotel_Query_Cache"), 0);
    EXPECT_FALSE(platform::Preferences::standard().contains("G_OR_S"));
    // Unlike the double tap above, choosing the other nature moves the selection, so the two are
    // not on together.
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    ASSERT_TRUE(tapNamed(page->view(), "因私"));
    EXPECT_FALSE(page->headerView->business->isSelected());
    EXPECT_TRUE(page->headerView->personal->isSelected());
}

TEST_F(ChiHotelTest, ARefusedRegistrationSaysWhyAndTakesTheOverlayDown)
{
    struct Case
    {
        std::function<void()> queue;
        QString alert;
    };
    // The first case carries DATA but is refused, and the service's own message is shown. The
    // second is accepted with an empty DATA and the third gets no reply; neither has a message to
    // show, so both end in the general network alert.
    const Case cases[] = {
        {[&] {
             fake->queue("HotelApp", "Add_Hotel_Query_Cache", ret(QJsonObject{{"DATA", "x"}}, "0", "请重新登录"));
         },
         "请重新登录"},
        {[&] {
             fake->queue("HotelApp", "Add_Hotel_Query_Cache", ret(QJsonObject{{"DATA", ""}}));
         },
         "网络异常，请稍后重试"},
        {[&] { fake->queueDrop("HotelApp", "Add_Hotel_Query_Cache"); }, "网络异常，请稍后重试"},
    };
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "因私"));
    for (const Case &c : cases) {
        // One page serves all the cases, so the alert of the previous case is cleared before the
        // next one is read.
        platform::Alert::dismissAll();
        c.queue();
        ASSERT_TRUE(
            waitForReplies("Add_Hotel_Query_Cache", [&] { ASSERT_TRUE(tapNamed(page->view(), "查      询")); }));
        EXPECT_EQ(nextAlertTitle(), c.alert);
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
        EXPECT_EQ(topPage(), page);
        // The query handle is stored only on success, whereas the trip nature is kept although the
        // registration was refused.
        EXPECT_FALSE(platform::Preferences::standard().contains("ChiHotelCOOD"));
        EXPECT_EQ(platform::Preferences::standard().stringForKey("G_OR_S"), "2");
    }
}

TEST_F(ChiHotelTest, HistoryRowsAndTheirCities)
{
    QList<QVariantMap> entries;
    // Eight keywords, one entry without a keyword and a second k7 in another city make ten
    // entries, more than the page lists.
    for (int i = 1; i <= 8; ++i)
        entries << QVariantMap{{"GJZ_TXT", QStringLiteral("k%1").arg(i)}, {"CITYNAME", "北京"}, {"CITYCODE", "110100"}};
    entries << QVariantMap{{"CITYNAME", "北京"}};
    entries << QVariantMap{{"GJZ_TXT", "k7"}, {"CITYNAME", "上海"}, {"CITYCODE", "310100"}};
    storeHistory(entries);
    auto *page = show(new ChiHotel);
    // Newest first, five at most. The entry without GJZ_TXT is skipped and does not use up a
    // place, and the repeated k7 is listed twice. Six rows are those five plus row 0, so row 1 is
    // the first keyword.
    EXPECT_EQ(page->recordArr, (QStringList{"k7", "k8", "k7", "k6", "k5"}));
    EXPECT_EQ(table(page)->numberOfRowsInSection(0), 6);
    // A history row: the newest entry of its keyword gives the city.
    ASSERT_TRUE(tapRow(table(page), {0, 1}));
    EXPECT_EQ(page->headerView->keyword->text(), "k7");
    EXPECT_TRUE(page->headerView->keywordClear->isVisible());
    EXPECT_EQ(page->headerView->cityName->text(), "上海");
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    const QJsonObject params = query(page);
    // The city of the history entry reaches the query as well as the label: 310100 belongs to the
    // later k7, 110100 to the earlier one.
    EXPECT_EQ(params.value("CITYCODE").toString(), "310100");
    EXPECT_EQ(params.value("GJZ_TXT").toString(), "k7");
}

TEST_F(ChiHotelTest, AKeywordBackFromTheKeywordPage)
{
    // The same keyword is stored for two cities with 上海 the older, so the city shown at the end
    // tells which entry was used. A tap on a history row goes by the newest entry instead.
    storeHistory({QVariantMap{{"GJZ_TXT", "国贸"}, {"CITYNAME", "上海"}, {"CITYCODE", "310100"}},
                  QVariantMap{{"GJZ_TXT", "国贸"}, {"CITYNAME", "北京"}, {"CITYCODE", "110100"}}});
    // Standing replies, because the keyword page may ask more than once. The brand row tapped
    // below takes its text, "国贸", from this DATA.
    fake->setDefault("HotelApp", "Get_SYS_HOTEL_LANDMARK_Data", ret(QJsonObject{{"DATA", "国贸"}}));
    fake->setDefault("HotelApp", "Get_Districts_Data", ret(QJsonObject{}));
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "关键字"));
    auto *keywordPage = waitForTop<KeywordHotelAddressController>();
    ASSERT_NE(keywordPage, nullptr);
    // Opened with no city yet: 北京 of the table.
    EXPECT_EQ(keywordPage->topDict->value("CITYCODE").toString(), "110100");
    // The brand row is filled from a reply, so tapping before the network is idle could find an
    // empty table.
    ASSERT_TRUE(waitForIdleNetwork());
    // The brand chosen, the keyword page closes.
    ASSERT_TRUE(tapNamed(keywordPage->view(), "热门品牌"));
    ASSERT_TRUE(tapRow(keywordPage->view()->findChild<platform::TableView *>("brandTableView"), {0, 0}));
    ASSERT_EQ(waitForTop<ChiHotel>(), page);
    // The oldest entry of the keyword gives the city.
    EXPECT_EQ(page->headerView->cityName->text(), "上海");
    EXPECT_EQ(page->form.params().value("GJZ_TXT").toString(), "国贸");
    // The arrow gives way to the clear button while a keyword is set.
    EXPECT_FALSE(page->headerView->keywordArrow->isVisible());
    ASSERT_TRUE(tapNamed(page->view(), "清除关键字"));
    // The label falls back to its prompt, but the prompt is not sent: the parameter becomes empty.
    EXPECT_EQ(page->headerView->keyword->text(), "关键字/酒店/地址");
    EXPECT_EQ(page->form.params().value("GJZ_TXT").toString(), "");
}

TEST_F(ChiHotelTest, PickingACity)
{
    auto *page = show(new ChiHotel);
    // Set directly on the form, without a history entry, so that only a change of city can clear
    // it.
    page->form.setKeyword("王府井");
    struct Case
    {
        QString picked;
        QString shown;
        QString code;
        QString keyword;
    };
    // Hot cities of the picker, the last one no hotel city.
    const Case cases[] = {
        {"北京", "北京", "110100", "王府井"}, // the city shown: the keyword stays
        {"上海", "上海", "310100", ""},
        {"广州", "广州", "310100", ""}, // no such hotel city: the search keeps its city
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(tapNamed(page->view(), "城市"));
        auto *picker = waitForTop<AddressPickerDemo>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->isInteger, "2");
        ASSERT_TRUE(tapNamed(picker->view(), c.picked));
        ASSERT_EQ(waitForTop<ChiHotel>(), page);
        EXPECT_EQ(page->headerView->cityName->text(), c.shown);
        EXPECT_EQ(page->form.cityCode(), c.code);
        EXPECT_EQ(page->form.params().value("GJZ_TXT").toString(), c.keyword);
    }
}

TEST_F(ChiHotelTest, LocatingCountsAsAChoiceOfTheCity)
{
    platform::Location::setSourceFactory([](QObject *parent) { return new TestSource(TestSource::Fix, parent); });
    struct Case
    {
        platform::Placemark place;
        QString shown;
        QString code;
    };
    // 深圳市 matches the table without its suffix. A placemark with an empty second field falls back
    // to the third, as for 上海. 苏州 is not in the table, so locating counts as failed and the query
    // keeps the default code "0101".
    const Case cases[] = {
        {{"", "深圳市", "广东省"}, "深圳", "440300"},
        {{"", "", "上海"}, "上海", "310100"},
        {{"", "苏州市", "江苏省"}, "定位失败", "0101"},
    };
    for (const Case &c : cases) {
        // The place is captured by copy because the geocoder stays installed until teardown, after
        // the cases of this test are gone.
        platform::Location::setGeocoder(
            [place = c.place](const QGeoCoordinate &, platform::Location::GeocodeAnswer answer) {
                answer({place}, {});
            });
        auto *page = show(new ChiHotel);
        ASSERT_TRUE(tapNamed(page->view(), "定位"));
        // The locate button is hidden while locating is under way, so its return marks the end of
        // success and failure alike.
        ASSERT_TRUE(waitUntil([&] { return page->headerView->locateButton->isVisible(); }));
        EXPECT_FALSE(page->headerView->spinner->isAnimating());
        EXPECT_EQ(page->headerView->cityName->text(), c.shown);
        ASSERT_TRUE(tapNamed(page->view(), "因公"));
        EXPECT_EQ(query(page).value("CITYCODE").toString(), c.code);
    }
}

TEST_F(ChiHotelTest, TheSpinnerAlwaysStops)
{
    platform::Location::setLocationServicesEnabled(false);
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "定位"));
    EXPECT_EQ(nextAlertMessage(), "定位不成功 ,请确认开启定位");
    // Declining the alert ends the attempt at once, so no waiting is needed before the checks.
    platform::Alert::last()->press(1); // 取消
    EXPECT_TRUE(page->headerView->locateButton->isVisible());
    EXPECT_FALSE(page->headerView->spinner->isAnimating());

    platform::Location::setLocationServicesEnabled(true);
    // The second attempt runs on the same page, which shows that a declined one leaves the button
    // usable. Here a position arrives but the geocoder returns no place, so the failure comes one
    // step later.
    platform::Location::setSourceFactory([](QObject *parent) { return new TestSource(TestSource::Fix, parent); });
    platform::Location::setGeocoder(
        [](const QGeoCoordinate &, platform::Location::GeocodeAnswer answer) { answer({}, "none"); });
    ASSERT_TRUE(tapNamed(page->view(), "定位"));
    ASSERT_TRUE(waitUntil([&] { return page->headerView->locateButton->isVisible(); }));
    EXPECT_EQ(page->headerView->cityName->text(), "定位失败");
}

TEST_F(ChiHotelTest, LocatingAfterTheServicesAlertEndsWithTheCityKept)
{
    struct Case
    {
        const char *locator;
        platform::Location::SourceFactory source;
        bool silent; // says nothing until the time limit ends the wait
    };
    // Three ways for a locator to yield no position: it cannot be created, it reports an error, or
    // it stays quiet. The first two end by themselves, the last only through the time limit.
    const Case cases[] = {
        {"no position source", [](QObject *) -> QGeoPositionInfoSource * { return nullptr; }, false},
        {"a source that fails", [](QObject *parent) { return new TestSource(TestSource::Fails, parent); }, false},
        {"a source that never answers", [](QObject *parent) { return new TestSource(TestSource::Silent, parent); },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locator);
        platform::Location::setLocationServicesEnabled(false);
        platform::Location::setSourceFactory(c.source);
        auto *page = show(new ChiHotel);
        ASSERT_TRUE(tapNamed(page->view(), "定位"));
        EXPECT_EQ(nextAlertMessage(), "定位不成功 ,请确认开启定位");
        // Confirming goes on to locate even though the services are still off, whereas the other
        // button stops there.
        platform::Alert::last()->press(0); // 确定
        if (c.silent) {
            // The limit is found as a timer below the page and fired by hand, so the test does not
            // wait in real time. The hidden locate button is checked first, to prove that the
            // attempt was still running.
            auto *limit = page->findChild<platform::Timer *>();
            ASSERT_NE(limit, nullptr);
            EXPECT_FALSE(page->headerView->locateButton->isVisible());
            limit->fire();
        }
        ASSERT_TRUE(waitUntil([&] { return page->headerView->locateButton->isVisible(); }));
        EXPECT_FALSE(page->headerView->spinner->isVisible());
        EXPECT_FALSE(page->headerView->spinner->isAnimating());
        EXPECT_EQ(page->headerView->cityName->text(), "定位失败");
        ASSERT_TRUE(tapNamed(page->view(), "因公"));
        const QJsonObject params = query(page);
        // "定位失败" is only text on the form: the query still sends the name and code of the default
        // city.
        EXPECT_EQ(params.value("CITYCODE").toString(), "0101");
        EXPECT_EQ(params.value("CITYNAME").toString(), "北京");
    }
}

// The stay row opens the stay calendar on the stay shown; a stay confirmed
// there comes back with its nights and weekday words.
TEST_F(ChiHotelTest, TheStayCalendarOpensOnTheStayShown)
{
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->limitMonth, 180);
    EXPECT_EQ(calendar->type, 2);
    EXPECT_TRUE(calendar->beforeTodayCanTouch);
    EXPECT_FALSE(calendar->afterTodayCanTouch);
    // The calendar takes whole seconds since the epoch at local midnight, so both ends must be the
    // start of their day to match.
    EXPECT_EQ(calendar->startDate, QDate(2026, 12, 31).startOfDay().toSecsSinceEpoch());
    EXPECT_EQ(calendar->endDate, QDate(2027, 1, 1).startOfDay().toSecsSinceEpoch());
    EXPECT_TRUE(calendar->showChineseHoliday);
    EXPECT_TRUE(calendar->showChineseCalendar);
    EXPECT_TRUE(calendar->showHolidayDifferentColor);
    EXPECT_TRUE(calendar->showAlertView);
    ASSERT_EQ(calendar->delegate, static_cast<MSSCalendarViewControllerDelegate *>(page));
    // The confirmation is called through the delegate, without tapping days. The stay crosses a
    // month end: 30 April 2027, a Friday, to 2 May, a Sunday, is two nights.
    calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 4, 30).startOfDay().toSecsSinceEpoch(),
                                                              QDate(2027, 5, 2).startOfDay().toSecsSinceEpoch());
    EXPECT_TRUE(waitUntil([&] { return topPage() == page; }));
    EXPECT_EQ(page->headerView->nights->text(), "共2晚");
    EXPECT_TRUE(page->headerView->checkIn->text().contains("04月30日 "));
    EXPECT_TRUE(page->headerView->checkIn->text().contains("周五"));
    EXPECT_TRUE(page->headerView->checkOut->text().contains("周日"));
}

TEST_F(ChiHotelTest, PriceAndStarRow)
{
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    PriceStarBackFooterView *sheet = page->view()->findChild<PriceStarBackFooterView *>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isShown());
    // Tapped as 2 and then 1 on purpose: both the row text and GRADE "2,1" keep the order of the
    // taps rather than that of the buttons.
    tap(sheet->starButtons.at(2));
    tap(sheet->starButtons.at(1));
    tap(sheet->determine);
    EXPECT_FALSE(sheet->isShown());
    EXPECT_EQ(page->headerView->priceStar->text(), "三星级/舒适,经济/客栈");
    EXPECT_TRUE(page->headerView->priceClear->isVisible());
    EXPECT_FALSE(page->headerView->priceArrow->isVisible());
    ASSERT_TRUE(tapNamed(page->view(), "因公"));
    EXPECT_EQ(query(page).value("GRADE").toString(), "2,1");
    // The query has opened the hotel list above the form, so the form must be brought back before
    // its clear button can be tapped. The trip nature is still chosen, and the second query needs
    // no new tap.
    navigation->popToRootViewControllerAnimated(false);
    ASSERT_TRUE(tapNamed(page->view(), "清除价格星级"));
    EXPECT_EQ(page->headerView->priceStar->text(), "价格/星级");
    EXPECT_FALSE(page->headerView->priceClear->isVisible());
    EXPECT_EQ(query(page).value("GRADE").toString(), "");
}

// Several star kinds may be on at once: a reader hears each star button, "不限"
// among them, as a check box, checked as the sheet draws it after each tap.
TEST_F(ChiHotelTest, StarButtonsReadAsCheckBoxesCheckedAsDrawn)
{
    auto *page = show(new ChiHotel);
    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    auto *sheet = page->view()->findChild<PriceStarBackFooterView *>();
    ASSERT_NE(sheet, nullptr);
    const QStringList stars{"不限", "经济/客栈", "三星级/舒适", "四星级/高档", "五星级/豪华", "公寓"};
    // A label of the price scale reads "不限" too; the star is the button.
    const auto star = [sheet](const QString &name) { return shownReadAs<ui::Button>(sheet, name); };
    // Gathers the names a screen reader would hear as checked. They come in the order of the list
    // above, not in tap order, which is why the first expectation after two taps names 经济/客栈
    // first.
    const auto checked = [&] {
        QStringList on;
        for (const QString &name : stars) {
            ui::Button *button = star(name);
            EXPECT_NE(button, nullptr) << name.toStdString();
            if (!button)
                continue;
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
            EXPECT_EQ(read->role(), QAccessible::CheckBox) << name.toStdString();
            EXPECT_TRUE(read->state().checkable) << name.toStdString();
            if (read->state().checked)
                on << name;
        }
        return on;
    };
    EXPECT_EQ(checked(), QStringList{"不限"});
    // Choosing a kind takes "不限" off; choosing "不限" takes the kinds off.
    tap(star("三星级/舒适"));
    tap(star("经济/客栈"));
    EXPECT_EQ(checked(), (QStringList{"经济/客栈", "三星级/舒适"}));
    EXPECT_EQ(accessibilityProblems(page->view()), QStringList());
    tap(star("三星级/舒适"));
    EXPECT_EQ(checked(), QStringList{"经济/客栈"});
    tap(star("不限"));
    EXPECT_EQ(checked(), QStringList{"不限"});
    // Leaves a kind on, so that the reset has something to clear.
    tap(star("公寓"));
    tap(sheet->reset);
    EXPECT_EQ(checked(), QStringList{"不限"});
    EXPECT_EQ(accessibilityProblems(page->view()), QStringList());
}

// A choice too long for its row ends in "…" short of the row's clear button.
TEST_F(ChiHotelTest, LongChoicesEndInAnEllipsisBeforeTheClearButton)
{
    const QString keyword = QStringLiteral("北京首都国际机场T3航站楼希尔顿逸林酒店");
    // Two screen widths, as the room between a label and its clear button changes with the width.
    // The platform size and the window are set together before the page is made, so both agree
    // when it is laid out.
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        storeHistory({QVariantMap{{"GJZ_TXT", keyword}, {"CITYNAME", "北京"}, {"CITYCODE", "110100"}}});
        auto *page = show(new ChiHotel);
        ASSERT_TRUE(tapRow(table(page), {0, 1}));
        ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
        auto *sheet = page->view()->findChild<PriceStarBackFooterView *>();
        ASSERT_NE(sheet, nullptr);
        // Four kinds joined by commas are too long for the row at either width.
        for (int star : {3, 4, 2, 5})
            tap(sheet->starButtons.at(star));
        tap(sheet->determine);
        ChiHotelHeaderView *form = page->headerView;
        const QList<std::pair<QLabel *, ui::Button *>> rows{{form->keyword, form->keywordClear},
                                                            {form->priceStar, form->priceClear}};
        for (const auto &[label, clear] : rows) {
            auto *row = qobject_cast<platform::ElidingLabel *>(label);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->text().toStdString());
            EXPECT_TRUE(row->shownText().endsWith(QStringLiteral("…")));
            // chopped(1) drops the "…", and what remains must be the beginning of the full text.
            EXPECT_TRUE(row->text().startsWith(row->shownText().chopped(1)));
            // The shown text must fit the label, and the label's right edge, mapped into the form,
            // must not pass the left edge of the clear button.
            EXPECT_GE(row->width(), row->fontMetrics().horizontalAdvance(row->shownText()));
            EXPECT_LE(row->mapTo(form, QPoint(row->width(), 0)).x(), clear->x());
        }
        // Only the drawing is shortened: the label still holds the whole keyword.
        EXPECT_EQ(form->keyword->text(), keyword);
    }
}

// A thumb of the price sheet is the slider's to drag: the search page stays,
// with the city and stay it holds. A swipe on the form goes back.
TEST_F(ChiHotelTest, DraggingAPriceThumbKeepsTheSearchPage)
{
    auto *page = pushedInShanghai();
    ASSERT_NE(page, nullptr);
    const QString stay = page->headerView->checkIn->text();
    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    auto *sheet = page->view()->findChild<PriceStarBackFooterView *>();
    ASSERT_NE(sheet, nullptr);
    WLRangeSlider *slider = sheet->rangeSlider;

    const QPoint thumb = slider->leftThumbRect().center().toPoint();
    // A drag to the right across half the slider has the same direction as the swipe that goes
    // back, so the two gestures compete for it.
    drag(slider, {thumb, thumb + QPoint(slider->width() / 2, 0)});

    EXPECT_EQ(topPage(), page);
    EXPECT_GT(slider->leftValue(), 0);
    EXPECT_NE(sheet->price->text(), "¥ 0 - 不限");
    EXPECT_EQ(page->headerView->cityName->text(), "上海");
    EXPECT_EQ(page->headerView->checkIn->text(), stay);

    // The sheet has to be closed first, so that the swipe falls on the form and not on the sheet.
    tap(sheet->cancel);
    QWidget *stayRow = widgetReadAs(page->view(), "日期");
    ASSERT_NE(stayRow, nullptr);
    const QPoint middle = stayRow->rect().center();
    drag(stayRow, {middle, middle + QPoint(200, 0)});
    EXPECT_EQ(stackDepth(), 1); // back, and the row opened no calendar
}

// While the price sheet is up, a swipe on the sheet or on its cover leaves
// the search page where it is, with the sheet up and the city, the stay and
// the range kept; once the sheet is closed a swipe goes back.
TEST_F(ChiHotelTest, ASwipeOnTheOpenPriceSheetKeepsTheSearchPage)
{
    auto *page = pushedInShanghai();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapNamed(page->view(), "日期"));
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    // A stay other than the default, so a page that had been rebuilt or reset would be noticed by
    // its dates.
    calendar->delegate->calendarViewConfirmClickWithStartDate(QDate(2027, 4, 30).startOfDay().toSecsSinceEpoch(),
                                                              QDate(2027, 5, 2).startOfDay().toSecsSinceEpoch());
    ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
    const QString stay = page->headerView->checkIn->text();
    ASSERT_TRUE(stay.contains("04月30日 "));

    ASSERT_TRUE(tapNamed(page->view(), "价格/星级"));
    auto *sheet = page->view()->findChild<PriceStarBackFooterView *>();
    ASSERT_NE(sheet, nullptr);
    WLRangeSlider *slider = sheet->rangeSlider;
    // A thumb's centre travels the slider's width less one thumb, divided here into five steps.
    // The left thumb goes from 0 to about 2.3 and the right from 5 to about 3.4, both off the
    // whole marks, and the sheet reads them as 600 and 900.
    const double step = (slider->width() - slider->leftThumbRect().width()) / 5.0; // of the scale 0 to 5
    const QPoint left = slider->leftThumbRect().center().toPoint();
    drag(slider, {left, left + QPoint(qRound(2.3 * step), 0)});
    const QPoint right = slider->rightThumbRect().center().toPoint();
    drag(slider, {right, right - QPoint(qRound(1.6 * step), 0)});
    ASSERT_EQ(sheet->price->text(), "¥ 600 - ¥ 900");

    // A bare spot beside the slider: with no child widget there, the swipe starts on the sheet
    // itself and not on a thumb.
    const QPoint white(8, slider->geometry().center().y());
    ASSERT_EQ(sheet->childAt(white), nullptr);
    const int third = page->view()->width() / 3;
    const QList<std::pair<const char *, std::pair<QWidget *, QPoint>>> starts{
        {"sheet", {sheet, white}}, {"cover", {sheet->backView, QPoint(20, 100)}}};
    for (const auto &[name, start] : starts) {
        SCOPED_TRACE(name);
        const auto &[over, at] = start;
        // As long as the swipe that goes back at the end of the test, so staying here cannot be
        // put down to too short a drag.
        drag(over, {at, at + QPoint(third + 60, 0)});
        EXPECT_EQ(topPage(), page);
        EXPECT_EQ(stackDepth(), 2);
        // A view left partly dragged aside would still be the top page, so its position is checked
        // too.
        EXPECT_EQ(page->view()->x(), 0);
        EXPECT_TRUE(sheet->isShown());
        EXPECT_TRUE(sheet->backView->isVisible());
        EXPECT_EQ(sheet->price->text(), "¥ 600 - ¥ 900");
        EXPECT_EQ(page->headerView->cityName->text(), "上海");
        EXPECT_EQ(page->headerView->checkIn->text(), stay);
    }

    tap(sheet->determine);
    // The form writes the range without the spaces that the sheet puts in.
    EXPECT_EQ(page->headerView->priceStar->text(), "¥600-¥900");
    QWidget *stayRow = widgetReadAs(page->view(), "日期");
    ASSERT_NE(stayRow, nullptr);
    const QPoint middle = stayRow->rect().center();
    drag(stayRow, {middle, middle + QPoint(third + 60, 0)});
    EXPECT_EQ(stackDepth(), 1);
}

} // namespace
