/*
 * Drives the hotel detail pages, ordinary and agreement, and the pages they lead to, against a
 * fake service. open() queues a reply, shows the page and waits for the answer; the tests then
 * reach the page's parts through table(), header() and cell(), tap them and read the result. Room
 * types begin at section 2 of the table, so three types make five sections. Bookings go the same
 * way: the reply is queued first, then the tap sends the request. Plain tests cover the functions
 * that make texts, dates and picture lists.
 */
#include "hotel/booking/DescriptionComments.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/Get_Hotel_And_Room_Data_Sign.h"
#include "hotel/booking/GetlFillInController.h"
#include "hotel/booking/HotelDetailTexts.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/booking/HotelFillInController.h"
#include "hotel/booking/HotelHeaderView.h"
#include "hotel/booking/InformationCell.h"
#include "hotel/booking/LocationController.h"
#include "hotel/booking/RoomPriceCell.h"
#include "hotel/booking/SelfSignedHotelCell.h"
#include "hotel/booking/SelfSignedHotelHeaderView.h"
#include "hotel/search/failImage.h"

#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"

#include "net/ServiceAddress.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/CarouselView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/WebView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/LoadingScope.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

// The fee also becomes the price of the plan's single night. "has" is the caption of the booking
// button, with "满房" for a plan that is full, and a non-empty "db" marks the plan as needing a
// guarantee.
QJsonObject plan(const QString &room, const QString &id, const QString &fee, const QString &has = "预订",
                 const QString &db = "")
{
    return {{"Room_ID", room},
            {"RatePlanId", id},
            {"RatePlanName", "计划" + id},
            {"RatePlanFee", fee},
            {"RatePlanHas", has},
            {"RatePlanDB", db},
            {"oHotel_Room_Plan_PriceList",
             QJsonArray{QJsonObject{{"RatePlan_Date", "2027-06-14"}, {"RatePlan_Price", fee}}}}};
}

// R1's second plan is cheaper than its first, so a header showing the lowest price would be
// noticed. R2 has a plan with guarantee terms, a full one and one whose guarantee names no terms.
// R3 has no plan at all.
QJsonObject ordinaryRet()
{
    return {{"Hotel_Name", "回复酒店"},
            {"Hotel_Address", "朝阳路1号"},
            {"Hotel_Picture", ""},
            {"Hotel_SS", "1,2,10"},
            {"Hotel_Room_Plans",
             QJsonArray{plan("R1", "P1", "358.6"), plan("R1", "P2", "328.90"),
                        plan("R2", "P3", "488", "预订", "担保条件:到店担保<br />"), plan("R2", "P4", "520", "满房"),
                        plan("R2", "P5", "300", "预订", "担保")}},
            {"Hotel_Rooms",
             QJsonArray{QJsonObject{{"Room_ID", "R1"}, {"Room_Name", "大床房"}, {"Description", "好"}},
                        QJsonObject{{"Room_ID", "R2"}, {"Room_Name", "双床房"}},
                        QJsonObject{{"Room_ID", "R3"}, {"Room_Name", "套房"}}}}};
}

// G1 and G2 share number "1", and a night of that number belongs to G9, a room the reply doesn't
// list. That tells matching by number from matching by room. G3 has no nights, and one date comes
// without a time.
QJsonObject agreementRet()
{
    const auto room = [](const QString &guid, const QString &no) {
        return QJsonObject{{"HR_GUID", guid},          {"HR_NO", no},         {"HR_NAME", "房" + guid},
                           {"HR_DESCRIPTION", "含早"}, {"HR_AMOUNT", "420"},  {"HR_AREA", "30"},
                           {"HR_FLOOR", "6"},          {"HR_BEDTYPE", "大床"}};
    };
    const auto night = [](const QString &guid, const QString &no, const QString &date) {
        return QJsonObject{
            {"HR_GUID", guid}, {"HR_NO", no}, {"HR_DATE", date}, {"HR_WEEK", "周一"}, {"HR_AMOUNT", "450.5"}};
    };
    return {{"Hotel_Name", "协议酒店"},
            {"Sys_Hotel_Rooms_Sign", QJsonArray{room("G1", "1"), room("G2", "1"), room("G3", "7")}},
            {"Sys_Hotel_Rooms_Sign_DaysList",
             QJsonArray{night("G1", "1", "2027-06-14 0:00:00"), night("G9", "1", "2027-06-15 0:00:00"),
                        night("G2", "1", "2027-06-16")}}};
}

