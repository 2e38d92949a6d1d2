/*
 * Drives the two hotel order pages, ordinary and agreement, through their widgets against a fake
 * service, and checks both what the screen shows and what is sent. A test queues its replies
 * first, then opens a page or taps inside waitForReplies, and reads the request back with
 * service().last. The pages get their input from three places: fields set before showing, stored
 * preferences, and the initial reply. The confirm page is replaced by a recorder, so what an order
 * page hands on ends up in confirms. The clock, preferences and routes are shared state, which is
 * why the fixture sets them up again for each test.
 */
#include "GuaranteeCardEntry.h"

#include "booking/AuthorizationCell.h"
#include "hotel/booking/DBController.h"
#include "hotel/booking/DetailsOfChargesView.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/GetlFillInController.h"
#include "hotel/booking/HotelFillInController.h"
#include "hotel/booking/HotelFillInRoomCell.h"
#include "hotel/booking/HotelFillInSetup.h"
#include "hotel/booking/footPriceBtn.h"

#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"

#include "booking/AP_UITableViewTELCell.h"
#include "booking/OrderForm.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "pickers/ApproverLevels.h"
#include "pickers/YKMultiLevelTableView.h"
#include "pickers/YKNodeCell.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Cover.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"
#include "ui/LoadAnimation.h"
#include "ui/paymentView.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using booking::Kind;

