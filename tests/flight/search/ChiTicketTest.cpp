/*
 * Exercises the flight search form, from its defaults through the Add_DB request to the outbound
 * list that a good reply opens. open() shows a fresh form and sets page and form; tests then tap
 * by accessible name or call the page's own entry points, such as cityPicked and datePicked, and
 * compare the widgets with the state in page->form(). search() is the shared last step: it queues
 * a reply, taps the search button and returns the parameters sent. Stored preferences and the city
 * table have to be written before open(). Expected dates are counted from the current day, except
 * where a test needs a fixed one.
 */
#include "FlightFixture.h"
#include "support/PageTabs.h"

#include "flight/search/AP_SearchController.h"
#include "flight/search/AirlineTable.h"
#include "flight/search/ChiTicket.h"
#include "flight/search/ChiTicketHeaderView.h"
#include "ui/FlightDate.h"

#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"
#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Cover.h"
#include "platform/Documents.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/PopTableView.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>

using namespace testing_support;
using ui::FlightDate;

namespace {

// Shared base of the plain tests and of both parameterised suites; it holds the form under test
// and the steps they have in common.
class ChiTicketTest : public FlightTest
{
protected:
    void SetUp() override
    {
        FlightTest::SetUp();
        // A successful search opens the outbound list, which then asks for flights by itself. As a
        // default, this answers that request in whichever test gets so far.
        service().setDefault("App", "Get_Air_DB", flights("Air_Data", {"CA1501"}));
    }

    // Each call replaces both pointers, so a test that opens the form twice must not keep widgets
    // from the first.
    ChiTicket *open()
    {
        page = show(new ChiTicket);
        form = page->headerView();
        return page;
    }

    // Opens the value button read by this caption and chooses the row that shows the choice.
    void choose(const QString &caption, const QString &choice)
    {
        // A failed ASSERT leaves only this helper: the failure is recorded and the calling test
        // carries on.
        ASSERT_TRUE(tapNamed(window.get(), caption));
        const auto pops = window->findChildren<PopTableView *>();
        ASSERT_FALSE(pops.isEmpty());
        // A test can open several lists one after another, so the last one found is taken.
        PopTableView *pop = pops.last();
        // indexOf gives -1 for a choice that isn't listed. The check below turns that into a
        // failure before a row that doesn't exist is tapped.
        const int row = int(pop->dataSource().indexOf(choice));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(tapRow(pop->dataTableView(), {0, row}));
        // Lets the work queued by the tap finish, so the button shows the choice when the caller
        // goes on.
        runQueued();
    }

    // Searches and returns the Add_DB parameters.
    QJsonObject search(const QJsonObject &reply = ret(QJsonObject{{"DATA", "S-1"}}))
    {
        // Queued first, because the tap sends the request.
        service().queue("App", "Add_DB", reply);
        EXPECT_TRUE(waitForReplies("Add_DB", [&] { tapNamed(window.get(), "搜   索"); }));
        const auto request = service().last("Add_DB");
        // If nothing was sent, an empty object comes back and the caller's comparisons fail, where
        // reading the empty optional would be undefined.
        return request ? request->params() : QJsonObject();
    }