class HotelDetailPagesTest : public ScreenTest
{
protected:
    // The stored code is what the pages send as CODE, so the requests below are expected to carry
    // "HQ9".
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
    }

    // Queues the reply before the page is shown, because showing it sends the request. The page's
    // NAME differs from the name in the reply, so a test can tell which of the two is used.
    // EXPECT_TRUE stands here because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    template <class Page>
    Page *open(const QString &funName, const QJsonObject &reply, int grade = 0, const QString &end = "2027-06-16")
    {
        service().queue("HotelApp", funName, reply);
        auto *page = new Page;
        page->X = "121.47";
        page->Y = "31.23";
        page->NAME = "列表酒店";
        page->GUID = "H1";
        page->startDate = "2027-06-14";
        page->endDate = end;
        page->HO_XGREAD = grade;
        EXPECT_TRUE(waitForReplies(funName, [&] { show(page); }));
        return page;
    }
    // An empty reply stands for the usual good one, so a test can change the grade or the end date
    // alone.
    HotelDetailsController *openOrdinary(const QJsonObject &reply = {}, int grade = 0,
                                         const QString &end = "2027-06-16")
    {
        return open<HotelDetailsController>("Get_Hotel_And_Room_Data", reply.isEmpty() ? ret(ordinaryRet()) : reply,
                                            grade, end);
    }
    Get_Hotel_And_Room_Data_Sign *openAgreement()
    {
        return open<Get_Hotel_And_Room_Data_Sign>("Get_Hotel_And_Room_Data_Sign", ret(agreementRet()));
    }
    // The page's parts as a user finds them: the table under the pictures, the
    // no-data picture, and the graded title the bar shows.
    static platform::TableView *table(HotelDetailsController *page)
    {
        // Found by object name. The agreement page passes through here as well, since it is a
        // HotelDetailsController too.
        return page->view()->findChild<platform::TableView *>("hotelDetailTable");
    }
    static failImage *noData(HotelDetailsController *page) { return page->view()->findChild<failImage *>(); }
    // Null when the bar has no title view, as with grade 0, or when that view is no button.
    static ui::Button *titleButton(HotelDetailsController *page)
    {
        return qobject_cast<ui::Button *>(page->navigationItem().titleView());
    }
    // Null when the section has no header or one of another class, so a wrong section shows up as
    // a null pointer.
    template <class View>
    static View *header(HotelDetailsController *page, int section)
    {
        return qobject_cast<View *>(table(page)->headerViewForSection(section));
    }
    // The cast also tells the kinds of row apart: asking for a class the row doesn't have gives
    // null.
    template <class Cell>
    static Cell *cell(HotelDetailsController *page, int section, int row)
    {
        return qobject_cast<Cell *>(table(page)->cellForRowAtIndexPath({section, row}));
    }
};

TEST_F(HotelDetailPagesTest, RoomTypesOpenToTheirPlans)
{
    HotelDetailsController *page = openOrdinary();
    EXPECT_EQ(page->title(), "回复酒店");
    EXPECT_EQ(service().last("Get_Hotel_And_Room_Data")->params(), (QJsonObject{{"CODE", "HQ9"}}));
    ASSERT_EQ(table(page)->numberOfSections(), 5);
    EXPECT_EQ(table(page)->numberOfRowsInSection(2), 0);
    EXPECT_EQ(header<HotelHeaderView>(page, 2)->lowPrice->text(), "¥ 358起"); // the first plan, not the cheapest
    // R3 has no plan, so there is no price to show.
    EXPECT_EQ(header<HotelHeaderView>(page, 4)->lowPrice->text(), "");
    EXPECT_EQ(header<HotelHeaderView>(page, 2)->img->imageName(), "icon_log_select");

    // Section 3 is opened first and is still read after section 2 has opened: opening one type
    // leaves the other open.
    tap(header<HotelHeaderView>(page, 3)->title);
    ASSERT_EQ(table(page)->numberOfRowsInSection(3), 3);
    EXPECT_EQ(header<HotelHeaderView>(page, 3)->img->imageName(), "icon_expand");
    // The header's button opens the type just as a tap on its title does.
    tap(header<HotelHeaderView>(page, 2)->btn);
    ASSERT_EQ(table(page)->numberOfRowsInSection(2), 2);
    RoomCell *first = cell<RoomCell>(page, 2, 1);
    ASSERT_TRUE(first);
    // The stay is two nights, hence the sign for an average; 328.90 is cut, not rounded.
    EXPECT_EQ(first->price->text(), "均¥ 328");
    // A plan without guarantee text gets the plain row; the ones with it get a RoomPriceCell.
    EXPECT_FALSE(qobject_cast<RoomPriceCell *>(first));
    RoomPriceCell *guaranteed = cell<RoomPriceCell>(page, 3, 0);
    ASSERT_TRUE(guaranteed);
    EXPECT_TRUE(guaranteed->guarantee->isVisibleTo(guaranteed));
    RoomCell *full = cell<RoomCell>(page, 3, 1);
    EXPECT_EQ(full->booking->currentTitle(), "满房");
    EXPECT_FALSE(full->booking->isEnabled());
    // A second tap on the title closes the type again.
    tap(header<HotelHeaderView>(page, 2)->title);
    EXPECT_EQ(table(page)->numberOfRowsInSection(2), 0);
}