namespace {

// Builds the initial record used for both kinds of page. The figures agree with each other: 20 to
// 23 May is three nights, and 3 × 299.5 = 898.5. With isCheck "1" section 4 of the table holds the
// department and its approver; with "0" the guarantee row takes section 4 when there is one. isDb
// "1" asks for a guarantee as soon as the ordinary page loads.
QJsonObject fillInRet(const QString &isCheck = "1", const QString &isDb = "0")
{
    return {{"Hotel_Name", "北京建国饭店"},
            {"SDate", "2027年05月20日"},
            {"EDate", "2027年05月23日"},
            {"Room_Name", "高级大床房"},
            {"BedType", "大床"},
            {"AverageRate", "299.5"},
            {"Total_Fee", "898.5"},
            {"IS_DB", isDb},
            {"DB_Price", "300"},
            {"DB_Content", "担保条件:首晚担保须知<br />"},
            {"Is_Check", isCheck},
            {"Sys_User", QJsonObject{{"USER_LOGINID", "13800138000"}, {"UC_COUNTRY", "中国"}}},
            {"Sys_User_NO", QJsonObject{{"USERNO_NAME", "陈思远"}, {"USER_ID", "U1"}}},
            {"Sys_Org", QJsonObject{{"O_ID", "ORG-3"}, {"O_NAME", "市场部"}}},
            {"Sys_Hotel_Rooms_Sign", QJsonObject{{"HR_ID", "7"}, {"HR_NAME", "商务大床房"}, {"HR_AMOUNT", "870"}}}};
}

// One approver at level 1, marked as the default, so a page can fill its approver row without a
// choice by the user. The ORG_ID matches the O_ID in fillInRet.
QJsonObject approvers()
{
    return FakeService::reply(QJsonObject{{"Sys_Org_Check",
                                           QJsonArray{QJsonObject{{"ORG_CHECKUSER_NAME", "王建国"},
                                                                  {"ORG_CHECK_NO", "1"},
                                                                  {"ORG_ISDEFAULT", "1"},
                                                                  {"ORG_CHECKUSER", "U-101"},
                                                                  {"ORG_ID", "ORG-3"}}}}});
}

// Holds the helpers that open a page, find its parts and choose an arrival time, together with the
// inputs recorded for the confirm page.
class HotelFillInPagesTest : public ScreenTest
{
protected:
    // The base class is set up first, then sign-in and preferences, because a page opened later
    // depends on them: "HQ9" comes back as CODE in the requests and G_OR_S is passed to the
    // confirm page.
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
        platform::Preferences::standard().setInteger("G_OR_S", 1);
        // Stands in for the real confirm page. It keeps the input for the test to inspect and
        // returns a bare page whose title lets a test see that it was opened.
        ui::AppRoutes::shared().makeHotelConfirm = [this](const ui::HotelConfirmInput &input) {
            confirms << input;
            auto *page = new platform::ViewController;
            page->setTitle("确认订单");
            return page;
        };
    }
    void TearDown() override
    {
        // The arrival test fixes the clock, which would otherwise stay fixed for the tests that
        // run after it.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // The page is the root, or above another page when `pushed`.
    template <class Page>
    Page *open(const QJsonObject &reply, const QJsonObject &levels = approvers(), bool pushed = false)
    {
        // The fields have to be filled before the page is shown, since showing it starts the load.
        // NAME differs on purpose from the reply's Hotel_Name: the header shows the reply's name,
        // while the confirm page receives this one.
        auto *page = new Page;
        page->X = "116.4";
        page->Y = "39.9";
        page->NAME = "列表酒店";
        page->GUID = "H1";
        // The page types take different price lists and call different operations, so the branch
        // is chosen at compile time; a plain if would not compile, as both branches would have to
        // fit both types.
        if constexpr (std::is_same_v<Page, HotelFillInController>) {
            page->roomID = "R1";
            page->dayPriceDataArr = {QJsonObject{{"RatePlan_Price", "299.5"}, {"RatePlan_Date", "2027-05-20"}}};
            service().queue("HotelApp", "Init_Hotel_Page", reply);
        } else {
            // The second price has a fraction so that a test can tell whether days are cut to
            // whole amounts before or after they are added.
            page->daysListArray = {DaysListModel{"G1", "1", "2027-05-20 0:00:00", "周四", "420"},
                                   DaysListModel{"G1", "1", "2027-05-21 0:00:00", "周五", "450.5"}};
            service().queue("HotelApp", "Init_Hotel_Page_Sign", reply);
        }
        // The approver request carries the department id from the first reply, so it is the later
        // of the two, and waiting for it covers the whole load.
        service().queue("App", "Get_Org_Check_Data", levels);
        if (pushed)
            show(new platform::ViewController);
        // EXPECT rather than ASSERT, because a googletest ASSERT can't be used in a function that
        // returns a value. A failed load is reported, but the page is still returned.
        EXPECT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { pushed ? push(page) : show(page); }));
        return page;
    }

    // The page's parts as a user finds them: by what they read as, or by kind.
    static platform::TableView *table(HotelFillInPage *page)
    {
        return partReadAs<platform::TableView>(page->view(), "填写订单表");
    }
    static FillHeaderView *header(HotelFillInPage *page) { return page->view()->findChild<FillHeaderView *>(); }
    static footPriceBtn *total(HotelFillInPage *page) { return partReadAs<footPriceBtn>(page->view(), "总金额"); }
    static QPushButton *nextButton(HotelFillInPage *page) { return partReadAs<QPushButton>(page->view(), "下一步"); }
    static DetailsOfChargesView *breakdown(HotelFillInPage *page)
    {
        return page->view()->findChild<DetailsOfChargesView *>();
    }
    // The latest-arrival sheet while it shows.
    paymentView *arrivalSheet() const
    {
        // A closed sheet may still be a child of the window, so finding one is not enough; the
        // visible one counts. Null means no sheet is showing, and tests use that to check that it
        // closed.
        for (auto *sheet : window->findChildren<paymentView *>())
            if (sheet->isVisible())
                return sheet;
        return nullptr;
    }

    // The latest arrival chosen on its sheet; the choice asks for the guarantee rule again.
    void chooseArrival(HotelFillInPage *page, const QString &option,
                       const QJsonObject &rule = ret(QJsonObject{{"Is_DB", "0"}}))
    {
        // A failed ASSERT in this helper leaves the helper alone, not the test that called it, so
        // later checks in that test still run.
        ASSERT_TRUE(tapNamed(page->view(), "最晚到店(必选)"));
        ASSERT_TRUE(arrivalSheet());
        // The row is looked up by its text because the options depend on the current hour. indexOf
        // gives -1 for a time that is not offered, and the check below stops before that could be
        // tapped as a row.
        const int index = int(arrivalSheet()->dataSource().indexOf(option));
        ASSERT_GE(index, 0) << option.toStdString();
        // Queued before the tap, since the tap itself sends the request. The default rule asks for
        // no guarantee, which lets a test go on to the next step without filling in a card.
        service().queue("HotelApp", "Right_DB", rule);
        ASSERT_TRUE(waitForReplies("Right_DB", [&] { tapRow(arrivalSheet()->dataTableView(), {0, index}); }));
    }

    // Gives null when the row is missing or holds another kind of cell. The agreement test relies
    // on this to show that its phone row is not a ContactPhoneCell.
    template <class Cell>
    static Cell *cell(HotelFillInPage *page, int section, int row = 0)
    {
        return qobject_cast<Cell *>(table(page)->cellForRowAtIndexPath({section, row}));
    }
    // A missing row reads as an empty string, so a wrong index fails the comparison instead of
    // crashing.
    static QString detail(HotelFillInPage *page, int section, int row = 0)
    {
        platform::TableViewCell *shown = table(page)->cellForRowAtIndexPath({section, row});
        return shown ? shown->detailTextLabel()->text() : QString();
    }

    QList<ui::HotelConfirmInput> confirms;
};

} // namespace

