/*
 * Fills in an order for an ordinary and for an agreement hotel, at two screen sizes, and checks
 * both the pages and the order the sample service has cached. The helpers stand for a user's
 * steps: choosing a late arrival, entering the guarantee card and changing the department. They
 * look rows up by kind in the page's form, because the sections are not fixed. In the ordinary
 * walk the card row exists only after the late arrival has been answered, while the agreement walk
 * has it from the start, so the two use the helpers in a different order. Pictures are taken along
 * the way on request.
 */
#include "hotel/booking/GuaranteeCardEntry.h"
#include "hotel/booking/GuaranteeRulesLayout.h"
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "hotel/booking/DBController.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/Get_Hotel_And_Room_Data_Sign.h"
#include "hotel/booking/GetlFillInController.h"
#include "hotel/booking/HeaderLabelText.h"
#include "hotel/booking/HotelDetailsController.h"
#include "hotel/booking/HotelFillInController.h"
#include "hotel/booking/HotelFillInSetup.h"
#include "hotel/booking/HotelHeaderView.h"
#include "hotel/booking/RoomCell.h"
#include "hotel/booking/SelfSignedHotelHeaderView.h"
#include "hotel/booking/footPriceBtn.h"
#include "hotel/orders/Get_ConfirmOrder.h"
#include "hotel/orders/HotelConfirmOrderController.h"
#include "hotel/search/HotelRequests.h"

#include "booking/OrderForm.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "pickers/YKNodeCell.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/paymentView.h"

#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;
using booking::Kind;