// The price and the mark lie over the header's band: a finger on them opens the type.
TEST_F(HotelDetailPagesTest, ARoomTypeOpensAtItsPriceAndAtItsMark)
{
    HotelDetailsController *page = openOrdinary();
    // The text is unique on the page: R2's first plan costs 488 and R3 shows no price.
    touch(widgetReadAs(page->view(), "¥ 358起"));
    EXPECT_EQ(table(page)->numberOfRowsInSection(2), 2);
    touch(header<HotelHeaderView>(page, 3)->img);
    EXPECT_EQ(table(page)->numberOfRowsInSection(3), 3);
}

TEST_F(HotelDetailPagesTest, TheGuaranteeMarkShowsTheTermsAndNeverBooks)
{
    HotelDetailsController *page = openOrdinary();
    tap(header<HotelHeaderView>(page, 3)->title);
    struct Case
    {
        int row;
        QString message;
    };
    // Row 0 has terms after the caption, and its line break tag is dropped. Row 2 holds just "担保",
    // so the alert still comes up, with an empty message.
    const Case cases[] = {{0, "到店担保"}, {2, ""}};
    for (const Case &c : cases) {
        RoomPriceCell *row = cell<RoomPriceCell>(page, 3, c.row);
        ASSERT_TRUE(row);
        tap(row->guarantee);
        EXPECT_EQ(nextAlertTitle(), "担保条件:");
        EXPECT_EQ(alertText(), "担保条件:|" + c.message);
        ASSERT_TRUE(lastAlert());
        platform::Alert::dismissAll();
    }
    // Runs what the taps may have queued, so a booking sent late would still be counted.
    runQueued();
    EXPECT_EQ(service().count("Add_Hotel_And_Room_Data"), 0);
}

TEST_F(HotelDetailPagesTest, BookingAPlanOpensTheOrderPage)
{
    HotelDetailsController *page = openOrdinary();
    tap(header<HotelHeaderView>(page, 2)->title);
    // Queued before the tap, as the tap sends the request at once.
    service().queue("HotelApp", "Add_Hotel_And_Room_Data", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] {
        tap(cell<RoomCell>(page, 2, 0)->booking);
        tap(cell<RoomCell>(page, 2, 0)->booking); // in flight: sends nothing
    }));
    EXPECT_EQ(service().count("Add_Hotel_And_Room_Data"), 1);
    EXPECT_EQ(service().last("Add_Hotel_And_Room_Data")->params(),
              (QJsonObject{{"CODE", "HQ9"}, {"ROOMID", "R1"}, {"RATEPLANID", "P1"}}));
    auto *fillIn = waitForTop<HotelFillInController>();
    ASSERT_TRUE(fillIn);
    EXPECT_EQ(fillIn->title(), "填写订单");
    EXPECT_EQ(fillIn->roomID, "R1");
    // The order page gets the name the detail page was opened with, not the one in the reply.
    EXPECT_EQ(fillIn->NAME, "列表酒店");
    EXPECT_EQ(fillIn->GUID, "H1");
    // The plan's price list has one entry, and it is handed on as it came.
    EXPECT_EQ(fillIn->dayPriceDataArr.size(), 1);
    // Neither page's overlay stays once the fill-in page has its answer.
    ASSERT_TRUE(waitForReplyCount("Init_Hotel_Page", 1));
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
}

TEST_F(HotelDetailPagesTest, AFailedBookingKeepsThePageAndSays)
{
    struct Case
    {
        const char *name;
        QJsonObject reply;
        QString alert;
    };
    const Case cases[] = {
        {"refused", ret(QJsonObject{{"DATA", "0"}}, "0", "该房型已订完"), "该房型已订完"},
        {"DATA 0", ret(QJsonObject{{"DATA", "0"}}), "数据异常，请重新预定"},
    };
    // One page serves both refusals and the final booking, so each failure has to leave the row
    // ready to send again.
    HotelDetailsController *page = openOrdinary();
    tap(header<HotelHeaderView>(page, 2)->title);
    for (const Case &c : cases) {
        service().queue("HotelApp", "Add_Hotel_And_Room_Data", c.reply);
        ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] { tap(cell<RoomCell>(page, 2, 0)->booking); }));
        EXPECT_EQ(nextAlertTitle(), c.alert) << c.name;
        platform::Alert::dismissAll();
        // A refused booking must not be taken for a failed detail: the table stays and the no-data
        // picture stays away.
        EXPECT_TRUE(table(page)->isVisibleTo(page->view())) << c.name;
        EXPECT_FALSE(noData(page)->isVisibleTo(page->view())) << c.name;
        EXPECT_EQ(topPage(), page);
    }
    // Booking again works.
    service().queue("HotelApp", "Add_Hotel_And_Room_Data", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] { tap(cell<RoomCell>(page, 2, 0)->booking); }));
    EXPECT_TRUE(waitForTop<HotelFillInController>());
}

