/*
 * Drives the outbound and return cabin lists against a fake service and checks what they send,
 * show and open. The fixture's open() puts a search form at the bottom of the stack, pushes the
 * list under test with a flight as its model and waits for the Get_Seat_Data reply, so a test
 * starts with its cabins loaded. Replies are queued by request name before the tap or push that
 * sends the request. For the outbound list the preference Add_Ticket_SailNO decides where a
 * booking leads, so the booking tests set it before open(). Types handed to the fill-in page
 * collect in fillInTypes.
 */
#include "FlightFixture.h"

#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/search/AP_ShippingSpaceHeaderView.h"
#include "flight/search/AP_ShippingSpaceNewCell.h"
#include "flight/search/AP_ShippingSpaceTableViewController.h"
#include "flight/search/ChiTicket.h"
#include "flight/search/ReturnBerthListController.h"
#include "flight/search/ReturnJourneyListController.h"

#include "platform/Alert.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/servseView.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// Gives both cabin lists the same start: a stored order code, a recording route to the fill-in
// page, and helpers to open a list and reach one of its cabins.
class CabinListTest : public FlightTest
{
protected:
    void SetUp() override
    {
        FlightTest::SetUp();
        // The pages send this value as CODE, so the parameter checks in the tests expect the same
        // S-9.
        prefs().setString("CODE", "S-9");
        // AppRoutes is shared and the lambda captures this fixture, so SetUp installs a new one
        // for each test. It records the type and still returns the real fill-in page, which lets a
        // test check the page on top as well.
        ui::AppRoutes::shared().makeFlightFillIn = [this](const QString &type) {
            fillInTypes << type;
            auto *page = new AP_FillInTheOrderTableViewController;
            page->setType(type);
            return page;
        };
    }

    // Works for either list because both take the chosen flight through model, which is set before
    // the push. The default reply holds two cabins of the same flight.
    template <class Page>
    Page *open(const QJsonObject &cabins = flights("Seat_Data", {"CA1501", "CA1501"}))
    {
        // The search form lies underneath, so the stack is two deep and going back to the search
        // leaves a depth of 1.
        show(new ChiTicket);
        auto *page = new Page;
        page->model = AP_SearchControllerModel::initWithDict(flight("CA1501"));
        service().queue("App", "Get_Seat_Data", cabins);
        // EXPECT, not ASSERT: a fatal assertion needs a function returning void, and this one
        // returns the page.
        EXPECT_TRUE(waitForReplies("Get_Seat_Data", [&] { push(page); }));
        return page;
    }

    // A cabin is a section with its cell at row 0. The table scrolls there first, without
    // animation, so that the row is in view when its cell is asked for. The result is null if the
    // cell is of another class.
    AP_ShippingSpaceNewCell *cabin(platform::TableView *table, int section)
    {
        table->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        return qobject_cast<AP_ShippingSpaceNewCell *>(table->cellForRowAtIndexPath({section, 0}));
    }

    // In order of the calls to makeFlightFillIn; empty means that no booking got as far as the
    // fill-in page.
    QStringList fillInTypes;
};