// Follows the load from start to finish: the preference becomes CODE, the department in the first
// reply becomes DATA in the second request, and both replies end up on screen.
TEST_F(HotelFillInPagesTest, OrdinaryPageLoadsItsFormAndApprovers)
{
    auto *page = open<HotelFillInController>(ret(fillInRet()));
    const auto init = service().last("Init_Hotel_Page");
    EXPECT_EQ(init->params(), (QJsonObject{{"CODE", "HQ9"}}));
    EXPECT_FALSE(init->body.contains("Version"));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-3"}}));
    EXPECT_EQ(page->title(), "填写订单");
    EXPECT_EQ(header(page)->hotelName->text(), "北京建国饭店");
    EXPECT_EQ(header(page)->numberDay->text(), "共3晚");
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 898"); // the service's total, cut
    ASSERT_EQ(table(page)->numberOfSections(), 6);
    EXPECT_EQ(table(page)->numberOfRowsInSection(4), 2); // department and its level-1 default
    EXPECT_EQ(detail(page, 4, 1), "王建国");
    EXPECT_EQ(detail(page, 3), "请选择");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(HotelFillInPagesTest, HeaderDaysCarryTheirWeekdayInBrackets)
{
    for (const bool agreement : {false, true}) {
        // The cast gives both sides of the conditional a common type; the two page classes are not
        // convertible to each other.
        HotelFillInPage *page = agreement ? static_cast<HotelFillInPage *>(open<GetlFillInController>(ret(fillInRet())))
                                          : open<HotelFillInController>(ret(fillInRet()));
        const char *name = agreement ? "agreement" : "ordinary";
        EXPECT_TRUE(widgetReadAs(page->view(), "05月20日(周四)")) << name;
        EXPECT_TRUE(widgetReadAs(page->view(), "05月23日(周日)")) << name;
    }
}

// Either of the two requests can fail the load, and the page must end in the same state: the
// no-data text, no next button, no table sections and no loading animation.
TEST_F(HotelFillInPagesTest, AFailedLoadShowsTheNoDataState)
{
    const struct
    {
        const char *name;
        QJsonObject fillIn, levels;
    } cases[] = {
        {"fill-in refused", ret(fillInRet(), "0", "过期"), {}},
        {"approvers refused", ret(fillInRet()), FakeService::reply({}, "0", "失败")},
    };
    for (const auto &c : cases) {
        auto *page = new HotelFillInController;
        service().queue("HotelApp", "Init_Hotel_Page", c.fillIn);
        // The refused fill-in case queues no approver reply, as that load ends at the first
        // request.
        if (!c.levels.isEmpty())
            service().queue("App", "Get_Org_Check_Data", c.levels);
        ASSERT_TRUE(waitForReplies("Init_Hotel_Page", [&] { show(page); })) << c.name;
        // In the second case the approver reply comes after the one waited for above, so the text
        // may take a moment longer. The result is checked on the next line, where the case name is
        // reported.
        waitUntil([&] { return widgetReadAs(page->view(), "暂无数据"); });
        EXPECT_TRUE(widgetReadAs(page->view(), "暂无数据")) << c.name;
        // isVisibleTo asks whether the button would show if the page did, so the answer doesn't
        // depend on the page itself being on screen.
        EXPECT_FALSE(nextButton(page)->isVisibleTo(page->view())) << c.name;
        EXPECT_EQ(table(page)->numberOfSections(), 0) << c.name;
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown()) << c.name;
    }
}