TEST_F(HotelDetailPagesTest, AnUnusableDetailShowsNoData)
{
    // Starts from a fresh good reply each time and empties one list, leaving the rest usable.
    const auto emptied = [](const QString &key) {
        QJsonObject r = ordinaryRet();
        r.insert(key, QJsonArray{});
        return r;
    };
    // The last reply is written out by hand so that it has no Error entry, which alone makes the
    // detail unusable.
    const QJsonObject cases[] = {ret(emptied("Hotel_Room_Plans")), ret(emptied("Hotel_Rooms")), ret(ordinaryRet(), "0"),
                                 ret(ordinaryRet(), "1", "没有数据"),
                                 QJsonObject{{"FAG", "1"}, {"RET", ordinaryRet()}}};
    for (const QJsonObject &reply : cases) {
        HotelDetailsController *page = openOrdinary(reply);
        EXPECT_TRUE(noData(page)->isVisibleTo(page->view()));
        EXPECT_FALSE(table(page)->isVisibleTo(page->view()));
        // The overlay has to go on failure too, or it would cover the no-data picture.
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    }
}

TEST_F(HotelDetailPagesTest, TheTitleCarriesTheGradesStars)
{
    struct Case
    {
        int grade;
        bool button;
        QString star;
        QString heard; // what a reader hears of the stars drawn
    };
    // Grade 0 leaves the plain title. Grade 6 still gets the button, but no star image and nothing
    // for a reader to say. The image for one star has no number in its name.
    const Case cases[] = {
        {0, false, "", ""}, {1, true, "icon_star", "一星级"}, {3, true, "icon_star3", "三星级"}, {6, true, "", ""}};
    for (const Case &c : cases) {
        HotelDetailsController *page = openOrdinary({}, c.grade);
        EXPECT_EQ(titleButton(page) != nullptr, c.button) << c.grade;
        if (titleButton(page)) {
            EXPECT_EQ(titleButton(page)->property("starImage").toString(), c.star);
            EXPECT_EQ(titleButton(page)->currentImage().isNull(), c.star.isEmpty());
            EXPECT_EQ(accessibleText(titleButton(page), QAccessible::Description), c.heard);
        }
        // The page keeps its own title from the reply even when the bar shows a button in its
        // place.
        EXPECT_EQ(page->title(), "回复酒店");
    }
}

TEST_F(HotelDetailPagesTest, MarksStandBesideTheirTextsAsDrawn)
{
    // The grade's stars under the name, centred on it.
    HotelDetailsController *page = openOrdinary({}, 3);
    ASSERT_NE(titleButton(page), nullptr);
    const QRect name = titleButton(page)->titleRect();
    const QRect stars = titleButton(page)->imageRect();
    // bottom() is the last row of the name, so the stars start on the very next one.
    EXPECT_EQ(stars.top(), name.bottom() + 1);
    // Centres are whole numbers, so an odd and an even width may differ by one and still be
    // centred.
    EXPECT_LE(qAbs(stars.center().x() - name.center().x()), 1);
    EXPECT_GE(stars.top(), 0);
    EXPECT_LE(stars.bottom(), titleButton(page)->height());

    // The guarantee mark's icon right after "担保".
    tap(header<HotelHeaderView>(page, 3)->title);
    RoomPriceCell *guaranteed = cell<RoomPriceCell>(page, 3, 0);
    ASSERT_TRUE(guaranteed);
    const QRect terms = guaranteed->guarantee->titleRect();
    const QRect icon = guaranteed->guarantee->imageRect();
    EXPECT_EQ(icon.left(), terms.right() + 1);
    EXPECT_GE(terms.left(), 0);

    // The agreement room's arrow 5 points right of its name.
    Get_Hotel_And_Room_Data_Sign *agreement = openAgreement();
    ui::Button *room = header<SelfSignedHotelHeaderView>(agreement, 2)->roomType;
    // Measures with the button's own font, so the expected width holds for whatever font is
    // installed.
    const QFontMetrics metrics = room->fontMetrics();
    EXPECT_EQ(room->titleRect().left(), 0);
    EXPECT_EQ(room->titleRect().width(), metrics.size(Qt::TextSingleLine, "房G1").width());
    // One step past the last column of the name, then the gap of 5.
    EXPECT_EQ(room->imageRect().left(), room->titleRect().right() + 1 + 5);
}

TEST_F(HotelDetailPagesTest, AGradedTitleStaysClearOfTheBarButtons)
{
    QJsonObject hotel = ordinaryRet();
    // Eighteen characters, too long for any of the three widths, so the name has to be shortened
    // each time.
    hotel["Hotel_Name"] = "北京国际贸易中心大酒店行政公寓套房楼";
    for (int width : {375, 414, 320}) {
        platform::Screen::setSize(width, 667);
        HotelDetailsController *page = openOrdinary(ret(hotel), 5);
        ASSERT_NE(titleButton(page), nullptr);
        platform::NavigationBar *bar = navigation->navigationBar();
        // The bar is widened by hand to match the new screen, and events are run so the title is
        // laid out again before it is measured.
        bar->resize(width, bar->height());
        QCoreApplication::processEvents();
        const QRect title = titleButton(page)->geometry();
        // Name and stars are taken together: neither may reach past the button's right edge.
        EXPECT_TRUE(titleButton(page)->titleRect().united(titleButton(page)->imageRect()).right()
                    < titleButton(page)->width())
            << width;
        EXPECT_TRUE(titleButton(page)->titleRect().left() >= 0) << width;
        for (QWidget *item : bar->rightWidgets())
            EXPECT_FALSE(title.intersects(item->geometry())) << width;
        EXPECT_TRUE(titleButton(page)->title(ui::Button::Normal).endsWith("…")) << width;
    }
    // Puts back the usual size, which other tests' numbers are based on.
    platform::Screen::setSize(375, 667);
}