    // Both are null until open() runs. The swipe test doesn't call it and sets them by hand.
    ChiTicket *page = nullptr;
    ChiTicketHeaderView *form = nullptr;
};

TEST_F(ChiTicketTest, newFormShowsItsDefaults)
{
    open();
    EXPECT_EQ(page->title(), "1/6 查询航班");
    EXPECT_EQ(form->frontAddress->currentTitle(), "北京");
    EXPECT_EQ(form->backAddress->currentTitle(), "上海");
    EXPECT_EQ(form->airlinesButton->currentTitle(), "不限航空公司");
    EXPECT_EQ(form->seatButton->currentTitle(), "不限舱位");
    // The return date starts two days after the departure and has its value even while the trip is
    // one way and its controls are out of view.
    EXPECT_EQ(form->differenceLabel->text(), "2天");
    EXPECT_EQ(form->startDataButton->currentTitle(), QDate::currentDate().toString("MM月dd日"));
    EXPECT_EQ(form->startWeek->text(), FlightDate::weekdayOf(QDate::currentDate()));
    EXPECT_TRUE(form->ys->isSelected());
    EXPECT_FALSE(form->yg->isSelected());
    EXPECT_FALSE(form->returnControlsShown());
}

// The trip tabs read as page tabs of one tab list, the chosen trip's selected.
TEST_F(ChiTicketTest, theTripTabsReadAsPageTabsTheChosenTripSelected)
{
    open();
    // Lists the selected ones among the two tabs. Comparing the whole list also catches both or
    // neither being selected.
    const auto selectedTrip = [this] { return selectedPageTabs(form, {"单程", "往返"}); };
    EXPECT_EQ(selectedTrip(), QStringList{"单程"});
    ASSERT_TRUE(tapNamed(form, "往返"));
    EXPECT_EQ(selectedTrip(), QStringList{"往返"});
    ASSERT_TRUE(tapNamed(form, "单程"));
    EXPECT_EQ(selectedTrip(), QStringList{"单程"});
}

TEST_F(ChiTicketTest, oneWaySearchSendsAddDbAndOpensTheOutboundList)
{
    open();
    const QJsonObject params = search();
    const QString today = FlightDate::longText(QDate::currentDate());
    // ED is empty although the form already holds a return date, because FG 1 is a one-way search.
    // CA and SE are empty when airline and cabin are unrestricted.
    EXPECT_EQ(params,
              (QJsonObject{{"SC", "PEK"},
                           {"EC", "SHA"},
                           {"FG", "1"},
                           {"CA", ""},
                           {"SE", ""},
                           {"ST", ""},
                           {"DA", ""},
                           {"SD", today},
                           {"ED", ""}}));
    EXPECT_FALSE(service().last("Add_DB")->body.contains("Version"));
    auto *list = waitForTop<AP_SearchController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "2/6 北京至上海");
    // The DATA of the reply, S-1, becomes the CODE of the list's own request, of the hand-over in
    // dictTwo and of the preferences. The day goes on in the same long text that was sent as SD.
    EXPECT_EQ(*list->dict.params, (QJsonObject{{"CODE", "S-1"}, {"NO", "1"}, {"DAY", today}}));
    EXPECT_EQ(list->dictTwo.value("CODE").toString(), "S-1");
    EXPECT_EQ(list->parameterDict, page->parameterDict);
    EXPECT_EQ(prefs().stringForKey("CODE"), "S-1");
    EXPECT_EQ(prefs().stringForKey("publiLabel"), "0");
    EXPECT_EQ(prefs().stringForKey("Add_Ticket_SailNO"), "1");
    EXPECT_EQ(prefs().stringForKey("AFewJourney"), "1");
    // An unrestricted airline or cabin is kept as a missing key and not as its caption.
    EXPECT_FALSE(prefs().contains("airlinesText"));
    EXPECT_FALSE(prefs().contains("seatText"));
}

// The first fields say what to tap in the form; the others say which codes the request must carry
// and which texts the preferences and the list must hold. A null text means no restriction.
struct FormCase
{
    const char *name;
    const char *airline;
    const char *cabin;
    bool privateTrip;
    const char *ca;
    const char *se;
    const char *airlinesText; // null: removed
    const char *seatText;
};

class AddDbParams : public ChiTicketTest, public testing::WithParamInterface<FormCase>
{};

TEST_P(AddDbParams, carryTheFormsCodesAndPreferences)
{
    const FormCase c = GetParam();
    // Old values are planted so that the unrestricted case has to remove the keys; without them it
    // would pass even if the page left the preferences alone.
    prefs().setString("airlinesText", "stale");
    prefs().setString("seatText", "stale");
    open();
    choose("航空公司", QString::fromUtf8(c.airline));
    choose("舱位", QString::fromUtf8(c.cabin));
    if (c.privateTrip) {
        ASSERT_TRUE(tapNamed(window.get(), "因私"));
    }
    const QJsonObject params = search();
    EXPECT_EQ(params.value("CA").toString(), QString::fromUtf8(c.ca));
    EXPECT_EQ(params.value("SE").toString(), QString::fromUtf8(c.se));
    EXPECT_EQ(prefs().stringForKey("publiLabel"), c.privateTrip ? "1" : "0");
    if (c.airlinesText)
        EXPECT_EQ(prefs().stringForKey("airlinesText"), QString::fromUtf8(c.airlinesText));
    else
        EXPECT_FALSE(prefs().contains("airlinesText"));
    if (c.seatText)
        EXPECT_EQ(prefs().stringForKey("seatText"), QString::fromUtf8(c.seatText));
    else
        EXPECT_FALSE(prefs().contains("seatText"));
    auto *list = waitForTop<AP_SearchController>();
    ASSERT_NE(list, nullptr);
    // The list keeps these as optionals, so a missing restriction reads as none and differs from
    // an empty text.
    EXPECT_EQ(list->airlinesText.value_or("none"), c.airlinesText ? QString::fromUtf8(c.airlinesText) : "none");
    EXPECT_EQ(list->seatText.value_or("none"), c.seatText ? QString::fromUtf8(c.seatText) : "none");
    // Either restriction alone makes the filter icon active. The rows of this table set both or
    // neither.
    EXPECT_EQ(FlightListPage::imageNameOf(list->oneBtn),
              c.airlinesText || c.seatText ? "ico_data_screen_active" : "ico_data_screen");
}