namespace {

// Both hotel kinds from the detail page to the confirm page, against the
// sample service: a late arrival asks for the card, the card is entered, the
// department is changed and the order cached.
class HotelFillInWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    // The size and the clock are set before any page is made, so that pages are laid out and hours
    // offered under the values the test expects.
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::installRoutes();
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
        // The sample stay starts on this day; the late hours are still to come.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        ASSERT_TRUE(waitForReplies("Add_Hotel_Query_Cache", [&] {
            // Three nights, the 18th to the 21st; openHotel passes the same dates to the page.
            hotel::addQueryCache({{"CITYCODE", "110100"}, {"S_DATE", "2026-12-18"}, {"E_DATE", "2026-12-21"}}, nullptr,
                                 [this](const net::Reply &reply) { code = hotel::readQueryCache(reply).data; });
        }));
        ASSERT_FALSE(code.isEmpty());
        platform::Preferences::standard().setString("ChiHotelCOOD", code);
        platform::Preferences::standard().setInteger("G_OR_S", 1);
    }
    void TearDown() override
    {
        // The fixed time is static and would otherwise reach the tests that follow. GoogleTest
        // runs TearDown even when an assertion in SetUp has failed, so the clock is put back then
        // too.
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }

    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    void grab(const QString &name)
    {
        // With the variable unset or empty nothing is drawn or written. Otherwise grab("ordinary")
        // at 375 wide gives hotel-fill-in-ordinary-375.png, the width keeping the two sizes from
        // overwriting each other.
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("hotel-fill-in-%1-%2.png").arg(name).arg(GetParam().width())));
    }

    // The fill-in page's parts as a user finds them.
    static platform::TableView *table(HotelFillInPage *page)
    {
        return partReadAs<platform::TableView>(page->view(), "填写订单表");
    }
    static FillHeaderView *header(HotelFillInPage *page) { return page->view()->findChild<FillHeaderView *>(); }
    static footPriceBtn *total(HotelFillInPage *page) { return partReadAs<footPriceBtn>(page->view(), "总金额"); }
    // The latest-arrival sheet while it shows.
    paymentView *arrivalSheet() const
    {
        for (auto *sheet : window->findChildren<paymentView *>())
            if (sheet->isVisible())
                return sheet;
        // Null means that no sheet is open; callers open one by tapping the arrival row first.
        return nullptr;
    }

    // Selects the hotel before building its page, then waits for detailOperation, which differs
    // between the two kinds. Failures are recorded with EXPECT, as a function with a return value
    // cannot use ASSERT; the caller checks the page.
    template <class Page>
    Page *openHotel(const QString &guid, int type, const QString &detailOperation)
    {
        EXPECT_TRUE(waitForReplies("Select_Hotel", [&] {
            hotel::selectHotel(code, guid, QString::number(type), nullptr, [](const net::Reply &) {});
        }));
        ui::HotelDetailInput input;
        input.type = type;
        input.X = "116.3037";
        input.Y = "39.8029";
        input.NAME = "列表里的名字";
        input.GUID = guid;
        input.startDate = "2026-12-18";
        input.endDate = "2026-12-21";
        input.HO_XGREAD = 5;
        Page *page = qobject_cast<Page *>(ui::AppRoutes::shared().makeHotelDetail(input));
        EXPECT_TRUE(waitForReplies(detailOperation, [&] { show(page); }));
        return page;
    }

    // Arrival at 21:00: the service asks for a card, whose row the page shows.
    void arriveLate(HotelFillInPage *page)
    {
        // The section is looked up each time, since its number depends on which kinds the form
        // has.
        const int arrival = page->setup()->form()->sectionOf(Kind::ArrivalTime);
        ASSERT_TRUE(tapRow(table(page), {arrival, 0}));
        ASSERT_TRUE(arrivalSheet());
        // Ensures that indexOf below finds a row and does not give -1.
        ASSERT_TRUE(arrivalSheet()->dataSource().contains("21:00"));
        const int late = int(arrivalSheet()->dataSource().indexOf("21:00"));
        ASSERT_TRUE(waitForReplies("Right_DB", [&] { tapRow(arrivalSheet()->dataTableView(), {0, late}); }));
        // Checked after the Right_DB reply, because that answer is what adds the row.
        ASSERT_TRUE(page->setup()->form()->has(Kind::GuaranteeCard));
    }

    // The form must already have its card row: call arriveLate first, or use a hotel whose data
    // brings the row along.
    void enterCard(HotelFillInPage *page)
    {
        ASSERT_TRUE(tapRow(table(page), {page->setup()->form()->sectionOf(Kind::GuaranteeCard), 0}));
        auto *form = waitForTop<DBController>();
        ASSERT_TRUE(form);
        card_entry::fill(window.get(), form,
                         {"陈思远", "身份证", "110101198805120017", "622202020011223344", "2029年", 4, "123"});
        ASSERT_TRUE(tapNamed(window.get(), "确定"));
        // Confirming has to close the card form and return to this very page, not to a new one.
        ASSERT_EQ(topPage(), page);
    }

    // The guarantee rules heading the table's section, once the page has drawn them.
    void expectRulesClear(platform::TableView *table, int section, const std::string &what)
    {
        ASSERT_TRUE(table) << what;
        // Back to the top first, as earlier taps may have left the table scrolled.
        table->setContentOffset(QPointF(0, 0));
        HeaderLabelText *rules = nullptr;
        // Header and text are asked for afresh on each try, since either may still be missing. The
        // pointer measured below is the one from the try that succeeded.
        ASSERT_TRUE(waitUntil([&] {
            rules = qobject_cast<HeaderLabelText *>(table->headerViewForSection(section));
            return rules && !rules->header->text().isEmpty();
        })) << what;
        // The width under test is passed on, since the room the text has depends on it.
        rules_layout::expectRuleClear(rules, GetParam().width(), what);
    }
    static platform::TableView *confirmTable(HotelConfirmOrderController *page)
    {
        return partReadAs<platform::TableView>(page->view(), "确认订单表");
    }

    // The department tree's top department, whose approvers replace the rows.
    void changeDepartment(HotelFillInPage *page)
    {
        const int approval = page->setup()->form()->sectionOf(Kind::Department);
        // Guards against a form without a department, for which no row could be tapped.
        ASSERT_GE(approval, 0);
        AP_Org_NameTableViewController *picker = nullptr;
        // The tap and the picker's appearance both belong inside the wait, because the tree's
        // request goes out around the time the picker is pushed.
        ASSERT_TRUE(waitForReplies("Get_Org_Data", [&] {
            ASSERT_TRUE(tapRow(table(page), {approval, 0}));
            picker = waitForTop<AP_Org_NameTableViewController>();
        }));
        ASSERT_TRUE(picker);
        // Lets the events still queued run before the first cell is taken from the tree.
        QCoreApplication::processEvents();
        auto *top = qobject_cast<YKNodeCell *>(picker->treeView()->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(top);
        ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { tap(top->rightBtn); }));
        // The picker must have gone and the same fill-in page be on top, now with the new
        // department's approvers.
        ASSERT_EQ(waitForTop<HotelFillInPage>(), page);
        EXPECT_EQ(page->setup()->form()->value(Kind::Department), "华东商贸集团");
    }

    // Used to select the hotel and, at the end, to find the cached order in the sample service.
    QString code;
};

} // namespace