TEST_F(HotelDetailPagesTest, StayRowReadsCalendarDaysWhateverTheDeviceZone)
{
    // In force until the end of the test and set before the page is made, so the dates are both
    // read and written in this zone. A date moved across midnight would change the day or the
    // weekday below.
    const DeviceTimeZone tokyo("Asia/Tokyo");
    HotelDetailsController *page = openOrdinary({}, 0, "2027-06-17");
    auto *stay = table(page)->cellForRowAtIndexPath({1, 0});
    ASSERT_TRUE(stay);
    // The labels are searched by their text, so the test doesn't depend on their order in the row.
    const QList<QLabel *> labels = stay->contentView()->findChildren<QLabel *>();
    QStringList texts;
    for (QLabel *label : labels)
        texts << label->text();
    EXPECT_TRUE(texts.contains("入住  06月14日 周一")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("离店  06月17日 周四"));
    EXPECT_TRUE(texts.contains("共3晚"));
    // From the 14th to the 17th are three nights: the day of leaving isn't counted.
    EXPECT_EQ(page->numberDay, 3);
}

TEST_F(HotelDetailPagesTest, ARangeCalendarAnswerAsksForTheRoomsOfTheNewStay)
{
    HotelDetailsController *page = openOrdinary();
    service().queue("HotelApp", "Get_Hotel_And_Room_Data", ret(ordinaryRet()));
    // Calls the page the way the calendar does when a range is picked. Queueing a second reply
    // first matters, because this call sends the request.
    ASSERT_TRUE(waitForReplies("Get_Hotel_And_Room_Data",
                               [&] { page->popViewController(nullptr, QDate(2027, 7, 1), QDate(2027, 7, 5)); }));
    EXPECT_EQ(page->startDate, "2027-07-01");
    EXPECT_EQ(page->endDate, "2027-07-05");
    // From 1 to 5 July are four nights.
    EXPECT_EQ(page->numberDay, 4);
    EXPECT_EQ(service().count("Get_Hotel_And_Room_Data"), 2);
}

TEST_F(HotelDetailPagesTest, ServicesRowShowsIconsByCodeSortedAsText)
{
    struct Case
    {
        QString codes;
        QList<std::pair<int, QString>> icons;
    };
    // Codes are sorted as text, so "1,2,10" becomes 1, 10, 2 and the icon for 10 stands in the
    // middle. Places are 22 apart. In "5,0,3" the 0 sorts first and has no icon but keeps its
    // place, so the first icon shown is at 22.
    const Case cases[] = {
        {"1,2,10", {{0, "icon_wifi_free"}, {22, "icon_swim_outside"}, {44, "icon_wifi_charge"}}},
        {"5,0,3", {{22, "icon_broadband_free"}, {44, "icon_park_free"}}},
    };
    for (const Case &c : cases) {
        InformationCell cell;
        MainRoomModel hotel;
        hotel.Hotel_SS = c.codes;
        cell.setModel(hotel);
        // Direct children alone, so nothing nested inside an icon is counted.
        const QList<platform::ImageView *> shown =
            cell.service->findChildren<platform::ImageView *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(shown.size(), c.icons.size());
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->x(), c.icons[i].first);
            EXPECT_EQ(shown[i]->imageName(), c.icons[i].second);
        }
    }
}