// The stored airline text isn't always the caption tapped: the airChina row picks 中国国航 and expects
// 国际航空, while kunming and yunnan keep theirs. Codes and texts are therefore given separately in
// each row.
INSTANTIATE_TEST_SUITE_P(
    Table, AddDbParams,
    testing::Values(FormCase{"any", "不限航空公司", "不限舱位", false, "", "", nullptr, nullptr},
                    FormCase{"airChina", "中国国航", "头等舱", true, "CA", "F", "国际航空", "头等舱"},
                    FormCase{"kunming", "昆明航空", "经济舱", false, "KY", "Y", "昆明航空", "经济舱"},
                    FormCase{"yunnan", "云南英安", "公务舱", false, "YI", "C", "云南英安", "公务舱"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChiTicketTest, returnSearchSendsBothDatesAndTheListAsksForLegTwo)
{
    open();
    ASSERT_TRUE(tapNamed(window.get(), "往返"));
    EXPECT_TRUE(form->returnControlsShown());
    const QString go = FlightDate::longText(QDate::currentDate());
    // No date is picked here, so the return date is the form's default of two days after the
    // departure.
    const QString back = FlightDate::longText(QDate::currentDate().addDays(2));
    const QJsonObject params = search();
    EXPECT_EQ(params.value("FG").toString(), "2");
    EXPECT_EQ(params.value("SD").toString(), go);
    EXPECT_EQ(params.value("ED").toString(), back);
    auto *list = waitForTop<AP_SearchController>();
    ASSERT_NE(list, nullptr);
    // The hand-over holds the kind of trip under NO, whereas the request checked further down uses
    // NO for the leg.
    EXPECT_EQ(list->dictTwo.value("NO").toString(), "2");
    EXPECT_EQ(prefs().stringForKey("Add_Ticket_SailNO"), "2");
    // The list sends leg 1 whatever FG the hand-over holds.
    ASSERT_TRUE(waitUntil([&] { return service().last("Get_Air_DB").has_value(); }));
    EXPECT_EQ(service().last("Get_Air_DB")->params().value("NO").toString(), "1");
    EXPECT_EQ(list->push, 2);
}

TEST_F(ChiTicketTest, oneWayAfterAReturnDateSendsAnEmptyEdAndTheYearStays)
{
    open();
    ASSERT_TRUE(tapNamed(window.get(), "往返"));
    // With 6006 datePicked sets the departure, with 6007 the return date. The last day of a year
    // is chosen so that the return date falls into the next one.
    page->datePicked(6006, "2026年12月31日", "周四");
    // 31 December 2026 plus two days is 2 January 2027. The button has room for month and day
    // only, so the year can be checked just in the form's state.
    EXPECT_EQ(page->form().back, "2027年01月02日");
    EXPECT_EQ(form->endDataButton->currentTitle(), "01月02日");
    EXPECT_EQ(form->differenceLabel->text(), "2天");
    ASSERT_TRUE(tapNamed(window.get(), "单程"));
    EXPECT_FALSE(form->returnControlsShown());
    const QJsonObject params = search();
    EXPECT_EQ(params.value("SD").toString(), "2026年12月31日");
    // The return date set before is not sent once the trip is one way. SD still has its year,
    // which the button doesn't show.
    EXPECT_EQ(params.value("ED").toString(), "");
    EXPECT_EQ(params.value("FG").toString(), "1");
}

// The return date and its weekday share the card's right half without one
// drawn over the other, on the small and the large phone.
TEST_F(ChiTicketTest, theReturnDateShowsWholeBesideItsWeekday)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        // The screen size is set before open(), so that the form is built for the width under
        // test.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        open();
        ASSERT_TRUE(tapNamed(window.get(), "往返"));
        const QDate day = QDate::currentDate().addDays(30);
        page->datePicked(6006, FlightDate::longText(day), "周五");
        // The return date slides in from beyond the right edge. Rectangles taken before it has
        // arrived would say nothing about the final layout.
        ASSERT_TRUE(waitUntil([&] { return form->endDataButton->x() < screen.width(); }));
        QCoreApplication::processEvents();
        const QString title = day.addDays(2).toString("MM月dd日");
        EXPECT_EQ(form->endDataButton->currentTitle(), title);
        // Both rectangles are mapped into the form, which makes their edges comparable even if the
        // widgets have different parents.
        const QRect date(form->endDataButton->mapTo(form, QPoint()), form->endDataButton->size());
        const QRect week(form->endWeek->mapTo(form, QPoint()), form->endWeek->size());
        // The width of the text itself: a button that is too narrow would cut the date off
        // although its rectangle still kept clear of the weekday.
        const int titleWidth = form->endDataButton->fontMetrics().horizontalAdvance(title);
        EXPECT_LE(titleWidth, date.width()) << screen.width();
        EXPECT_LE(date.right(), week.left()) << screen.width();
        EXPECT_TRUE(textFits(form->endWeek)) << screen.width();
        const QRect card(form->ChiTicketbackView->mapTo(form, QPoint()), form->ChiTicketbackView->size());
        EXPECT_LE(week.right(), card.right()) << screen.width();
    }
    // The size is static and outlives this test, so the default is put back for the ones that
    // follow.
    platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
}