// Walks the room count from one to its limit of nine. Each accepted change asks for the guarantee
// rule again, and the table follows the reply.
TEST_F(HotelFillInPagesTest, RoomCountChangesTotalAndAsksForAGuarantee)
{
    auto *page = open<HotelFillInController>(ret(fillInRet("0")));
    auto *rooms = cell<HotelFillInRoomCell>(page, 0);
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->roomNumber->text(), "1间");
    tap(rooms->reduce); // at one room: nothing
    EXPECT_EQ(service().count("Right_DB"), 0);
    service().queue("HotelApp", "Right_DB",
                    ret(QJsonObject{{"Is_DB", "1"}, {"DB_FEE", "598"}, {"DB_Content", "担保条件:三间须担保<br />"}}));
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { tap(rooms->add); }));
    // E_TIME is empty because no arrival has been chosen yet; the room count sent is the new one,
    // 2.
    EXPECT_EQ(service().last("Right_DB")->params(),
              (QJsonObject{{"CODE", "HQ9"}, {"ROOM_COUNT", "2"}, {"E_TIME", ""}}));
    // Version travels in the body beside the parameters. The agreement page sends the same
    // operation without it.
    EXPECT_EQ(service().last("Right_DB")->body.value("Version"), "2.0.0");
    // The average rate keeps its fraction until the end: cutting 299.5 to 299 first would give
    // 1794.
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 1797"); // 2 × 299.5 × 3
    ASSERT_EQ(table(page)->numberOfSections(), 6);
    EXPECT_EQ(table(page)->cellForRowAtIndexPath({4, 0})->textLabel()->text(), "担保信息");
    EXPECT_GT(table(page)->delegate()->heightForHeaderInSection(table(page), 0), 40);
    // Up to nine rooms, each asking again whether a guarantee is needed; a tenth is refused.
    service().setDefault("HotelApp", "Right_DB", ret(QJsonObject{{"Is_DB", "0"}}));
    // Seven taps take the count from 3 to 9, answered by the default reply instead of a queue. The
    // cell is fetched anew for each tap, because a reply can change the table and leave an old
    // cell pointer stale.
    for (int count = 3; count <= 9; ++count)
        ASSERT_TRUE(waitForReplies("Right_DB", [&] { tap(cell<HotelFillInRoomCell>(page, 0)->add); })) << count;
    rooms = cell<HotelFillInRoomCell>(page, 0);
    tap(rooms->add);
    EXPECT_EQ(nextAlertTitle(), "您选择的房间数大于规定数量，请重新选择！");
    EXPECT_EQ(page->setup()->rooms(), 9);
}

// Checks which arrival times are offered for a given moment, then that a choice is sent, shown and
// remembered.
TEST_F(HotelFillInPagesTest, ArrivalOptionsAtTheirHour)
{
    // West of UTC, so a moment given in UTC can fall on another day.
    const DeviceTimeZone zone("America/New_York");
    auto *page = open<HotelFillInController>(ret(fillInRet("0")));
    // The counts are whole hours up to 23:00, then 23:59, then three hours of the next day. At
    // 10:30 that is 11:00 to 23:00 (13) + 1 + 3 = 17; at 23:10 it is 0 + 1 + 3 = 4. Before the
    // check-in day the list starts at 11:00 whatever the hour.
    const struct
    {
        QDateTime now;
        QStringList first;
        int count;
    } cases[] = {
        {QDateTime(QDate(2027, 5, 20), QTime(10, 30)), {"11:00"}, 17},
        {QDateTime(QDate(2027, 5, 20), QTime(14, 5)), {"15:00"}, 13},
        {QDateTime(QDate(2027, 5, 20), QTime(23, 10)), {"23:59"}, 4},
        {QDateTime(QDate(2027, 5, 19), QTime(23, 10)), {"11:00"}, 17}, // check-in tomorrow
        // 21:30 on the check-in day, already the next day in UTC.
        {QDateTime(QDate(2027, 5, 21), QTime(1, 30), Qt::UTC), {"22:00"}, 6},
        // 23:00 the evening before check-in, already the check-in day in UTC.
        {QDateTime(QDate(2027, 5, 20), QTime(3, 0), Qt::UTC), {"11:00"}, 17},
    };
    for (const auto &c : cases) {
        // The page was opened once, before the clock was fixed, so these checks hold only if the
        // options are worked out when the sheet opens.
        platform::Clock::setFixedNow(c.now);
        ASSERT_TRUE(tapNamed(page->view(), "最晚到店(必选)"));
        ASSERT_TRUE(arrivalSheet());
        EXPECT_EQ(arrivalSheet()->dataSource().size(), c.count);
        EXPECT_EQ(arrivalSheet()->dataSource().first(), c.first.first());
        EXPECT_EQ(arrivalSheet()->title_1()->text(), "请选择最晚到店时间");
        // Closing the sheet lets the next case open it again and build its list for the new time.
        ASSERT_TRUE(tapNamed(window.get(), "取消"));
    }
    service().queue("HotelApp", "Right_DB", ret(QJsonObject{{"Is_DB", "0"}}));
    ASSERT_TRUE(tapNamed(page->view(), "最晚到店(必选)"));
    const int evening = int(arrivalSheet()->dataSource().indexOf("18:00"));
    ASSERT_GE(evening, 0);
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { tapRow(arrivalSheet()->dataTableView(), {0, evening}); }));
    EXPECT_EQ(service().last("Right_DB")->params().value("E_TIME"), "18:00");
    EXPECT_EQ(detail(page, 3), "18:00");
    EXPECT_FALSE(arrivalSheet()) << "the sheet is closed";
    // No other cover stays over the page once the sheet is closed.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *cover = qobject_cast<platform::Cover *>(widget)) {
            EXPECT_FALSE(cover->isVisible());
        }
    }
    ASSERT_TRUE(tapNamed(page->view(), "最晚到店(必选)"));
    EXPECT_EQ(arrivalSheet()->seleStr(), "18:00"); // the choice is marked when it opens again
}