TEST_F(HotelDetailPagesTest, AgreementRoomsOpenByNumberAndBookByRoom)
{
    Get_Hotel_And_Room_Data_Sign *page = openAgreement();
    EXPECT_EQ(page->title(), "(自签)协议酒店");
    ASSERT_EQ(table(page)->numberOfSections(), 5);
    // The room numbered "1" opens by its name: that is no booking.
    tap(header<SelfSignedHotelHeaderView>(page, 2)->roomType);
    runQueued();
    EXPECT_EQ(service().count("Add_Hotel_And_Room_Data_Sign"), 0);
    // Three nights carry number "1", G9's among them, and the section lists them all.
    EXPECT_EQ(table(page)->numberOfRowsInSection(2), 3);
    EXPECT_EQ(table(page)->numberOfRowsInSection(3), 3); // the same number opens too
    EXPECT_EQ(table(page)->numberOfRowsInSection(4), 0);
    EXPECT_EQ(header<SelfSignedHotelHeaderView>(page, 2)->roomType->property("markImage"), "icon_hotel_selectdate");
    auto *night = cell<SelfSignedHotelCell>(page, 2, 0);
    ASSERT_TRUE(night);
    // The date without its time, the weekday, and the description taken from the room rather than
    // from the night.
    EXPECT_EQ(night->title->text(), "2027-06-14   周一  含早");
    // The row keeps the decimals, where the breakdown of charges cuts the same amount to 450.
    EXPECT_EQ(night->pric->text(), "¥ 450.5");

    service().queue("HotelApp", "Add_Hotel_And_Room_Data_Sign", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data_Sign", [&] {
        // The second tap comes while the first request is in flight and must send nothing, hence
        // the count of one below.
        tap(header<SelfSignedHotelHeaderView>(page, 2)->reserved);
        tap(header<SelfSignedHotelHeaderView>(page, 2)->reserved);
    }));
    EXPECT_EQ(service().count("Add_Hotel_And_Room_Data_Sign"), 1);
    // The room goes by its GUID and its number, in the fields an ordinary booking uses for room
    // and plan.
    EXPECT_EQ(service().last("Add_Hotel_And_Room_Data_Sign")->params(),
              (QJsonObject{{"CODE", "HQ9"}, {"ROOMID", "G1"}, {"RATEPLANID", "1"}}));
    auto *fillIn = waitForTop<GetlFillInController>();
    ASSERT_TRUE(fillIn);
    EXPECT_EQ(fillIn->title(), "填写订单");
    EXPECT_EQ(fillIn->interfaceType, "自签酒店");
    ASSERT_EQ(fillIn->daysListArray.size(), 1); // by HR_GUID: not G9's night of the same number
    EXPECT_EQ(fillIn->daysListArray[0].HR_DATE, "2027-06-14 0:00:00");
}

TEST(HotelDetailTexts, PricesGuaranteesAndPictures)
{
    // The sign for an average appears from two nights on; 0 is treated like a single night.
    EXPECT_EQ(hotel::planPriceText("358.6", 1), "¥ 358");
    EXPECT_EQ(hotel::planPriceText("358.6", 3), "均¥ 358");
    EXPECT_EQ(hotel::planPriceText("328.90", 0), "¥ 328");
    // The caption and the line break tag are cut away, and a missing tag does no harm. A text
    // without the caption, or an empty one, has no terms to show.
    const struct
    {
        QString db, alert;
    } guarantees[] = {{"担保条件:需担保<br />", "需担保"}, {"担保条件:需担保", "需担保"}, {"担保", ""}, {"", ""}};
    for (const auto &g : guarantees)
        EXPECT_EQ(hotel::guaranteeAlertText(hotel::guaranteeTermsOf(g.db)), g.alert) << g.db.toStdString();
    EXPECT_EQ(hotel::picturePicks("a,b").size(), 2);
    // At most five pictures are kept, the first ones in the reply's order.
    EXPECT_EQ(hotel::picturePicks("1,2,3,4,5,6,7,8"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(hotel::picturePicks("").isEmpty());
    EXPECT_EQ(hotel::carouselHeight(667), 180);
    EXPECT_EQ(hotel::starImageOf(2), "icon_star2");
    EXPECT_EQ(hotel::starImageOf(0), "");
}

TEST(HotelDetailTexts, BreakdownRowsCountCalendarDays)
{
    const QJsonArray prices{QJsonObject{{"RatePlan_Price", "299.8"}}, QJsonObject{{"RatePlan_Price", "300"}}};
    // Check-in may arrive in either way of writing, and both must give the same rows.
    for (const QString &start : {QStringLiteral("2015年12月30日"), QStringLiteral("2015-12-30")}) {
        const QList<hotel::ChargeRow> rows = hotel::ordinaryCharges(start, 3, prices);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].date, "2015-12-30");
        EXPECT_EQ(rows[2].date, "2016-01-01");
        EXPECT_EQ(rows[0].price, "¥ 299");
        EXPECT_EQ(rows[2].price, ""); // no entry: its date, no price
    }
    DaysListModel night;
    // An hour of one digit must be cut off as cleanly as "00:00:00", with the space before it
    // staying.
    night.HR_DATE = "2027-06-14 0:00:00";
    night.HR_AMOUNT = "450.5";
    const QList<hotel::ChargeRow> rows = hotel::agreementCharges({night}, 1);
    EXPECT_EQ(rows[0].date, "2027-06-14 ");
    EXPECT_EQ(rows[0].price, "¥ 450");
}