// The form's hair lines, its orange weekday and the blue title of the recent
// routes keep their own colours inside the white form and the list.
TEST_F(ChiTicketTest, theFormDrawsItsLinesAndTextsInTheirColours)
{
    open();
    const QImage drawn = page->view()->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    // The grab is in device pixels and widget positions are logical, so the point is scaled: at a
    // ratio of 2, (10, 5) is read at (20, 10).
    const auto colourAt = [&](QWidget *w, QPoint at) {
        return QColor(drawn.pixel(w->mapTo(page->view(), at) * ratio));
    };
    // One pixel of the exact colour is enough. Antialiasing blends the edges of a glyph with the
    // background, so asking for more would depend on the font.
    const auto shows = [&](QWidget *w, const QColor &ink) {
        for (int y = 0; y < w->height(); ++y)
            for (int x = 0; x < w->width(); ++x)
                if (colourAt(w, {x, y}) == ink)
                    return true;
        return false;
    };
    for (QWidget *line : {form->view2, form->view3, form->view7})
        EXPECT_EQ(colourAt(line, {line->width() / 2, 0}), QColor(199, 199, 199));
    // The weekday's frame reaches over the rule under the dates; it shows through.
    const QPoint weekday = form->startWeek->mapTo(form, QPoint(form->startWeek->width() / 2, 0));
    // Takes the weekday's centre into the line's own coordinates and reads the line there. A label
    // that filled its background would have covered the grey at that spot.
    const QPoint underWeekday = form->view3->mapFrom(form, weekday);
    EXPECT_EQ(colourAt(form->view3, {underWeekday.x(), 0}), QColor(199, 199, 199));
    EXPECT_TRUE(shows(form->startWeek, QColor(255, 128, 0)));
    auto *table = page->view()->findChild<platform::TableView *>("planeTicketTableView");
    ASSERT_TRUE(table);
    QLabel *routes = nullptr;
    // Hidden labels with the same text are skipped, since they leave no ink in the grabbed image.
    for (QLabel *label : table->findChildren<QLabel *>())
        if (label->text().contains("最近常用城市") && label->isVisible())
            routes = label;
    ASSERT_TRUE(routes);
    EXPECT_TRUE(shows(routes, QColor(0x07, 0x9c, 0xeb)));
}

TEST_F(ChiTicketTest, returnDateRules)
{
    open();
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(tapNamed(window.get(), "往返"));
    // The steps below build on each other: the departure set here, ten days ahead, is what the
    // first two return dates are measured against.
    page->datePicked(6006, FlightDate::longText(today.addDays(10)), "周五");
    EXPECT_EQ(form->startWeek->text(), "周五");

    // One day after the departure: the departure stays.
    page->datePicked(6007, FlightDate::longText(today.addDays(11)), "明天");
    // The weekday text passed in is shown unchanged when the departure needn't move.
    EXPECT_EQ(form->differenceLabel->text(), "1天");
    EXPECT_EQ(form->endWeek->text(), "明天");
    EXPECT_EQ(page->form().departure, FlightDate::longText(today.addDays(10)));

    // On or before the departure: the departure moves to the day before.
    page->datePicked(6007, FlightDate::longText(today.addDays(5)), "x");
    // Day 5 lies before the departure on day 10, so the departure becomes day 4 and the difference
    // one day. The weekday is then worked out from the date, and the x passed in doesn't appear.
    EXPECT_EQ(page->form().departure, FlightDate::longText(today.addDays(4)));
    EXPECT_EQ(form->differenceLabel->text(), "1天");
    EXPECT_EQ(form->endWeek->text(), FlightDate::weekdayOf(today.addDays(5)));

    // Today as the return date: both today, "0天".
    page->datePicked(6007, FlightDate::longText(today), "今天");
    // The rule of moving to the day before would put the departure in the past, so today is the
    // lower bound for it.
    EXPECT_EQ(page->form().departure, FlightDate::longText(today));
    EXPECT_EQ(form->differenceLabel->text(), "0天");

    // The return tab resets to two days after the departure.
    ASSERT_TRUE(tapNamed(window.get(), "往返"));
    EXPECT_EQ(page->form().back, FlightDate::longText(today.addDays(2)));
    EXPECT_EQ(form->differenceLabel->text(), "2天");
}