// Dates must be counted as calendar days, not as elapsed hours. In New York 13 to 15 March 2027
// lasts 47 hours, which divided by 24 and cut would give one night instead of two. 02:00 on 14
// March does not exist there and 01:00 on 7 November comes twice, yet both must be sent as chosen.
TEST_F(HotelFillInPagesTest, StayDatesAreCalendarDatesWestOfUtc)
{
    const DeviceTimeZone zone("America/New_York");
    const struct
    {
        const char *in, *out;
        int nights;
        const char *arrival, *sent;
    } cases[] = {
        {"2027年05月20日", "2027年05月23日", 3, "18:00", "2027-05-20 18:00"},
        {"2027年03月13日", "2027年03月15日", 2, "次日2点", "2027-03-14 02:00"}, // clocks go forward
        {"2027年11月06日", "2027年11月08日", 2, "次日1点", "2027-11-07 01:00"}, // clocks go back
        {"2027年12月31日", "2028年01月01日", 1, "次日3点", "2028-01-01 03:00"},
    };
    for (const auto &c : cases) {
        for (const bool agreement : {false, true}) {
            const std::string name = std::string(c.in) + (agreement ? " agreement" : " ordinary");
            QJsonObject record = fillInRet("0");
            record.insert("SDate", QString::fromUtf8(c.in));
            record.insert("EDate", QString::fromUtf8(c.out));
            // The notice is removed because with it the agreement page would start with a
            // guarantee row.
            record.insert("DB_Content", "");
            HotelFillInPage *page = agreement ? static_cast<HotelFillInPage *>(open<GetlFillInController>(ret(record)))
                                              : open<HotelFillInController>(ret(record));
            EXPECT_EQ(header(page)->numberDay->text(), QStringLiteral("共%1晚").arg(c.nights)) << name;
            chooseArrival(page, QString::fromUtf8(c.arrival));
            const QString operation = agreement ? "Add_Cache_Data_Sign" : "Add_Cache_Data";
            service().queue("HotelApp", operation, ret(QJsonObject{{"DATA", "HC1"}}));
            ASSERT_TRUE(waitForReplies(operation, [&] { tapNamed(page->view(), "下一步"); })) << name;
            EXPECT_EQ(service().last(operation)->params().value("E_Time"), QString::fromUtf8(c.sent)) << name;
        }
    }
}