TEST_P(HotelFillInWalkTest, AnOrdinaryHotelOrderToTheConfirmPage)
{
    auto *detail = openHotel<HotelDetailsController>("HG0001", 1, "Get_Hotel_And_Room_Data");
    ASSERT_TRUE(detail);
    tap(qobject_cast<HotelHeaderView *>(
            detail->view()->findChild<platform::TableView *>("hotelDetailTable")->headerViewForSection(2))
            ->title);
    auto *plan = qobject_cast<RoomCell *>(
        detail->view()->findChild<platform::TableView *>("hotelDetailTable")->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(plan);
    // Declared outside because the lambda sets it: the page is caught while its request for
    // approvers is still being awaited.
    HotelFillInController *page = nullptr;
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        tap(plan->booking);
        page = waitForTop<HotelFillInController>();
    }));
    ASSERT_TRUE(page);
    // isVisibleTo asks whether the table would show inside the page's view, so a table still
    // hidden by the page itself keeps the wait going.
    ASSERT_TRUE(waitUntil([&] { return table(page)->isVisibleTo(page->view()); }));
    EXPECT_EQ(header(page)->hotelName->text(), "北京建国饭店");
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 2604"); // three nights at the list's ¥868
    // Three approvers here and two after the department has changed: the new ones replace the old
    // and are not added to them.
    EXPECT_EQ(page->setup()->form()->rows(Kind::Approver).size(), 3);
    grab("ordinary");
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    grab("ordinary-breakdown");
    // The second tap closes the breakdown again, before the rows of the page are tapped.
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));

    arriveLate(page);
    grab("ordinary-guarantee");
    // The rules are measured now because the late arrival has just brought the guarantee in.
    expectRulesClear(table(page), page->setup()->form()->sectionOf(Kind::Rooms), "ordinary fill-in");
    enterCard(page);
    changeDepartment(page);
    EXPECT_EQ(page->setup()->form()->rows(Kind::Approver).size(), 2);
    grab("ordinary-ready");

    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] { tapNamed(page->view(), "下一步"); }));
    auto *confirm = waitForTop<HotelConfirmOrderController>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->title(), "确认订单");
    expectRulesClear(confirmTable(confirm), 0, "ordinary confirm");
    grab("ordinary-confirm");
    // Reads what the service really stored, with false for the ordinary kind. If nothing was
    // cached, the empty object makes the comparisons below fail instead of the test crashing.
    const QJsonObject order = sample->hotels().cachedOrder(code, false).value_or(QJsonObject{});
    // The arrival day and the chosen hour, joined into one time.
    EXPECT_EQ(order.value("E_Time"), "2026-12-18 21:00");
    EXPECT_EQ(order.value("Is_DB"), "1");
    EXPECT_EQ(order.value("DB_USERNAME"), "陈思远");
    EXPECT_EQ(order.value("Sys_Org_Check").toArray().size(), 2);
}

TEST_P(HotelFillInWalkTest, AnAgreementHotelOrderToTheConfirmPage)
{
    auto *detail = openHotel<Get_Hotel_And_Room_Data_Sign>("HG0003", 2, "Get_Hotel_And_Room_Data_Sign");
    ASSERT_TRUE(detail);
    auto *roomOne = qobject_cast<SelfSignedHotelHeaderView *>(
        detail->view()->findChild<platform::TableView *>("hotelDetailTable")->headerViewForSection(2));
    ASSERT_TRUE(roomOne);
    GetlFillInController *page = nullptr;
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        // The room is reserved straight from its header, without opening its nights first.
        tap(roomOne->reserved);
        page = waitForTop<GetlFillInController>();
    }));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return table(page)->isVisibleTo(page->view()); }));
    EXPECT_EQ(header(page)->hotelName->text(), "北京长城饭店");
    // The nights are Friday the 18th, Saturday and Sunday. 4007 does not divide by three, so one
    // price multiplied by the nights could not give it.
    EXPECT_EQ(total(page)->price->text(), "总金额 ¥ 4007"); // Saturday night is dearer
    // The agreement data's rule text makes the guarantee row from the start.
    ASSERT_TRUE(page->setup()->form()->has(Kind::GuaranteeCard));
    grab("agreement");
    expectRulesClear(table(page), page->setup()->form()->sectionOf(Kind::Rooms), "agreement fill-in");

    // No late arrival is needed first, because the row is already there; the hour is chosen
    // afterwards and must not lose the card.
    enterCard(page);
    changeDepartment(page);
    const int arrival = page->setup()->form()->sectionOf(Kind::ArrivalTime);
    ASSERT_TRUE(tapRow(table(page), {arrival, 0}));
    grab("agreement-arrival");
    // One o'clock on the next day, the case in which the date has to move on as well as the hour.
    const int night = int(arrivalSheet()->dataSource().indexOf("次日1点"));
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { tapRow(arrivalSheet()->dataTableView(), {0, night}); }));
    grab("agreement-ready");

    ASSERT_TRUE(waitForReplies("Add_Cache_Data_Sign", [&] { tapNamed(page->view(), "下一步"); }));
    auto *confirm = waitForTop<Get_ConfirmOrder>();
    ASSERT_TRUE(confirm);
    expectRulesClear(confirmTable(confirm), 0, "agreement confirm");
    grab("agreement-confirm");
    // True picks the agreement order, which is cached by its own operation, Add_Cache_Data_Sign.
    const QJsonObject order = sample->hotels().cachedOrder(code, true).value_or(QJsonObject{});
    // The stay starts on the 18th, so 01:00 of the next day is stored under the 19th.
    EXPECT_EQ(order.value("E_Time"), "2026-12-19 01:00");
    // The five-star agreement hotel holds every booking with a card.
    EXPECT_EQ(order.value("Is_DB"), "1");
    EXPECT_EQ(order.value("DB_USERNAME"), "陈思远");
    // One entry for each of the three nights.
    EXPECT_EQ(order.value("Sys_Hotel_Order_Price_Details").toArray().size(), 3);
}

// Both tests run once per size. The names come from the width, W375 and W414, and must be unique,
// so a further size needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Screens, HotelFillInWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const testing::TestParamInfo<QSize> &info) {
                             return QStringLiteral("W%1").arg(info.param.width()).toStdString();
                         });