TEST_F(ChiTicketTest, anUnknownCityAlertsSendsNothingButKeepsTheRoute)
{
    open();
    // With 6005 cityPicked sets the arrival city, with 6003 the departure city. No city table is
    // written here, and the name has no code to search with.
    page->cityPicked(6005, "拉萨");
    ASSERT_TRUE(tapNamed(window.get(), "因私"));
    ASSERT_TRUE(tapNamed(window.get(), "搜   索"));
    EXPECT_EQ(nextAlertTitle(), "暂未查询到该城市信息，请稍后再试");
    EXPECT_EQ(service().count("Add_DB"), 0);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // The route and the private-trip choice are stored although the search was turned down. The
    // form from--to is also how the recent routes are read back.
    EXPECT_EQ(prefs().arrayForKey("leftCityArray").value(0).toString(), "北京--拉萨");
    EXPECT_EQ(prefs().stringForKey("publiLabel"), "1");
}

TEST_F(ChiTicketTest, cityTableNamesTheButtonsAndBuiltInCodesWin)
{
    // The file holds a property list in spite of its extension. BJS and SHS differ from the
    // built-in PEK and SHA, so the codes sent show which source was used. 北京大兴 contains 北京 and
    // would show up on the button if a partial match beat the exact one.
    platform::Documents::writePropertyList("CityData.sql",
                                           QVariantList{QVariantMap{{"CY_NAME", "北京"}, {"CY_CODE", "BJS"}},
                                                        QVariantMap{{"CY_NAME", "上海"}, {"CY_CODE", "SHS"}},
                                                        QVariantMap{{"CY_NAME", "北京大兴"}, {"CY_CODE", "PKX"}}});
    open();
    EXPECT_EQ(form->frontAddress->currentTitle(), "北京");
    const QJsonObject params = search();
    EXPECT_EQ(params.value("SC").toString(), "PEK");
    EXPECT_EQ(params.value("EC").toString(), "SHA");
}

TEST_F(ChiTicketTest, aPartialNameResolvesToTheFirstTableRecordContainingIt)
{
    platform::Documents::writePropertyList("CityData.sql",
                                           QVariantList{QVariantMap{{"CY_NAME", "三亚"}, {"CY_CODE", "SYX"}},
                                                        QVariantMap{{"CY_NAME", "三亚凤凰"}, {"CY_CODE", "SYF"}}});
    open();
    // 三 occurs in both records. The first gives the code SYX, and its full name 三亚 replaces the
    // typed part in the title data of the list.
    page->cityPicked(6003, "三");
    search();
    EXPECT_EQ(service().last("Add_DB")->params().value("SC").toString(), "SYX");
    auto *list = waitForTop<AP_SearchController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->startCity, "三亚");
}

TEST_F(ChiTicketTest, recentRoutesComeFirstWithoutDuplicatesAndShowAtMostFive)
{
    // Six routes, one more than is shown. The first of them also fills in the form's cities on
    // opening.
    prefs().setObject("leftCityArray", QStringList{"广州--成都", "北京--上海", "a--b", "c--d", "e--f", "g--h"});
    open();
    EXPECT_EQ(form->frontAddress->currentTitle(), "广州");
    EXPECT_EQ(form->backAddress->currentTitle(), "成都");
    // Asking for the view first makes sure it exists before its table is read.
    page->view();
    EXPECT_EQ(page->planeTicketTableView->numberOfRowsInSection(0), 5);

    ASSERT_TRUE(tapRow(page->planeTicketTableView, {0, 1}));
    EXPECT_EQ(form->frontAddress->currentTitle(), "北京");
    EXPECT_EQ(page->form().to, "上海");
    search();
    QStringList stored;
    for (const QVariant &v : prefs().arrayForKey("leftCityArray"))
        stored << v.toString();
    // The searched route moves from second place to the front, its old entry goes, and g--h drops
    // out because five are kept.
    EXPECT_EQ(stored, (QStringList{"北京--上海", "广州--成都", "a--b", "c--d", "e--f"}));
}