// Guards against double orders: while the first request is pending the button is disabled and
// further taps have no effect.
TEST_F(HotelFillInPagesTest, NextSendsOnceAndOpensOneConfirmPage)
{
    auto *page = open<HotelFillInController>(ret(fillInRet("0")));
    chooseArrival(page, "18:00");
    // The delay keeps the reply back so that the second and third taps fall while the first
    // request is still waiting.
    service().queue("HotelApp", "Add_Cache_Data", ret(QJsonObject{{"DATA", "HC1"}}), 300);
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] {
        tapNamed(page->view(), "下一步");
        EXPECT_FALSE(nextButton(page)->isEnabled());
        tapNamed(page->view(), "下一步");
        tapNamed(page->view(), "下一步");
    }));
    EXPECT_EQ(service().count("Add_Cache_Data"), 1);
    ASSERT_TRUE(waitUntil([&] { return confirms.size() == 1; }));
    EXPECT_EQ(confirms[0].NAME, "列表酒店");
    EXPECT_EQ(confirms[0].tel, "13800138000");
    EXPECT_EQ(confirms[0].G_OR_S, 1);
    EXPECT_FALSE(confirms[0].agreement);
    EXPECT_EQ(confirms[0].dayPriceDataArr.size(), 1);
    EXPECT_EQ(topPage()->title(), "确认订单");
    // The button works again after the reply, so a user who comes back from the confirm page can
    // send once more.
    EXPECT_TRUE(nextButton(page)->isEnabled());
}

// The text is set while the field still has focus, so tapping next has to take over the unfinished
// entry before the order is built. When the order can't be added, an alert appears and no confirm
// page is opened.
TEST_F(HotelFillInPagesTest, ATypedPhoneCountsAndARefusalSays)
{
    auto *page = open<HotelFillInController>(ret(fillInRet("0")));
    chooseArrival(page, "18:00");
    auto *contact = cell<ContactPhoneCell>(page, 2);
    ASSERT_TRUE(contact);
    platform::TextField *phone = contact->textFileRight();
    phone->setFocus();
    phone->setText("13911112222");
    service().queue("HotelApp", "Add_Cache_Data", ret(QJsonObject{{"DATA", ""}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] { tapNamed(page->view(), "下一步"); }));
    EXPECT_EQ(service().last("Add_Cache_Data")->params().value("Link_Phone"), "13911112222");
    EXPECT_EQ(nextAlertTitle(), "添加订单失败，请稍后重试！");
    EXPECT_TRUE(confirms.isEmpty());
}