TEST_F(HotelDetailPagesTest, WebPagesLoadEscapedAddressesAndSwap)
{
    const QString base = net::serviceAddress();
    // Left as they are, the "&" and "=" inside the id would split it into further query fields;
    // escaped, it arrives as one value.
    EXPECT_EQ(hotel::hotelPageAddress(hotel::WebPage::Detail, "", "", "a&b=c").toString(),
              base + "/BizFunction/Hotel/Common/Html/Hotel_Detail.aspx?ID=a%26b%3Dc");
    auto *page = new LocationController;
    page->X = "121.47";
    page->Y = "31.23";
    page->NAME = "某酒店";
    page->GUID = "H1";
    // The type picks the web page to load and whether a swap button is offered, so it is set
    // before the page is shown.
    page->type = "地图";
    show(page);
    EXPECT_EQ(page->title(), "某酒店");
    // NAME stays empty in the address although the page has one; the name is used just for the
    // title.
    EXPECT_EQ(page->webView->url().toString(),
              base + "/BizFunction/Hotel/Map/Html/Map.htm?X=121.47&Y=31.23&NAME=&ID=H1");
    ASSERT_EQ(page->navigationItem().rightBarButtonItems().size(), 1);
    // The button names the view it leads to, not the one on show, so its caption changes with each
    // swap.
    EXPECT_EQ(page->navigationItem().rightBarButtonItems()[0]->title(), "全景图");
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    ASSERT_TRUE(tapNamed(window.get(), "全景图"));
    EXPECT_EQ(page->webView->url().toString(),
              base + "/BizFunction/Hotel/Map/Html/MapEx.htm?X=121.47&Y=31.23&NAME=&ID=H1");
    EXPECT_EQ(page->navigationItem().rightBarButtonItems()[0]->title(), "地图");
    // A failed load lets the overlay go too.
    page->webView->didFailLoadWithError(page->webView->url(), "refused");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(HotelDetailPagesTest, TheWebPagesOverlayGoesAfterItsLimitAndWithThePage)
{
    // The limit is static and shared by every LocationController, so it is kept here and put back
    // once the first page has used it.
    const int kept = LocationController::loadingLimitMs;
    LocationController::loadingLimitMs = 50;
    auto *page = new LocationController;
    page->type = "详情";
    page->GUID = "H1";
    show(page);
    // The detail page has no second view, so there is no button to swap.
    EXPECT_TRUE(page->navigationItem().rightBarButtonItems().isEmpty());
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    LocationController::loadingLimitMs = kept;

    // Runs with the usual limit again: here it is leaving the page that has to take the overlay
    // down.
    auto *second = new LocationController;
    second->type = "地图";
    push(second);
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    navigation->popViewControllerAnimated(false);
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
}

TEST_F(HotelDetailPagesTest, ThePagesOverlaysLeaveAnotherHoldersUp)
{
    // The overlay stays up as long as one scope holds it. With this one held throughout, a page
    // that hid the overlay outright, instead of giving up its own hold, would fail the checks that
    // follow.
    auto held = std::make_unique<ui::LoadingScope>(); // a request of another page, still pending
    HotelDetailsController *page = openOrdinary();
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown()) << "detail";
    tap(header<HotelHeaderView>(page, 2)->title);
    service().queue("HotelApp", "Add_Hotel_And_Room_Data", ret(QJsonObject{{"DATA", "0"}}));
    ASSERT_TRUE(waitForReplies("Add_Hotel_And_Room_Data", [&] { tap(cell<RoomCell>(page, 2, 0)->booking); }));
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown()) << "booking";
    platform::Alert::dismissAll();
    auto *web = new LocationController;
    web->type = "地图";
    push(web);
    navigation->popViewControllerAnimated(false);
    // Lets work queued by the pop run, so that the web page has given up its hold before the
    // check.
    runQueued();
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown()) << "web page";
    // This was the last hold. If the detail, the booking or the web page had kept one, the overlay
    // would still be up.
    held.reset();
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(HotelDetailPagesTest, DescriptionSaysNoneWhenEmptyAndCutsLongTexts)
{
    auto *page = new DescriptionComments;
    // In order: the title, the description and the comments. The description is 300 characters
    // long, enough to reach the height limit, and the comments are empty.
    page->contentArray = {"大床房", QString(30, QChar(u'长')).repeated(10), ""};
    show(page);
    EXPECT_EQ(page->title(), "大床房");
    EXPECT_EQ(page->description->height(), DescriptionComments::MaxTextHeight);
    EXPECT_EQ(page->comments->text(), "无");
    EXPECT_LE(page->comments->height(), DescriptionComments::MaxTextHeight);
}

TEST_F(HotelDetailPagesTest, TheBedTypeRunsBesideTheRoomAndEndsInOnePlace)
{
    FillHeaderView header;
    header.resize(365, 105);
    for (const QString &room : {QStringLiteral("房"), QStringLiteral("豪华行政双床房")}) {
        header.roomType->setText(room);
        // Has to be called after each change of the text, as the frames depend on how wide the
        // room name is.
        header.layoutHeader();
        const QRect roomRect = header.roomType->geometry();
        EXPECT_EQ(header.breakfast->x(), roomRect.x() + roomRect.width() + 10);
        // The right end is fixed at 365 - 70 = 295 from the room's left edge, so a longer room
        // name leaves the bed type less width instead of pushing it out.
        EXPECT_EQ(header.breakfast->x() + header.breakfast->width(), roomRect.x() + 365 - 70);
        EXPECT_EQ(header.breakfast->y(), roomRect.y());
    }
}