TEST_F(ChiTicketTest, swapExchangesTheCities)
{
    open();
    page->cityPicked(6003, "广州");
    page->cityPicked(6005, "成都");
    // Found by its accessible name and then compared with the form's imageView, so the name has to
    // sit on the picture that is tapped.
    QWidget *swap = widgetReadAs(window.get(), "交换城市");
    ASSERT_EQ(swap, form->imageView);
    tap(swap);
    EXPECT_EQ(form->frontAddress->currentTitle(), "成都");
    EXPECT_EQ(form->backAddress->currentTitle(), "广州");
    EXPECT_EQ(page->form().from, "成都");
    EXPECT_EQ(page->form().to, "广州");
    const QJsonObject params = search();
    // The codes follow the swap too: 成都 is CTU and now departs, 广州 is CAN and arrives. Captions
    // alone wouldn't show that the request uses the new order.
    EXPECT_EQ(params.value("SC").toString(), "CTU");
    EXPECT_EQ(params.value("EC").toString(), "CAN");
}

// A reader hears each value button of the form by what it is, then by what
// it shows now.
TEST_F(ChiTicketTest, valueButtonsAreHeardByTheirCaptionThenTheirValue)
{
    open();
    const QList<std::pair<QString, ui::Button *>> buttons = {
        {"出发城市", form->frontAddress},  {"到达城市", form->backAddress},    {"出发日期", form->startDataButton},
        {"返回日期", form->endDataButton}, {"航空公司", form->airlinesButton}, {"舱位", form->seatButton}};
    // For each button, checks that its caption leads to that very widget, then joins the caption
    // with the accessible description, which holds the current value.
    const auto heard = [&] {
        QStringList heard;
        for (const auto &[caption, button] : buttons) {
            EXPECT_EQ(widgetReadAs(window.get(), caption), button) << caption.toStdString();
            heard << caption + " " + accessibleText(button, QAccessible::Description);
        }
        return heard;
    };
    const QDate today = QDate::currentDate();
    // The return date has its caption and value here although the trip is still one way.
    EXPECT_EQ(
        heard(),
        (QStringList{"出发城市 北京", "到达城市 上海", "出发日期 " + today.toString("MM月dd日"),
                     "返回日期 " + today.addDays(2).toString("MM月dd日"), "航空公司 不限航空公司", "舱位 不限舱位"}));

    page->cityPicked(6003, "广州");
    choose("航空公司", "中国国航");
    choose("舱位", "头等舱");
    // Just the three changed values differ from the first reading; the dates stay as they were.
    EXPECT_EQ(heard(),
              (QStringList{"出发城市 广州", "到达城市 上海", "出发日期 " + today.toString("MM月dd日"),
                           "返回日期 " + today.addDays(2).toString("MM月dd日"), "航空公司 中国国航", "舱位 头等舱"}));
}

// On a one-way search the return date, its day count and its weekday lie
// slid out of the card: a reader neither hears them nor presses the date.
// A return search slides them in, heard and pressed as they are drawn.
TEST_F(ChiTicketTest, theReturnDateIsHeardAndPressedOnlyOnAReturnSearch)
{
    open();
    // Keeps those of the three texts that the window exposes, in a fixed order so that lists can
    // be compared. An empty weekday is left out, as an empty name can't tell whether it is heard.
    const auto heard = [&] {
        const QStringList names = accessibleNames(window.get());
        QStringList heard;
        for (const QString &name : {QStringLiteral("返回日期"), QStringLiteral("2天"), form->endWeek->text()})
            if (!name.isEmpty() && names.contains(name))
                heard << name;
        return heard;
    };
    // Waits for the slide to end: a left edge inside the form's width means that the date is in
    // view. Without the wait, the accessible names would be read halfway through.
    const auto trip = [&](const char *kind, bool back) {
        ASSERT_TRUE(tapNamed(window.get(), kind));
        ASSERT_TRUE(waitUntil([&] { return (form->endDataButton->x() < form->width()) == back; }));
    };
    // Triggers the press through the accessibility interface, as a screen reader would. A tap at a
    // position couldn't reach a button that lies outside the card.
    const auto press = [this] {
        QAccessibleInterface *date = QAccessible::queryAccessibleInterface(partReadAs<ui::Button>(form, "返回日期"));
        date->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        runQueued();
    };
    EXPECT_EQ(heard(), QStringList());
    press();
    EXPECT_EQ(topPage(), page);

    trip("往返", true);
    const QString week = form->endWeek->text();
    ASSERT_FALSE(week.isEmpty());
    EXPECT_EQ(heard(), (QStringList{"返回日期", "2天", week}));
    trip("单程", false);
    EXPECT_EQ(heard(), QStringList());
    // The date was in view a moment ago, so this shows that sliding it out disables the press
    // again, not just that it starts disabled.
    press();
    EXPECT_EQ(topPage(), page);

    // After being slid out it must work again, which a button disabled for good would fail.
    trip("往返", true);
    press();
    EXPECT_NE(waitForTop<CalendarHomeViewController>(), nullptr);
}