TEST_F(HotelFillInPagesTest, AgreementPhoneRowIsTheTravellersEntryRow)
{
    QJsonObject record = fillInRet("0");
    record.insert("DB_Content", "");
    auto *page = open<GetlFillInController>(ret(record));
    chooseArrival(page, "18:00");
    EXPECT_FALSE(cell<ContactPhoneCell>(page, 2));
    auto *contact = cell<AP_UITableViewTELCell>(page, 2);
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->textFileRight->text(), "13800138000");
    // The button at the right of the row empties the number, and the form behind the page must
    // follow, not just the text field.
    tap(contact->rightBtnImage);
    EXPECT_EQ(page->setup()->form()->value(Kind::Contact), "");
    // A number still being typed counts when "下一步" ends editing.
    platform::TextField *phone = contact->textFileRight;
    phone->setFocus();
    phone->setText("13911112222");
    service().queue("HotelApp", "Add_Cache_Data_Sign", ret(QJsonObject{{"DATA", "HC2"}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data_Sign", [&] { tapNamed(page->view(), "下一步"); }));
    EXPECT_EQ(service().last("Add_Cache_Data_Sign")->params().value("Link_Phone"), "13911112222");
    ASSERT_TRUE(waitUntil([&] { return confirms.size() == 1; }));
    // The confirm page gets the typed number, not the sign-in number the row started with.
    EXPECT_EQ(confirms[0].tel, "13911112222");
}

// The caption colour depends on the customer signed in, so each case signs in again before opening
// a fresh page.
TEST_F(HotelFillInPagesTest, StrictCustomerSeesARedAuthorisationCaption)
{
    const struct
    {
        QString customer, colour;
    } cases[] = {{"63103", "#FF0000"}, {"0061", "#6d6d6d"}};
    for (const auto &c : cases) {
        signIn("U-1001", c.customer);
        auto *page = open<HotelFillInController>(ret(fillInRet()));
        auto *authorisation = cell<AuthorizationCell>(page, 5, 1);
        ASSERT_TRUE(authorisation) << c.customer.toStdString();
        EXPECT_TRUE(authorisation->textTitle->styleSheet().contains(c.colour)) << c.customer.toStdString();
    }
}

// After a successful load, a failed approver request for a newly chosen department brings an
// alert, unlike the no-data state of a failed first load.
TEST_F(HotelFillInPagesTest, AFailedDepartmentReloadSays)
{
    auto *page = open<HotelFillInController>(ret(fillInRet()));
    // The department row opens the tree; its one department is chosen.
    service().queue(
        "App", "Get_Org_Data",
        ret(QJsonObject{{"Sys_Org", QJsonArray{QJsonObject{{"O_ID", "ORG-9"}, {"O_NAME", "二部"}, {"O_PID", "-1"}}}}}));
    AP_Org_NameTableViewController *tree = nullptr;
    ASSERT_TRUE(waitForReplies("Get_Org_Data", [&] {
        // An ASSERT inside the lambda ends the lambda, not the test, which is why tree is checked
        // again after the wait.
        ASSERT_TRUE(tapRow(table(page), {4, 0}));
        tree = waitForTop<AP_Org_NameTableViewController>();
    }));
    ASSERT_TRUE(tree);
    // Lets pending events run so that the tree can lay out its rows before the first one is
    // fetched.
    QCoreApplication::processEvents();
    auto *department = qobject_cast<YKNodeCell *>(tree->treeView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(department);
    service().queue("App", "Get_Org_Check_Data", FakeService::reply({}, "0", "失败"));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { tap(department->rightBtn); }));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-9"}}));
    EXPECT_EQ(nextAlertTitle(), "数据异常，请稍后重试");
}

// The agreement page takes its room name and first total from the Sys_Hotel_Rooms_Sign record, not
// from Room_Name and Total_Fee, and works out later totals from the daily prices.
TEST_F(HotelFillInPagesTest, AgreementPageLoadsItsRoomAndCachesItsWay)
{
    auto *page = open<GetlFillInController>(ret(fillInRet("0")));
    const auto init = service().last("Init_Hotel_Page_Sign");
    EXPECT_EQ(init->params(), (QJsonObject{{"CODE", "HQ9"}}));
    EXPECT_EQ(header(page)->roomType->text(), "商务大床房");
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 870");
    // The notice makes the guarantee row from the start.
    ASSERT_EQ(table(page)->numberOfSections(), 6);
    EXPECT_EQ(table(page)->cellForRowAtIndexPath({4, 0})->textLabel()->text(), "担保信息");
    service().queue("HotelApp", "Right_DB", ret(QJsonObject{{"Is_DB", "0"}}));
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { tap(cell<HotelFillInRoomCell>(page, 0)->add); }));
    EXPECT_FALSE(service().last("Right_DB")->body.contains("Version"));
    // Each day is cut to a whole amount before adding: doubling the uncut 420 + 450.5 would give
    // 1741.
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 1740"); // (420 + 450) × 2
    service().queue("HotelApp", "Right_DB", ret(QJsonObject{{"Is_DB", "0"}}));
    // Going back to one room is a change as well, so it asks for the guarantee rule again and
    // needs its own queued reply.
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { tap(cell<HotelFillInRoomCell>(page, 0)->reduce); }));
    chooseArrival(page, "次日1点");
    service().queue("HotelApp", "Add_Cache_Data_Sign", ret(QJsonObject{{"DATA", "HC2"}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data_Sign", [&] { tapNamed(page->view(), "下一步"); }));
    // An hour marked as next day is counted from check-in, so the date sent moves from 20 to 21
    // May.
    EXPECT_EQ(service().last("Add_Cache_Data_Sign")->params().value("E_Time"), "2027-05-21 01:00");
    ASSERT_TRUE(waitUntil([&] { return confirms.size() == 1; }));
    EXPECT_TRUE(confirms[0].agreement);
    EXPECT_EQ(confirms[0].daysListArray.size(), 2);
}

TEST_F(HotelFillInPagesTest, BreakdownOpensOnTheFooterAndClosesByTheCover)
{
    auto *page = open<HotelFillInController>(ret(fillInRet("0")));
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    ASSERT_TRUE(breakdown(page));
    EXPECT_TRUE(breakdown(page)->isOpen());
    // The footer's selected state runs opposite to the panel: off while the breakdown is open, on
    // once it is closed.
    EXPECT_FALSE(total(page)->isSelected());
    EXPECT_EQ(breakdown(page)->day, 3);
    EXPECT_EQ(breakdown(page)->price->text(), "¥ 898");
    EXPECT_EQ(breakdown(page)->numberRoom, "X 1间");
    // Three nights: 3 × 44 + 134 high, its lower edge on the footer.
    EXPECT_EQ(breakdown(page)->height(), 266);
    // QRect::bottom() is one less than the top plus the height, so 1 is added to get the true
    // lower edge. The footer's position is mapped into the page's view so that both are in the
    // same coordinates.
    EXPECT_EQ(breakdown(page)->geometry().bottom() + 1, total(page)->mapTo(page->view(), QPoint()).y());
    tap(widgetReadAs(page->view(), "关闭费用明细"));
    EXPECT_FALSE(breakdown(page)->isOpen());
    EXPECT_TRUE(total(page)->isSelected());
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    EXPECT_TRUE(breakdown(page)->isOpen());
}

// A swipe that starts on the open breakdown or on its cover leaves the page
// where it is.
TEST_F(HotelFillInPagesTest, ASwipeOnTheOpenBreakdownKeepsThePage)
{
    // The page is pushed above another one, as a swipe at the root would have no page to go back
    // to and would prove nothing.
    auto *page = open<HotelFillInController>(ret(fillInRet("0")), approvers(), true);
    ASSERT_EQ(stackDepth(), 2);
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    DetailsOfChargesView *panel = breakdown(page);
    ASSERT_TRUE(panel && panel->isOpen());
    // More than a third of the page's width, so that the swipe is long enough to matter at any
    // window size.
    const int distance = page->view()->width() / 3 + 60;

    drag(panel, {{10, 10}, {10 + distance, 10}});
    EXPECT_EQ(topPage(), page);
    // An x of 0 shows that the page has also not been left partly shifted by the drag.
    EXPECT_EQ(page->view()->x(), 0);
    EXPECT_TRUE(panel->isOpen());

    drag(widgetReadAs(page->view(), "关闭费用明细"), {{20, 60}, {20 + distance, 60}});
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_EQ(page->view()->x(), 0);
}

// Follows a card from the form to the order: saved rows show in the guarantee row, come back when
// the form is reopened and go out with the order.
TEST_F(HotelFillInPagesTest, TheGuaranteeRowTakesTheCardFormsRows)
{
    auto *page = open<HotelFillInController>(ret(fillInRet("0", "1")));
    ASSERT_EQ(table(page)->cellForRowAtIndexPath({4, 0})->textLabel()->text(), "担保信息");
    ASSERT_TRUE(tapNamed(page->view(), "担保信息"));
    auto *form = waitForTop<DBController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->DBprice, "300");
    // A card number of the most digits the field takes.
    card_entry::fill(window.get(), form,
                     {"陈思远", "身份证", "110101198805120017", "622202020011223344", "2029年", 4, "123"});
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    ASSERT_EQ(waitForTop<HotelFillInController>(), page);
    EXPECT_EQ(detail(page, 4), "陈思远");
    // Reopened, the form shows the saved rows first.
    ASSERT_TRUE(tapNamed(page->view(), "担保信息"));
    form = waitForTop<DBController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->mainDataArray.size(), 14);
    EXPECT_EQ(form->mainDataArray[3].value, "622202020011223344");
    // Leaves the reopened form without confirming, and the rows saved earlier still go out with
    // the order below.
    navigation->popViewControllerAnimated(false);
    // The rule must ask for a guarantee again here; the helper's default reply says none is
    // needed, and this test is about an order that carries the card.
    chooseArrival(page, "18:00",
                  ret(QJsonObject{{"Is_DB", "1"}, {"DB_FEE", "300"}, {"DB_Content", "担保条件:首晚担保须知<br />"}}));
    service().queue("HotelApp", "Add_Cache_Data", ret(QJsonObject{{"DATA", "HC1"}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] { tapNamed(page->view(), "下一步"); }));
    const QJsonObject params = service().last("Add_Cache_Data")->params();
    EXPECT_EQ(params.value("Is_DB"), "1");
    EXPECT_EQ(params.value("DB_CARD_YEAR"), "2029年");
    // The month was given to the form as 4 and goes out as "05", so it is counted from zero on
    // entry and sent as a two-digit calendar month.
    EXPECT_EQ(params.value("DB_CARD_MONTH"), "05");
    EXPECT_EQ(params.value("DB_USERTYPE"), "身份证");
}