TEST_F(CabinListTest, loadsTheCabinsUnderTheFlightsSummary)
{
    auto *page = open<AP_ShippingSpaceTableViewController>(
        ret(QJsonObject{{"Seat_Data", QJsonArray{flight("CA1501", "980"), flight("CA1501", "1560")}}}));
    EXPECT_EQ(page->title(), "3/6 选择舱位");
    // NO is the leg: the outbound list sends 1 here, the return list 2.
    EXPECT_EQ(service().last("Get_Seat_Data")->params(),
              (QJsonObject{{"CODE", "S-9"}, {"NO", "1"}, {"CANO", "CA1501"}}));
    EXPECT_FALSE(service().last("Get_Seat_Data")->body.contains("Version"));
    EXPECT_EQ(page->footertabview->numberOfSections(), 2);
    EXPECT_FALSE(page->headerView->isHidden());
    EXPECT_EQ(page->headerView->airlinesDate->currentTitle(), "2027-03-01 周一 国航CA1501");
    EXPECT_EQ(page->headerView->startAirport->text(), "首都T3");
    EXPECT_EQ(page->headerView->whenTime->text(), "2小时15分");
    // Sections follow the order of the reply: 980 is section 0 and 1560 section 1. The price gains
    // one decimal on the button.
    EXPECT_EQ(cabin(page->footertabview, 1)->reservation->text(), "¥1560.0");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(CabinListTest, noCabinsInAGoodReplyAlertsAndGoesBackToTheSearch)
{
    open<AP_ShippingSpaceTableViewController>(ret(QJsonObject{{"Seat_Data", QJsonArray{}}}));
    // An empty cabin array in a good reply is reported as a timeout, while a failed reply raises
    // no alert at all. Pressing the alert's button is what leads back.
    EXPECT_EQ(nextAlertTitle(), "操作超时，请重新下单");
    platform::Alert::last()->press(0);
    ASSERT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
    EXPECT_NE(topPageAs<ChiTicket>(), nullptr);
}

TEST_F(CabinListTest, aFailedLoadShowsThePictureOnly)
{
    auto *page = open<AP_ShippingSpaceTableViewController>(ret(QJsonObject{}, "2"));
    // That no alert came can be judged only once the network is idle; checked earlier, it would
    // hold before the page had handled the reply.
    waitForIdleNetwork();
    EXPECT_EQ(platform::Alert::last(), nullptr);
    EXPECT_FALSE(page->backImage->isHidden());
    EXPECT_TRUE(page->headerView->isHidden());
}

TEST_F(CabinListTest, oneWayBookingRegistersTwiceThenOpensTheFillInPage)
{
    // The search form stores 1 for one way and 2 for a return trip. With 1 a booking ends at the
    // fill-in page, with 2 at the return list.
    prefs().setString("Add_Ticket_SailNO", "1");
    auto *page = open<AP_ShippingSpaceTableViewController>(
        ret(QJsonObject{{"Seat_Data", QJsonArray{QJsonObject{{"KEY", "CA1501"}, {"h7", "Y1"}, {"价格", "980"}}}}}));
    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "ok"}}));
    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "ok"}}));
    // The second registration follows the good reply to the first, so both replies are queued
    // beforehand and the wait counts two.
    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }, 2));
    const auto sent = service().requests("Add_Ticket_Sail");
    ASSERT_EQ(sent.size(), 2);
    // SEAT is the bare letter Y although the row's h7 reads Y1. Both registrations carry the same
    // parameters.
    const QJsonObject params{{"CODE", "S-9"}, {"NO", "1"}, {"CANO", "CA1501"}, {"SEAT", "Y"}};
    EXPECT_EQ(sent[0].params(), params);
    EXPECT_EQ(sent[1].params(), params);
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->title(), "4/6 填写订单");
    EXPECT_EQ(fillIn->type(), "1");
    EXPECT_EQ(fillInTypes, QStringList{"1"});
    // The fill-in page takes the cabin list's overlay down; its own approver load may show it again briefly.
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
}

struct BookingFailure
{
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    QJsonObject first;  // empty: dropped
    QJsonObject second; // used when the first succeeds; empty: dropped
    const char *alert;
};

class OneWayBookingFailures : public CabinListTest, public testing::WithParamInterface<BookingFailure>
{};

TEST_P(OneWayBookingFailures, alertAndStay)
{
    prefs().setString("Add_Ticket_SailNO", "1");
    auto *page = open<AP_ShippingSpaceTableViewController>();
    const BookingFailure c = GetParam();
    int replies = 1;
    if (c.first.isEmpty()) {
        service().queueDrop("App", "Add_Ticket_Sail");
    } else {
        service().queue("App", "Add_Ticket_Sail", c.first);
        // Without a second reply the count stays at 1. In firstRefused the booking ends with the
        // first answer, and waiting for two would run into the timeout.
        if (!c.second.isEmpty()) {
            service().queue("App", "Add_Ticket_Sail", c.second);
            replies = 2;
        }
    }
    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }, replies));
    EXPECT_EQ(nextAlertTitle(), QString::fromUtf8(c.alert));
    EXPECT_EQ(topPage(), page);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_TRUE(fillInTypes.isEmpty());
}