// One answer to Add_DB that must count as a failure, with the suffix for the test's name.
struct ReplyCase
{
    const char *name;
    QJsonObject reply;
};

class AddDbFailures : public ChiTicketTest, public testing::WithParamInterface<ReplyCase>
{};

TEST_P(AddDbFailures, alertAndKeepTheCode)
{
    // An earlier order code. A search that fails has no new code to put in its place, so this one
    // has to survive.
    prefs().setString("CODE", "OLD");
    open();
    search(GetParam().reply);
    EXPECT_EQ(nextAlertTitle(), "添加缓存失败请重试");
    EXPECT_EQ(prefs().stringForKey("CODE"), "OLD");
    EXPECT_EQ(topPage(), page);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// The error and fag2 rows both carry a DATA value and fail all the same, so having a code isn't
// enough. emptyRet fails for lack of DATA, and the last row is a bare object that
// FakeService::reply didn't build.
INSTANTIATE_TEST_SUITE_P(Table, AddDbFailures,
                         testing::Values(ReplyCase{"error",
                                                   FakeService::reply(QJsonObject{{"DATA", "X"}}, "1", "失败")},
                                         ReplyCase{"fag2", FakeService::reply(QJsonObject{{"DATA", "X"}}, "2")},
                                         ReplyCase{"emptyRet", FakeService::reply(QJsonObject{})},
                                         ReplyCase{"noReply", QJsonObject{{"FAG", "9"}}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChiTicketTest, networkDownAlertsAtOnce)
{
    open();
    networkDown();
    // Taps directly because search() waits for an Add_DB reply, and none can come while the
    // network is down.
    ASSERT_TRUE(tapNamed(window.get(), "搜   索"));
    EXPECT_EQ(nextAlertTitle(), "添加缓存失败请重试");
}

TEST_F(ChiTicketTest, theOutboundListsBackButtonHandsTheCitiesBack)
{
    open();
    // Posts what the list's back button would send, so no list has to be opened. One city is
    // filled and the other empty to cover both cases.
    platform::NotificationCenter::defaultCenter().postNotification("popViewControllerChiTicket", nullptr,
                                                                   {{"start", "广州"}, {"end", ""}});
    EXPECT_EQ(form->frontAddress->currentTitle(), "广州");
    EXPECT_EQ(form->backAddress->currentTitle(), "上海");
    EXPECT_EQ(page->form().from, "广州");
    // An empty city leaves the caption at 上海, but the form's own value does become empty. The two
    // can differ after this notification.
    EXPECT_EQ(page->form().to, "");
}
TEST_F(ChiTicketTest, cityButtonsOpenTheCityPickerWhichNamesTheCity)
{
    open();
    ASSERT_TRUE(tapNamed(window.get(), "到达城市"));
    auto *picker = waitForTop<AddressPickerDemo>();
    ASSERT_NE(picker, nullptr);
    // Reports the city by calling the picker's handler itself, without going through its rows. The
    // page is expected to close the picker in response.
    picker->addressPicker(nullptr, "广州");
    ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
    EXPECT_EQ(form->backAddress->currentTitle(), "广州");
    EXPECT_EQ(page->form().to, "广州");
    EXPECT_EQ(search().value("EC").toString(), "CAN");
}

// The picker opens on its index under its title with the way back; its
// search begins only when the field is tapped, not with the tap that opened it.
TEST_F(ChiTicketTest, theCityPickerOpensOnItsIndexAndSearchesOnlyOnATapInTheField)
{
    open();
    // Both city buttons are tried in one test; the end of the loop returns to the form so that the
    // second starts from the same place.
    for (const char *cityButton : {"出发城市", "到达城市"}) {
        ASSERT_TRUE(tapNamed(window.get(), cityButton));
        auto *picker = waitForTop<AddressPickerDemo>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(waitUntil([&] { return picker->view()->isVisible(); }));
        // Runs work queued while the picker opened. A search that began late, after the opening
        // tap, would otherwise escape the checks below.
        runQueued();
        platform::NavigationController *stack = picker->navigationController();
        BAddressPickerController *list = picker->addressPickerController();
        // The navigation bar tells the two states apart: shown with title and way back at rest,
        // hidden during a search, and shown again after cancelling.
        EXPECT_FALSE(stack->navigationBarHidden());
        EXPECT_TRUE(accessibleNames(window.get()).contains("请选择城市"));
        EXPECT_TRUE(accessibleNames(window.get()).contains("返回"));
        EXPECT_FALSE(list->searchBar()->textField()->hasFocus());
        EXPECT_FALSE(list->searchDisplayController()->isActive());
        EXPECT_FALSE(list->searchBar()->cancelButton()->isVisible());

        ASSERT_TRUE(tapNamed(window.get(), "输入城市名或拼音"));
        EXPECT_TRUE(list->searchDisplayController()->isActive());
        EXPECT_TRUE(stack->navigationBarHidden());
        EXPECT_TRUE(list->searchBar()->cancelButton()->isVisible());
        ASSERT_TRUE(tapNamed(window.get(), "取消"));
        EXPECT_FALSE(stack->navigationBarHidden());

        // Without animation, so the stack has settled before the next button is tapped.
        stack->popViewControllerAnimated(false);
        ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
    }
}

TEST_F(ChiTicketTest, dateButtonsOpenTheCalendarOnTheirDate)
{
    open();
    ASSERT_TRUE(tapNamed(window.get(), "出发日期"));
    auto *calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->title(), "请选择出行日期");
    const QDate day = QDate::currentDate().addDays(20);
    // Builds a day as the calendar would and passes it to the page's callback, so the test doesn't
    // depend on which cells are on screen twenty days ahead.
    const auto picked = CalendarDayModel::calendarDayWithYear(day.year(), day.month(), day.day());
    calendar->calendarblock(*picked);
    EXPECT_EQ(page->form().departure, FlightDate::longText(day));
    EXPECT_EQ(form->startDataButton->currentTitle(), day.toString("MM月dd日"));
    EXPECT_EQ(form->startWeek->text(), picked->getWeek());
    // A new departure takes the return date along, two days later, even though the trip is one way
    // at this point.
    EXPECT_EQ(page->form().back, FlightDate::longText(day.addDays(2)));
}
// While a choice list is up, a swipe on its panel or on its cover leaves the
// search page and the list where they are, with the form's choices kept;
// once the list is closed a swipe goes back.
TEST_F(ChiTicketTest, aSwipeOnAnOpenChoiceListKeepsTheSearchPage)
{
    // A plain page lies underneath, so that a swipe has somewhere to go back to. With the form at
    // the bottom, the depth could never drop and the test would prove nothing.
    show(new platform::ViewController);
    page = push(new ChiTicket);
    form = page->headerView();
    // Chosen before the other list opens, so the loop can see an earlier choice kept while the
    // airline stays untouched.
    choose("舱位", "头等舱");
    ASSERT_TRUE(tapNamed(window.get(), "航空公司"));
    const auto pops = window->findChildren<PopTableView *>();
    ASSERT_FALSE(pops.isEmpty());
    // QPointers become null when their object is deleted, which lets the test see whether the list
    // is still there or has been closed.
    QPointer<PopTableView> pop = pops.last();
    QPointer<platform::Cover> cover = pop->corver();
    ASSERT_NE(cover, nullptr);
    // The rows are drawn on the viewport, so the drag starts there and not on the table's outer
    // widget.
    QWidget *rows = pop->dataTableView()->viewport();
    // The drags run a third of the window plus 60 pixels: at a width of 375 that is 125 + 60 =
    // 185.
    const int third = window->width() / 3;
    const QList<std::pair<const char *, std::pair<QWidget *, QPoint>>> starts{
        {"title", {pop->title_1(), QPoint(10, pop->title_1()->height() / 2)}},
        {"rows", {rows, QPoint(20, 20)}},
        {"cover", {cover, QPoint(20, 60)}}};
    for (const auto &[name, start] : starts) {
        SCOPED_TRACE(name);
        const auto &[over, at] = start;
        drag(over, {at, at + QPoint(third + 60, 0)});
        runQueued();
        EXPECT_EQ(topPage(), page);
        EXPECT_EQ(stackDepth(), 2);
        // An unchanged depth isn't enough: a page that followed the finger and was left half aside
        // would show a different x.
        EXPECT_EQ(page->view()->x(), 0);
        // Fatal, because the next round of the loop drags over the list's own widgets.
        ASSERT_FALSE(pop.isNull());
        EXPECT_TRUE(cover->isVisible());
        EXPECT_EQ(form->seatButton->currentTitle(), "头等舱");
        EXPECT_EQ(form->airlinesButton->currentTitle(), "不限航空公司");
    }

    tap(pop->cancelBtn());
    runQueued();
    // Closing deletes the list, so nothing remains to hold back the next swipe.
    ASSERT_TRUE(pop.isNull());
    const QPoint middle = form->seatButton->rect().center();
    // The same distance as in the loop, now with no list in the way, goes back one page. This
    // confirms that the earlier drags were long enough and were stopped by the list.
    drag(form->seatButton, {middle, middle + QPoint(third + 60, 0)});
    EXPECT_EQ(stackDepth(), 1);
}
} // namespace