// A swipe on the hotel's pictures turns them; one on the rooms goes back.
TEST_F(HotelDetailPagesTest, ASwipeOnThePicturesTurnsThemAndOneOnTheRoomsGoesBack)
{
    // Both pictures must be there to fetch, since the swipe needs a carousel with two.
    for (const char *name : {"a", "b"})
        service().serveFile(QStringLiteral("/Images/Img/Hotel/%1.png").arg(name), pngBytes(Qt::darkCyan), "image/png");
    QJsonObject detail = ordinaryRet();
    detail["Hotel_Picture"] = "/Images/Img/Hotel/a.png,/Images/Img/Hotel/b.png";
    service().queue("HotelApp", "Get_Hotel_And_Room_Data", ret(detail));
    // A page below the detail page, so that going back has somewhere to go; for that reason the
    // detail page is pushed instead of opened with open().
    show(new platform::ViewController);
    auto *page = new HotelDetailsController;
    page->NAME = "列表酒店";
    page->GUID = "H1";
    page->startDate = "2027-06-14";
    page->endDate = "2027-06-16";
    ASSERT_TRUE(waitForReplies("Get_Hotel_And_Room_Data", [&] { push(page); }));
    auto *pictures = page->view()->findChild<platform::CarouselView *>("carousel");
    ASSERT_NE(pictures, nullptr);
    // The reply comes before the pictures, so the test waits until both are in the carousel.
    ASSERT_TRUE(waitUntil([&] { return pictures->count() == 2; }));

    const QPoint middle = pictures->rect().center();
    // A drag to the right asks for the previous picture. From index 0 of two it wraps round to 1,
    // and the page must not take the gesture as going back.
    drag(pictures, {middle, middle + QPoint(200, 0)});
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(pictures->currentIndex(), 1); // the one before the first

    auto *room = header<HotelHeaderView>(page, 2);
    ASSERT_NE(room, nullptr);
    const QPoint onRoom = room->rect().center();
    drag(room, {onRoom, onRoom + QPoint(200, 0)});
    // The same drag on a room header pops the detail page and leaves the one below.
    EXPECT_EQ(stackDepth(), 1);
}

// Of a reply's pictures only those at a web address are fetched and kept.
TEST_F(HotelDetailPagesTest, APictureOnThisMachineNamedByTheReplyIsLeftOut)
{
    QTemporaryDir folder;
    // A real picture on disk, so its absence from the carousel can't be put down to a file that
    // doesn't load.
    const QUrl png = pngFile(folder.path(), Qt::red);
    ASSERT_FALSE(png.isEmpty());
    service().serveFile("/Images/Img/Hotel/a.png", pngBytes(Qt::darkCyan), "image/png");
    QJsonObject detail = ordinaryRet();
    detail["Hotel_Picture"] = png.toString() + ",/Images/Img/Hotel/a.png";
    service().queue("HotelApp", "Get_Hotel_And_Room_Data", ret(detail));
    show(new platform::ViewController);
    auto *page = new HotelDetailsController;
    page->GUID = "H1";
    ASSERT_TRUE(waitForReplies("Get_Hotel_And_Room_Data", [&] { push(page); }));
    // Waits until no request is pending, so a late fetch would still show up in the counts below.
    ASSERT_TRUE(waitForIdleNetwork());
    auto *pictures = page->view()->findChild<platform::CarouselView *>("carousel");
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->count(), 1);
    EXPECT_EQ(service().fileRequests("/Images/Img/Hotel/a.png"), 1);
    EXPECT_EQ(imageCacheFiles().size(), 1); // the service's picture alone
}

TEST_F(HotelDetailPagesTest, PicturesNoneOfWhichMayBeFetchedShowThePlaceholder)
{
    QTemporaryDir folder;
    QJsonObject detail = ordinaryRet();
    // A file on disk and a web address in the range reserved for documentation: neither may be
    // fetched.
    detail["Hotel_Picture"] = pngFile(folder.path(), Qt::red).toString() + ",http://192.0.2.1/a.png";
    service().queue("HotelApp", "Get_Hotel_And_Room_Data", ret(detail));
    show(new platform::ViewController);
    auto *page = new HotelDetailsController;
    page->GUID = "H1";
    ASSERT_TRUE(waitForReplies("Get_Hotel_And_Room_Data", [&] { push(page); }));
    auto *pictures = page->view()->findChild<platform::CarouselView *>("carousel");
    ASSERT_NE(pictures, nullptr);
    ASSERT_EQ(pictures->count(), 1);
    // The placeholder takes the place of a picture, which is why the count is one and not zero. It
    // comes from the built-in images and leaves nothing in the cache.
    EXPECT_EQ(pictures->images().first().toImage(), platform::Images::named("wutu").toImage());
    EXPECT_TRUE(imageCacheFiles().isEmpty());
}

} // namespace