// The text depends on the step that failed. A refused first registration shows its DATA; a second
// one with flag 2 hides its DATA, x, behind a fixed text; a second one with flag 0 shows its DATA
// again.
INSTANTIATE_TEST_SUITE_P(
    Table, OneWayBookingFailures,
    testing::Values(BookingFailure{"firstRefused",
                                   FakeService::reply(QJsonObject{{"DATA", "该舱位已售完"}}, "2"),
                                   {},
                                   "该舱位已售完"},
                    BookingFailure{"noReply", {}, {}, "请求超时"},
                    BookingFailure{"secondFag2", FakeService::reply(QJsonObject{{"DATA", "ok"}}),
                                   FakeService::reply(QJsonObject{{"DATA", "x"}}, "2"), "数据异常，请重新预定"},
                    BookingFailure{"secondFag0", FakeService::reply(QJsonObject{{"DATA", "ok"}}),
                                   FakeService::reply(QJsonObject{{"DATA", "价格已变动"}}, "0"), "价格已变动"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CabinListTest, returnTripRegistersTheOutboundLegOnceAndHandsOverTheReturnSearch)
{
    prefs().setString("Add_Ticket_SailNO", "2");
    auto *page = open<AP_ShippingSpaceTableViewController>();
    // The reply to the outbound leg describes the search for the way back: its cities, its day and
    // its leg number.
    service().queue("App", "Add_Ticket_Sail",
                    ret(QJsonObject{{"StartCityCode", "SHA"},
                                    {"StartCityName", "上海"},
                                    {"EndCityCode", "PEK"},
                                    {"EndCityName", "北京"},
                                    {"DATE", "2027-03-05"},
                                    {"No", "2"}}));
    // A default instead of a queued reply, since the return list asks for its flights by itself
    // after opening and this test doesn't count those requests.
    service().setDefault("App", "Get_Air_DB", flights("Air_Data", {"MU5102"}));
    ASSERT_TRUE(waitForReplies("Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }));
    auto *returnList = waitForTop<ReturnJourneyListController>();
    ASSERT_NE(returnList, nullptr);
    EXPECT_EQ(service().count("Add_Ticket_Sail"), 1);
    // The request names the leg being registered, 1, while the preference keeps the kind of trip,
    // 2.
    EXPECT_EQ(service().last("Add_Ticket_Sail")->params().value("NO").toString(), "1");
    EXPECT_EQ(prefs().stringForKey("Add_Ticket_SailNO"), "2");
    EXPECT_EQ(page->fg, "2段");
    const QVariantMap handed = returnList->pushDict;
    EXPECT_EQ(handed.value("fg").toString(), "2段");
    // Stays 1, the outbound leg, although the reply's differently cased No is 2.
    EXPECT_EQ(handed.value("NO").toString(), "1");
    EXPECT_EQ(handed.value("DATE").toString(), "2027-03-05");
    EXPECT_EQ(handed.value("EndCityCode").toString(), "PEK");
    // Lower-case date is the caption of the outbound flight; upper-case DATE above is the day of
    // the way back. A lookup with the wrong case gets the other one.
    EXPECT_EQ(handed.value("date").toString(), "03月01日 周一 | 国航CA1501 Y舱 机型330");
    EXPECT_EQ(handed.value("price").toString(), "¥980");
    EXPECT_EQ(handed.value("startCity").toString(), "首都T3");
    EXPECT_EQ(handed.value("H9").toString(), "R-CA1501");
    EXPECT_EQ(handed.value("outboundDate").toString(), "2027-03-01");
    EXPECT_EQ(handed.value("outboundArrivalDate").toString(), "2027-03-01");
    EXPECT_EQ(handed.value("outboundArrivalTime").toString(), "10:15");
    EXPECT_EQ(returnList->goDataString, "2027-03-05");
}

TEST_F(CabinListTest, aRegisteredLegWithoutReturnDataOpensNothingAndTakesTheOverlayDown)
{
    prefs().setString("Add_Ticket_SailNO", "2");
    auto *page = open<AP_ShippingSpaceTableViewController>();
    // A good reply, but without cities or a date for the way back. No following page will take the
    // overlay down, so the list has to do it.
    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "ok"}}));
    ASSERT_TRUE(waitForReplies("Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }));
    waitForIdleNetwork();
    EXPECT_EQ(topPage(), page);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(CabinListTest, backButtonTellsTheOutboundListAndPops)
{
    auto *page = open<AP_ShippingSpaceTableViewController>();
    bool told = false;
    // Starts from false, so the test passes only if the page calls the block with true.
    page->blockBool = [&](bool yes) { told = yes; };
    ASSERT_TRUE(tapNamed(window.get(), "返回"));
    EXPECT_TRUE(told);
}

TEST_F(CabinListTest, ruleTextsAskForTheRowsLegAndShowThePopUp)
{
    auto *page = open<AP_ShippingSpaceTableViewController>();
    service().queue("App", "Get_TGX_Data", ret(QJsonObject{{"TGX_Data", QJsonObject{{"t0", "退"}, {"t1", "改"}}}}));
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cabin(page->footertabview, 0), "退改签规则▼"); }));
    EXPECT_EQ(service().last("Get_TGX_Data")->params(),
              (QJsonObject{{"CODE", "S-9"}, {"H9", "R-CA1501"}, {"NO", "1"}}));
    auto *rules = window->findChild<servseView *>();
    ASSERT_NE(rules, nullptr);
    // t0 fills the first heading and t1 the second. The reply has no text for the third, whose
    // heading still appears with nothing under it.
    EXPECT_EQ(rules->dataSource(), "\n退票规定:\n退\n\n更改规定:\n改\n\n签转条件:\n");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(CabinListTest, ruleTextsWithAnErrorShowNothing)
{
    auto *page = open<AP_ShippingSpaceTableViewController>();
    // The error text given to ret() is enough to suppress the pop-up, even though TGX_Data is
    // present.
    service().queue("App", "Get_TGX_Data", ret(QJsonObject{{"TGX_Data", QJsonObject{}}}, "1", "无规则"));
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cabin(page->footertabview, 0), "退改签规则▼"); }));
    EXPECT_EQ(window->findChild<servseView *>(), nullptr);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(CabinListTest, returnCabinsAskForLegTwoAndBookTwiceBeforeTheFillInPage)
{
    auto *page = open<ReturnBerthListController>();
    // The return list names leg 2 in its cabin, rule and booking requests alike.
    EXPECT_EQ(service().last("Get_Seat_Data")->params().value("NO").toString(), "2");
    service().queue("App", "Get_TGX_Data", ret(QJsonObject{{"TGX_Data", QJsonObject{}}}));
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cabin(page->footertabview, 0), "退改签规则▼"); }));
    EXPECT_EQ(service().last("Get_TGX_Data")->params().value("NO").toString(), "2");

    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "ok"}}));
    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "ok"}}));
    ASSERT_TRUE(waitForReplies(
        "Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }, 2));
    for (const auto &request : service().requests("Add_Ticket_Sail"))
        EXPECT_EQ(request.params(), (QJsonObject{{"SEAT", "Y"}, {"NO", "2"}, {"CODE", "S-9"}, {"CANO", "CA1501"}}));
    auto *fillIn = waitForTop<AP_FillInTheOrderTableViewController>();
    ASSERT_NE(fillIn, nullptr);
    EXPECT_EQ(fillIn->type(), "2");
}

TEST_F(CabinListTest, returnCabinsTreatAnErrorTextAsFailure)
{
    // The reply does contain a cabin, yet the error text outweighs it and the picture is shown.
    auto *page = open<ReturnBerthListController>(ret(QJsonObject{{"Seat_Data", QJsonArray{flight("X")}}}, "1", "错"));
    waitForIdleNetwork();
    EXPECT_FALSE(page->backImage->isHidden());
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

TEST_F(CabinListTest, returnBookingWithAnErrorTextAlertsTheData)
{
    auto *page = open<ReturnBerthListController>();
    // One reply is enough: the error text stops the booking before the second registration. The
    // alert shows DATA and not the error text x.
    service().queue("App", "Add_Ticket_Sail", ret(QJsonObject{{"DATA", "已过期"}}, "1", "x"));
    ASSERT_TRUE(waitForReplies("Add_Ticket_Sail", [&] { tapNamed(cabin(page->footertabview, 0), "¥980.0"); }));
    EXPECT_EQ(nextAlertTitle(), "已过期");
    EXPECT_EQ(service().count("Add_Ticket_Sail"), 1);
}

} // namespace
