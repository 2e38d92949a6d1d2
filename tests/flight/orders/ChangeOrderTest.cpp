/*
 * Drives the rebooking page from opening to submission against a fake service, checking what its
 * rows show, which choices it refuses and what it sends. Builder functions make the order reply as
 * JSON; the fixture queues that reply, pushes the page onto a navigation stack and offers helpers
 * that tap passengers, pick calendar days and confirm. A test usually goes through open, tapHead,
 * pickDay and apply in that order, then reads the last recorded Add_Sign request or the alert on
 * top. The signed-in user, the fixed clock, the window, the fake service and the list of callback
 * texts are shared by the whole test, so loops that open several pages must allow for what earlier
 * rounds left behind.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/ChangeOrderViewController.h"
#include "flight/orders/RebookingChoice.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "flight/orders/changeHeaderBtn.h"
#include "flight/orders/changePathTableViewCell.h"

#include "pickers/CalendarDayCell.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/CollectionView.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TextView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/Button.h"
#include "ui/TableViewPop.h"
#include "ui/writeViewController.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// Segments with their arrival day, which the rebooking moves.
QJsonObject sailOn(const QString &id, const QString &departure, const QString &arrival,
                   const QString &flight = "CA1501")
{
    // The sample segment supplies what is not overridden here: the expected strings below show
    // 08:00 to 10:15, cabin field Y and airline 中国国航. Changing those sample values breaks the
    // PE_IDS expectations.
    QJsonObject sail = samples::sail(id);
    // The day fields carry a midnight time; the real clock times travel separately in SAIL_STIME
    // and SAIL_ETIME, which legOn sets.
    sail.insert("SAIL_SDATE", departure + " 00:00:00");
    sail.insert("SAIL_EDATE", arrival + " 00:00:00");
    sail.insert("SAIL_ACFLIGHTNO", flight);
    return sail;
}

QJsonObject orderWith(const QJsonArray &sails, const QJsonArray &passengers)
{
    QJsonObject order = samples::order("F1");
    // This remark is what the page's message row offers for editing until the user replaces it.
    order.insert("ORDER_CONTENT", "请尽快处理");
    return {{"Sys_Order", order},
            {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", "13800138000"}}}},
            {"Sys_Passengers", passengers},
            {"Sys_Sail", sails}};
}

// Two segments: P1 and P2 on S1 (20 to 20 December), P3 on S2 (29 to 30 December),
// far enough apart that S1 can be moved by days without passing S2.
QJsonObject twoSegmentOrder()
{
    // P1 and P3 share the name 王伟, so a name alone does not identify a passenger. Tests look the
    // name up inside one segment's row, and the request tells the two apart by PE_ID.
    return orderWith(
        QJsonArray{sailOn("S1", "2026-12-20", "2026-12-20"), sailOn("S2", "2026-12-29", "2026-12-30", "MU5102")},
        QJsonArray{samples::passenger("P1", "S1", "王伟"), samples::passenger("P2", "S1", "李娜"),
                   samples::passenger("P3", "S2", "王伟")});
}

// A segment on one day with its clock times.
QJsonObject legOn(const QString &id, const QString &flight, const QString &day, const QString &leaves,
                  const QString &lands)
{
    // Departure and arrival fall on the same day, so a leg built here must land after it leaves by
    // the clock, or have both times empty.
    QJsonObject sail = sailOn(id, day, day, flight);
    sail.insert("SAIL_STIME", leaves);
    sail.insert("SAIL_ETIME", lands);
    return sail;
}

// A ticketed return: CA1942 out on 27 December, CA4325 back on the 28th; P1 and P2 the traveller's records.
QJsonObject returnOrder(const QString &outLeaves = "20:30", const QString &outLands = "23:55",
                        const QString &backLeaves = "06:45", const QString &backLands = "09:20")
{
    // Each passenger record belongs to one segment, so one traveller on two legs needs two
    // records. Both take the sample's default name, which is why tests can tap 王伟 on either leg.
    return orderWith(QJsonArray{legOn("S1", "CA1942", "2026-12-27", outLeaves, outLands),
                                legOn("S2", "CA4325", "2026-12-28", backLeaves, backLands)},
                     QJsonArray{samples::passenger("P1", "S1"), samples::passenger("P2", "S2")});
}

// Fixture that opens the page over an order and performs the user's gestures on it. Helpers that
// use ASSERT return void, as GoogleTest requires; a failure there ends just the helper, and the
// calling test carries on unless it checks for itself.
class ChangeOrderTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // The calendar and the page see a fixed day, 16 December 2026, so the days picked later in
        // December stay ahead of today whenever the tests run.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The fixed time is static state, so it is released here rather than left for the next
        // test.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    ChangeOrderViewController *open(const QJsonObject &ret = twoSegmentOrder())
    {
        // The reply has to be queued before the page is pushed, because pushing is what triggers
        // the detail request.
        service().queue("App", "Get_Order_Detail", samples::reply(ret));
        auto *page = new ChangeOrderViewController;
        page->setChangeOrderData("F1");
        // The page reports its outcome through this block; the texts collect in callbacks, where
        // tests check both their presence and their absence.
        page->setChange_block([this](const QString &text) { callbacks << text; });
        // An empty root page lies under the tested one, so a closed page shows as a stack depth of
        // 1.
        show(new platform::ViewController);
        // EXPECT is used since this function returns a pointer, where ASSERT would not compile.
        // The push runs inside the wait, so the reply it causes is the one waited for.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    static changePathTableViewCell *segmentRow(ChangeOrderViewController *page, int segment)
    {
        platform::TableView *table = page->changeTableView();
        // Section 0 comes before the segments, so segment 0 is section 1. The scroll must come
        // first, as the table has no cell for a row out of view. Scrolling may also rebuild rows,
        // so fetch a row again after moving the table instead of keeping an old pointer.
        table->scrollToRowAtIndexPath({segment + 1, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return qobject_cast<changePathTableViewCell *>(table->cellForRowAtIndexPath({segment + 1, 0}));
    }

    // Taps the head of the segment's row that reads as the passenger.
    static void tapHead(ChangeOrderViewController *page, int segment, const QString &passenger)
    {
        changePathTableViewCell *row = segmentRow(page, segment);
        ASSERT_TRUE(row);
        ASSERT_TRUE(tapNamed(row, passenger));
    }

    // Opens the calendar from the segment's new-date row and taps the day.
    void pickDay(ChangeOrderViewController *page, int segment, const QDate &date)
    {
        changePathTableViewCell *row = segmentRow(page, segment);
        ASSERT_TRUE(row);
        ASSERT_TRUE(tapNamed(row, "改期日期"));
        auto *calendar = waitForTop<CalendarHomeViewController>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->title(), "日历");
        // The grid's sections are the months and its items the cells of a month, so the two loop
        // indices serve directly as the index path.
        platform::CollectionView *grid = calendar->collectionView();
        for (int s = 0; s < calendar->calendarMonth.size(); ++s) {
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i) {
                const auto &day = calendar->calendarMonth[s][i];
                // Empty cells are skipped before their date is compared, so only a real day can
                // match.
                if (day->style == DayStyleEmpty || day->date() != date)
                    continue;
                // The cell is brought into view and events are processed before it is looked up,
                // so that there is a widget to tap.
                grid->scrollToItemAtIndexPath({s, i});
                QCoreApplication::processEvents();
                auto *cell = qobject_cast<CalendarDayCell *>(grid->cellForItemAtIndexPath({s, i}));
                ASSERT_TRUE(cell);
                tap(cell);
                // Picking a day closes the calendar. Waiting for the page to be on top again keeps
                // the next tap from landing on the calendar.
                ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
                return;
            }
        }
        FAIL() << "no such day";
    }

    // The bottom button, then "确定" of the confirmation.
    bool apply()
    {
        // Returns false without pressing anything when the button is missing or when another
        // alert, such as a refusal, appears. Callers wrap the call in ASSERT_TRUE to stop there.
        if (!tapNamed(window.get(), "同意退改签规则并改期") || nextAlertTitle() != "改期确认")
            return false;
        EXPECT_EQ(lastAlert()->message(), "确定改期吗?");
        // Button 1 confirms and button 0 cancels. The result is true once the Add_Sign exchange
        // has finished, whatever the answer was, so callers check the outcome themselves.
        return waitForReplies("Add_Sign", [] { lastAlert()->press(1); });
    }

    // Texts the page passed to its change block, oldest first. They build up over all pages opened
    // in one test.
    QStringList callbacks;
};

} // namespace

TEST_F(ChangeOrderTest, loadsTheOrderOnceAndShowsOneRowPerSegment)
{
    auto *page = open();
    EXPECT_EQ(page->title(), "改期申请");
    EXPECT_EQ(service().count("Get_Order_Detail"), 1);
    EXPECT_EQ(service().last("Get_Order_Detail")->params(), (QJsonObject{{"DATA", "F1"}}));
    // Four sections are fixed and each segment adds one, so two segments give 6. The phone, nature
    // and message rows follow the segments, at sections 3, 4 and 5 here.
    EXPECT_EQ(page->numberOfSections(page->changeTableView()), 6);
    EXPECT_EQ(page->OL_phone(), "13800138000");
    // The height of a segment row whose heads fit on one line; a second line of heads adds 96.
    EXPECT_EQ(page->heightForRowAtIndexPath(page->changeTableView(), {1, 0}), 306);

    changePathTableViewCell *row = segmentRow(page, 1);
    ASSERT_TRUE(row);
    // The label counts segments from 1 while the helper counts from 0, so segment 1 reads "2".
    EXPECT_EQ(row->ChangedetailPLabel->text(), "2");
    // The label joins the airline name and the flight number from separate fields. The order
    // overrides only the number, hence the sample's airline beside MU5102.
    EXPECT_EQ(row->ChangeplanNameLabel->text(), "中国国航MU5102");
    EXPECT_EQ(row->ChangedetailYearDate->text(), "2026-12-29  周二");
    // The duration follows from the sample's clock times: 08:00 to 10:15 is 2 hours 15 minutes,
    // even though this segment's arrival day is one later.
    EXPECT_EQ(row->ChangeintervalLabel->text(), "2小时15分");
    EXPECT_EQ(row->hintLabel->text(), "请点击头像选择");
    // With no new day the button shows this caption and the clear mark stays hidden; both change
    // together once a day is picked.
    EXPECT_EQ(row->changeDateBtn->currentTitle(), "航班改期到");
    EXPECT_FALSE(row->cleanBtn->isVisible());
    EXPECT_EQ(row->heads().size(), 1);
    QStringList captions;
    for (QLabel *label : row->contentView()->findChildren<QLabel *>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("请选择改期日期"));

    // The rules of the second segment.
    ASSERT_TRUE(waitForReplies("Get_Sail_TGQ", [&] { tapNamed(row, "退改签事项▼"); }));
    // The rules are requested for the tapped row's own segment, by its SAIL_ID.
    EXPECT_EQ(service().last("Get_Sail_TGQ")->params(), (QJsonObject{{"SAIL_ID", "S2"}}));
    EXPECT_EQ(page->changeStal_id(), "S2");
}

TEST_F(ChangeOrderTest, withoutADetailReplyNoSegmentShowsAndNobodyCanBeChosen)
{
    // The request is dropped instead of answered, so the page never receives an order.
    service().queueDrop("App", "Get_Order_Detail");
    auto *page = new ChangeOrderViewController;
    page->setChangeOrderData("F1");
    show(new platform::ViewController);
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    QCoreApplication::processEvents();
    // Only the four fixed sections remain when there are no segments.
    EXPECT_EQ(page->numberOfSections(page->changeTableView()), 4);
    EXPECT_EQ(page->OL_phone(), "");
    // The failed load raises no alert by itself. The bottom button still works and stops at the
    // first check, that someone is chosen.
    EXPECT_EQ(alertText(), "");
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "请选择乘机人");
}

// A reader hears the new-date button by what it sets, then by the day it shows.
TEST_F(ChangeOrderTest, theNewDateIsHeardByItsCaptionThenItsDay)
{
    auto *page = open();
    changePathTableViewCell *row = segmentRow(page, 0);
    ASSERT_TRUE(row);
    // The name stays 改期日期 whatever is picked, which is also how pickDay finds the button. What
    // changes is the description: the caption first, then the chosen day.
    EXPECT_EQ(widgetReadAs(row, "改期日期"), row->changeDateBtn);
    EXPECT_EQ(accessibleText(row->changeDateBtn, QAccessible::Description), "航班改期到");
    tapHead(page, 0, "王伟");
    pickDay(page, 0, QDate(2026, 12, 25));
    // The row is fetched again because picking a day may have replaced the cell.
    row = segmentRow(page, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(accessibleText(widgetReadAs(row, "改期日期"), QAccessible::Description), "2026年12月25日");
}

TEST_F(ChangeOrderTest, fivePassengersTakeTwoRowsOfHeads)
{
    QJsonArray passengers;
    for (int i = 1; i <= 5; ++i)
        passengers.append(samples::passenger(QString("P%1").arg(i), "S1", QString("乘客%1").arg(i)));
    auto *page = open(orderWith(QJsonArray{sailOn("S1", "2026-12-20", "2026-12-20")}, passengers));
    // Heads stand four to a line, so the fifth starts a second one: 306 + 96 = 402.
    EXPECT_EQ(page->heightForRowAtIndexPath(page->changeTableView(), {1, 0}), 402);
    changePathTableViewCell *row = segmentRow(page, 0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->heads().size(), 5);
    // The fifth head sits exactly one line, 96, below the first and in the same column.
    EXPECT_EQ(row->heads()[4]->y() - row->heads()[0]->y(), 96);
    EXPECT_EQ(row->heads()[4]->x(), row->heads()[0]->x());
}

// The rules button stands clear of the arrival airport and of the rule under
// the route, level with the hint, on the small and the large phone.
TEST_F(ChangeOrderTest, theRulesButtonStandsClearOfTheAirportAndTheRule)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        // The size is set before the row is built, since the row lays itself out from the screen's
        // width.
        platform::Screen::setSize(screen.width(), screen.height());
        QList<passengersModel> one{net::recordFrom<passengersModel>(samples::passenger("P1", "S1"))};
        changePathTableViewCell row(platform::TableViewCell::Style::Value1, "pathCellID", one);
        const QRect rules = row.rulesButton->geometry();
        EXPECT_GT(rules.top(), row.ChangetoAirport->geometry().bottom()) << screen.width();
        for (QWidget *child : row.rulesButton->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The dividing lines are recognised by shape, one high and as wide as the screen;
            // wireView has that shape too and is left out by name.
            const bool rule = child->height() == 1 && child->width() == screen.width();
            if (rule && child != row.wireView) {
                EXPECT_FALSE(child->geometry().intersects(rules)) << screen.width();
            }
        }
        const QRect hint = row.hintLabel->geometry();
        // Level means that the two vertical spans overlap, not that their edges match.
        EXPECT_TRUE(rules.top() < hint.bottom() && rules.bottom() > hint.top()) << screen.width();
    }
    // The screen size is static, so it is put back. The loop uses EXPECT rather than ASSERT, so
    // this line is reached even after a failed check.
    platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
}

TEST_F(ChangeOrderTest, headsFollowTheRefundAndRebookingStates)
{
    QJsonObject refunded = samples::passenger("P1", "S1", "黄蕾");
    refunded.insert("PE_REFOUND", "已退票");
    QJsonObject upgraded = samples::passenger("P2", "S1", "赵磊");
    upgraded.insert("PE_Sign_States", "有改升");
    QJsonObject pending = samples::passenger("P3", "S1", "孙悦");
    pending.insert("PE_Sign_States", "改期中");
    QJsonObject bare{{"PE_ID", "P4"}, {"SAIL_ID", "S1"}, {"PE_NAME", "周洁"}}; // no state keys at all
    auto *page =
        open(orderWith(QJsonArray{sailOn("S1", "2026-12-20", "2026-12-20")}, {refunded, upgraded, pending, bare}));
    changePathTableViewCell *row = segmentRow(page, 0);
    ASSERT_TRUE(row);
    const QList<changeHeaderBtn *> heads = row->heads();
    ASSERT_EQ(heads.size(), 4);
    struct Case
    {
        QString badge;
        bool badgeShown;
        bool choosable;
    };
    const Case cases[] = {{"已退票", true, false}, {"有改升", true, true}, {"改期中", true, false}, {"", false, true}};
    const QStringList names{"黄蕾", "赵磊", "孙悦", "周洁"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heads[i]->detailStatusLabel->text(), cases[i].badge);
        EXPECT_EQ(heads[i]->detailStatusLabel->isVisible(), cases[i].badgeShown);
        // An enabled head and a visible selection mark go together; a barred passenger has
        // neither.
        EXPECT_EQ(heads[i]->isEnabled(), cases[i].choosable);
        EXPECT_EQ(heads[i]->selectBtn->isVisible(), cases[i].choosable);
        // Heads carry consecutive tags from 5500 in the order the passengers arrive.
        EXPECT_EQ(heads[i]->property("tag").toInt(), 5500 + i);
        EXPECT_EQ(accessibleText(heads[i]), names.at(i));
        ASSERT_TRUE(tapNamed(row, names.at(i)));
        // Barred heads are tapped as well, and the tap must leave both the choice and the mark
        // unset. The choice is looked up by PE_ID and segment index, the mark on the widget.
        EXPECT_EQ(page->choice().isChosen(QString("P%1").arg(i + 1), 0), cases[i].choosable);
        EXPECT_EQ(heads[i]->isMarked(), cases[i].choosable);
    }
}

TEST_F(ChangeOrderTest, sendsOneEntryPerChosenPassengerInTheOrderChosen)
{
    struct Case
    {
        const char *name;
        QList<QPair<int, QString>> taps; // segment, passenger
        QList<QPair<int, QDate>> days;
        // One entry per passenger, joined by "|". Each holds PE_ID, new departure day, leaving
        // time, landing time, flight, cabin field, airline and new arrival day. For P3, S2 moves
        // from the 29th to the 28th, so its arrival on the 30th becomes the 29th.
        QString peIds;
    };
    const QList<Case> cases = {
        {"one passenger",
         {{0, "王伟"}},
         {{0, QDate(2026, 12, 25)}},
         "P1,2026-12-25,08:00,10:15,CA1501,Y,中国国航,2026-12-25"},
        {"two passengers of one segment, the second first",
         {{0, "李娜"}, {0, "王伟"}},
         {{0, QDate(2026, 12, 25)}},
         "P2,2026-12-25,08:00,10:15,CA1501,Y,中国国航,2026-12-25|P1,2026-12-25,08:00,10:15,CA1501,Y,中国国航,2026-12-"
         "25"},
        {"passengers of two segments",
         {{1, "王伟"}, {0, "王伟"}},
         {{0, QDate(2026, 12, 25)}, {1, QDate(2026, 12, 28)}},
         "P3,2026-12-28,08:00,10:15,MU5102,Y,中国国航,2026-12-29|P1,2026-12-25,08:00,10:15,CA1501,Y,中国国航,2026-12-"
         "25"},
        {"the first of two unchosen again",
         {{0, "王伟"}, {0, "李娜"}, {0, "王伟"}},
         {{0, QDate(2026, 12, 24)}},
         "P2,2026-12-24,08:00,10:15,CA1501,Y,中国国航,2026-12-24"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every round opens a new page and so starts from an empty choice.
        auto *page = open();
        // Entries follow the order of these taps, not the order of segments or passengers. A
        // second tap on a head removes it, so 王伟, 李娜, 王伟 leaves P2 alone.
        for (const auto &[segment, head] : c.taps)
            tapHead(page, segment, head);
        for (const auto &[segment, day] : c.days)
            pickDay(page, segment, day);
        ASSERT_TRUE(apply());
        EXPECT_EQ(service().last("Add_Sign")->endpoint, "App");
        EXPECT_FALSE(service().last("Add_Sign")->body.contains("Version"));
        // The whole parameter object is compared, so an extra key fails too. Reason and message
        // are sent as empty strings when untouched; in particular the order's own remark is not
        // sent.
        EXPECT_EQ(service().last("Add_Sign")->params(),
                  (QJsonObject{{"Order_ID", "F1"},
                               {"PE_IDS", c.peIds},
                               {"Link_Phone", "13800138000"},
                               {"Refound_Type", ""},
                               {"Refound_Content", ""}}));
        // Closes whatever the answer opened, so the next round does not read an old alert.
        platform::Alert::dismissAll();
    }
}

TEST_F(ChangeOrderTest, theArrivalMovesByWholeCalendarDays)
{
    struct Case
    {
        QString departure;
        QString arrival;
        QDate newDay;
        QString newArrival;
    };
    // The arrival shifts by as many days as the departure: 20 to 29 December is 9 days, so the
    // 21st becomes the 30th; 20 to 17 is minus 3, so it becomes the 18th. Where clocks go forward
    // on 28 March 2027, the 27th to the 29th lasts 47 hours, which truncates to one day if counted
    // in 24-hour units, yet the result must still move by two.
    const Case cases[] = {
        {"2026-12-20", "2026-12-21", QDate(2026, 12, 29), "2026-12-30"}, // next-day arrival, later
        {"2026-12-20", "2026-12-21", QDate(2026, 12, 17), "2026-12-18"}, // earlier
        {"2026-12-20", "2026-12-21", QDate(2026, 12, 31), "2027-01-01"}, // across the year
        {"2016-05-01", "2016-05-02", QDate(2016, 5, 10), "2016-05-11"},
        {"2027-03-27", "2027-03-28", QDate(2027, 3, 29), "2027-03-30"},
        {"2026-12-20", "", QDate(2026, 12, 29), ""}, // no arrival day to move
    };
    for (const Case &c : cases) {
        pathModel segment;
        segment.SAIL_SDATE = c.departure + " 00:00:00";
        // A missing arrival is passed as a null string, and the moved arrival must then be empty
        // rather than made up from the departure.
        segment.SAIL_EDATE = c.arrival.isEmpty() ? QString() : c.arrival + " 00:00:00";
        EXPECT_EQ(RebookingChoice::movedArrival(segment, c.newDay), c.newArrival) << c.departure.toStdString();
    }

    // The same through the page, with the day picked on the calendar.
    auto *page = open(
        orderWith(QJsonArray{sailOn("S1", "2026-12-20", "2026-12-21")}, QJsonArray{samples::passenger("P1", "S1")}));
    tapHead(page, 0, "王伟");
    // 11 days later, so the arrival on 21 December becomes 1 January 2027.
    pickDay(page, 0, QDate(2026, 12, 31));
    ASSERT_TRUE(apply());
    EXPECT_EQ(service().last("Add_Sign")->params().value("PE_IDS").toString(),
              "P1,2026-12-31,08:00,10:15,CA1501,Y,中国国航,2027-01-01");
}

TEST_F(ChangeOrderTest, theChoiceIsCheckedBeforeAnythingIsSent)
{
    // Nobody chosen.
    auto *page = open();
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "请选择乘机人");
    platform::Alert::dismissAll();

    // A chosen passenger whose segment has no day, even with another segment dated.
    tapHead(page, 0, "王伟");
    tapHead(page, 1, "王伟");
    // Days are kept per segment: S2's day does not stand in for the one missing on S1, where P1 is
    // chosen.
    pickDay(page, 1, QDate(2026, 12, 28));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "请选择改签日期");
    platform::Alert::dismissAll();

    // The same day as before: "确定" clears that segment's day.
    pickDay(page, 0, QDate(2026, 12, 20));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "改签日期不合理,请重选!");
    // The refusal has a single button, at index 0. Pressing it clears the day, and the row returns
    // to its caption without a clear mark.
    lastAlert()->press(0);
    EXPECT_FALSE(page->choice().hasDate(0));
    changePathTableViewCell *row = segmentRow(page, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->changeDateBtn->currentTitle(), "航班改期到");
    EXPECT_FALSE(row->cleanBtn->isVisible());

    // A day cleared with the clear mark.
    pickDay(page, 0, QDate(2026, 12, 26));
    // Fetched again after the calendar closed. The clear tap that follows updates this same row in
    // place, so it is not fetched a second time.
    row = segmentRow(page, 0);
    ASSERT_TRUE(row->cleanBtn->isVisible());
    ASSERT_TRUE(tapNamed(row, "清除"));
    EXPECT_EQ(row->changeDateBtn->currentTitle(), "航班改期到");
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "请选择改签日期");
    platform::Alert::dismissAll();

    // A cancelled confirmation sends nothing either.
    pickDay(page, 0, QDate(2026, 12, 26));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    EXPECT_EQ(nextAlertTitle(), "改期确认");
    lastAlert()->press(0);
    QCoreApplication::processEvents();
    // Covers the whole test: neither the refusals nor the cancelled confirmation reached the
    // service.
    EXPECT_EQ(service().count("Add_Sign"), 0);
    // The entries are built before the confirmation is answered, so they are there although it was
    // cancelled. P1 comes first because it was tapped first, and S2's day has survived every
    // change to S1.
    EXPECT_EQ(page->PE_IDSStr(),
              "P1,2026-12-26,08:00,10:15,CA1501,Y,中国国航,2026-12-26|P3,2026-12-28,08:00,10:15,MU5102,Y,中国国航,"
              "2026-12-29");
}

// No rebooking puts a leg before the one it follows: the day that would is
// refused as an unchanged day is, "确定" clears it, and nothing is sent.
TEST_F(ChangeOrderTest, aNewDayThatPutsALegBeforeTheOneItFollowsIsRefused)
{
    struct Case
    {
        const char *name;
        QJsonObject order;
        QList<int> taps;               // segments whose passenger is chosen, in that order
        QList<QPair<int, QDate>> days; // new days picked, chosen or not
        int cleared;                   // the segment whose day is refused; -1 when sent
        QString peIds;
    };
    // The untouched outbound lands on the 27th at 23:55 and the return leaves on the 28th at
    // 06:45. Moving the outbound to the 28th is refused when it lands at 09:00 against a 06:45
    // departure, and accepted against 18:00. With both legs moved, the new days are compared:
    // landing on the 29th at 23:55, leaving on the 30th at 06:45. A day picked on a leg with
    // nobody chosen is ignored, so the return still counts as the 28th.
    const QList<Case> cases = {
        {"the outbound past the return", returnOrder(), {0}, {{0, QDate(2026, 12, 30)}}, 0, {}},
        {"the return before the outbound", returnOrder(), {1}, {{1, QDate(2026, 12, 26)}}, 1, {}},
        {"the outbound onto the return's day, landing after it leaves",
         returnOrder("06:50", "09:00", "06:45", "09:20"),
         {0},
         {{0, QDate(2026, 12, 28)}},
         0,
         {}},
        {"the outbound onto the return's day, landing before it leaves",
         returnOrder("06:50", "09:00", "18:00", "20:35"),
         {0},
         {{0, QDate(2026, 12, 28)}},
         -1,
         "P1,2026-12-28,06:50,09:00,CA1942,Y,中国国航,2026-12-28"},
        {"both moved in turn",
         returnOrder(),
         {0, 1},
         {{0, QDate(2026, 12, 29)}, {1, QDate(2026, 12, 30)}},
         -1,
         "P1,2026-12-29,20:30,23:55,CA1942,Y,中国国航,2026-12-29|P2,2026-12-30,06:45,09:20,CA4325,Y,中国国航,2026-12-"
         "30"},
        {"a day on the return with nobody chosen on it does not move it",
         returnOrder(),
         {0},
         {{0, QDate(2026, 12, 30)}, {1, QDate(2026, 12, 31)}},
         0,
         {}},
        {"without clock times only the days count",
         returnOrder("", "", "", ""),
         {0},
         {{0, QDate(2026, 12, 28)}},
         -1,
         "P1,2026-12-28,,,CA1942,Y,中国国航,2026-12-28"},
        {"a single segment",
         orderWith(QJsonArray{legOn("S1", "CA1942", "2026-12-27", "20:30", "23:55")},
                   QJsonArray{samples::passenger("P1", "S1")}),
         {0},
         {{0, QDate(2026, 12, 30)}},
         -1,
         "P1,2026-12-30,20:30,23:55,CA1942,Y,中国国航,2026-12-30"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The service counts requests over all rounds, so a refused round is compared with the
        // count at its own start, not with zero.
        const int sent = service().count("Add_Sign");
        auto *page = open(c.order);
        for (int segment : c.taps)
            tapHead(page, segment, "王伟");
        for (const auto &[segment, day] : c.days)
            pickDay(page, segment, day);
        if (c.cleared < 0) {
            ASSERT_TRUE(apply());
            EXPECT_EQ(service().last("Add_Sign")->params().value("PE_IDS").toString(), c.peIds);
            platform::Alert::dismissAll();
            continue;
        }
        ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
        EXPECT_EQ(nextAlertTitle(), "改签日期不合理,请重选!");
        // The order check comes before the confirmation, so a refusal must not leave a
        // confirmation open underneath.
        EXPECT_EQ(platform::Alert::visible().size(), 1); // no confirmation behind it
        EXPECT_EQ(lastAlert()->message(), "");
        EXPECT_EQ(lastAlert()->buttons(), QStringList{"确定"});
        ASSERT_TRUE(tapNamed(lastAlert(), "确定"));
        EXPECT_FALSE(page->choice().hasDate(c.cleared));
        // Only the refused segment loses its day. Days on other segments stay, including one
        // picked where nobody is chosen.
        for (const auto &[segment, day] : c.days) {
            if (segment != c.cleared) {
                EXPECT_EQ(page->choice().dateOf(segment), day);
            }
        }
        changePathTableViewCell *row = segmentRow(page, c.cleared);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->changeDateBtn->currentTitle(), "航班改期到");
        EXPECT_FALSE(row->cleanBtn->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(service().count("Add_Sign"), sent);
        // Unlike a cancelled confirmation, a refusal leaves no entries built.
        EXPECT_EQ(page->PE_IDSStr(), "");
        platform::Alert::dismissAll();
    }
}

TEST_F(ChangeOrderTest, aRebuiltRowShowsItsMarksDateAndClearMark)
{
    // Three segments of five passengers each: far more than one screen.
    QJsonArray sails;
    QJsonArray passengers;
    // Names and ids hold the segment and then the place, so 乘客12 is the second passenger of the
    // first segment and has the id P12.
    for (int s = 1; s <= 3; ++s) {
        sails.append(sailOn(QString("S%1").arg(s), "2026-12-20", "2026-12-20"));
        for (int i = 1; i <= 5; ++i)
            passengers.append(samples::passenger(QString("P%1%2").arg(s).arg(i), QString("S%1").arg(s),
                                                 QString("乘客%1%2").arg(s).arg(i)));
    }
    auto *page = open(orderWith(sails, passengers));
    tapHead(page, 0, "乘客12");
    tapHead(page, 0, "乘客15");
    pickDay(page, 0, QDate(2026, 12, 27));

    // The table may delete the row once it is out of view. QPointer turns null then, so a new row
    // at the same address is not mistaken for the old one.
    QPointer<changePathTableViewCell> before = segmentRow(page, 0);
    ASSERT_TRUE(before);
    // Out of view and back: the table builds the row anew.
    platform::TableView *table = page->changeTableView();
    const int last = table->numberOfSections() - 1;
    table->scrollToRowAtIndexPath({last, 0}, platform::TableView::ScrollPosition::Bottom, false);
    QCoreApplication::processEvents();
    // Proves that the row really left the view; without this the comparison below would say
    // nothing about rebuilding.
    ASSERT_EQ(table->cellForRowAtIndexPath({1, 0}), nullptr);
    changePathTableViewCell *after = segmentRow(page, 0);
    ASSERT_TRUE(after);
    EXPECT_NE(after, before.data());

    QList<bool> marks;
    for (changeHeaderBtn *head : after->heads())
        marks << head->isMarked();
    // 乘客12 and 乘客15 are the heads at index 1 and 4. The marks come back from the page's choice,
    // since the widgets that were tapped no longer serve the row.
    EXPECT_EQ(marks, (QList<bool>{false, true, false, false, true}));
    EXPECT_EQ(after->changeDateBtn->currentTitle(), "2026年12月27日");
    EXPECT_TRUE(after->cleanBtn->isVisible());
    EXPECT_FALSE(segmentRow(page, 1)->cleanBtn->isVisible());

    // The rebuilt row's heads and clear mark work on the same choice.
    ASSERT_TRUE(tapNamed(after, "乘客12"));
    ASSERT_TRUE(tapNamed(after, "清除"));
    // Unmarking 乘客12 leaves P15 chosen, and clearing the day removes only the day, not the
    // remaining passenger.
    EXPECT_EQ(page->choice().heads(), (QList<RebookingChoice::Head>{{"P15", 0}}));
    EXPECT_FALSE(page->choice().hasDate(0));
}

TEST_F(ChangeOrderTest, phoneNatureAndMessageGoWithTheApplication)
{
    auto *page = open();
    platform::TableView *table = page->changeTableView();

    // With two segments in sections 1 and 2, the phone row is section 3. An order with another
    // number of segments would shift this and the next two rows.
    ASSERT_TRUE(tapRow(table, {3, 0}));
    auto *write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->titleStr, "联系手机");
    // The editor opens with the phone from the order, which is what is sent if the user leaves it
    // alone.
    EXPECT_EQ(write->seleString, "13800138000");
    write->textView()->setText("13911112222");
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));

    ASSERT_TRUE(tapRow(table, {4, 0}));
    TableViewPop *pop = nullptr;
    // The list appears inside the window instead of on the navigation stack, so it is searched for
    // as a child rather than awaited as the top page.
    ASSERT_TRUE(waitUntil([&] { return (pop = window->findChild<TableViewPop *>()) != nullptr; }));
    EXPECT_EQ(pop->titleLabel()->text(), "改期原因");
    EXPECT_EQ(pop->dataSource(), (QStringList{"自愿改期", "非自愿改期"}));
    // Row 1 is the second entry, 非自愿改期.
    ASSERT_TRUE(tapRow(pop->dataTableView(), {0, 1}));
    EXPECT_EQ(page->refundTypeStr(), "非自愿改期");

    // The message row shows the order's remark until edited.
    ASSERT_TRUE(tapRow(table, {5, 0}));
    write = waitForTop<writeViewController>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->titleStr, "给服务商留言");
    EXPECT_EQ(write->seleString, "请尽快处理");
    write->textView()->setText("改到上午的航班");
    ASSERT_TRUE(tapNamed(window.get(), "确定"));
    ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));
    EXPECT_EQ(table->cellForRowAtIndexPath({5, 0})->detailTextLabel()->text(), "改到上午的航班");

    tapHead(page, 0, "王伟");
    pickDay(page, 0, QDate(2026, 12, 25));
    ASSERT_TRUE(apply());
    const QJsonObject params = service().last("Add_Sign")->params();
    // All three edits must survive the later visit to the calendar and go out in place of the
    // order's phone and the two empty defaults.
    EXPECT_EQ(params.value("Link_Phone").toString(), "13911112222");
    EXPECT_EQ(params.value("Refound_Type").toString(), "非自愿改期");
    EXPECT_EQ(params.value("Refound_Content").toString(), "改到上午的航班");
}

TEST_F(ChangeOrderTest, onlyAnAcceptedApplicationCallsBackAndCloses)
{
    struct Case
    {
        const char *name;
        // Queues the answer for one round. It runs after the page is set up and before apply, so
        // that it meets the Add_Sign request.
        std::function<void(FakeService &)> reply;
        QString title;
    };
    // FAG 1 is the one answer taken as success. FAG 2 has its own message, while FAG 0, a dropped
    // request and an unreadable body share the retry message.
    const QList<Case> cases = {
        {"FAG 1", [](FakeService &s) { s.queue("App", "Add_Sign", samples::reply(QJsonObject{})); }, "温馨提示"},
        {"FAG 0", [](FakeService &s) { s.queue("App", "Add_Sign", samples::reply(QJsonObject{}, "0")); },
         "改期失败,请重试"},
        {"FAG 2", [](FakeService &s) { s.queue("App", "Add_Sign", samples::reply(QJsonObject{}, "2")); },
         "系统服务商正在处理该订单,不可改期"},
        {"no answer", [](FakeService &s) { s.queueDrop("App", "Add_Sign"); }, "改期失败,请重试"},
        {"unreadable", [](FakeService &s) { s.queueRaw("App", "Add_Sign", "<html>"); }, "改期失败,请重试"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list is shared by all rounds, so the success text of the first would
        // otherwise spoil the checks for the failures.
        callbacks.clear();
        auto *page = open();
        QPointer<ChangeOrderViewController> alive(page);
        tapHead(page, 0, "王伟");
        pickDay(page, 0, QDate(2026, 12, 25));
        c.reply(service());
        ASSERT_TRUE(apply());
        EXPECT_EQ(nextAlertTitle(), c.title);
        if (c.title == "温馨提示") {
            EXPECT_EQ(lastAlert()->message(), "改期申请成功");
            // The callback is checked after the success alert has been answered; the page then
            // closes and leaves the root alone on the stack.
            lastAlert()->press(0);
            EXPECT_EQ(callbacks, QStringList{"已改签"});
            EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
        } else {
            platform::Alert::dismissAll();
            EXPECT_TRUE(callbacks.isEmpty());
            // A failure keeps the page open with its passenger and day, so a second apply goes
            // through without choosing again.
            EXPECT_EQ(topPage(), page);
            // The user may try again.
            service().queue("App", "Add_Sign", samples::reply(QJsonObject{}));
            EXPECT_TRUE(apply());
            platform::Alert::dismissAll();
        }
    }
}

TEST_F(ChangeOrderTest, tapsWhileTheApplicationIsUnderWaySendNothing)
{
    auto *page = open();
    tapHead(page, 0, "王伟");
    pickDay(page, 0, QDate(2026, 12, 25));
    // Two confirmations open before either is answered.
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    ASSERT_TRUE(tapNamed(window.get(), "同意退改签规则并改期"));
    // Each press of the bottom button opens its own confirmation, so the single-request rule has
    // to hold when they are answered, not when they open.
    const QList<QPointer<platform::Alert>> shown = platform::Alert::visible();
    ASSERT_EQ(shown.size(), 2);
    // The answer is delayed so that the presses below fall while the first request is still open,
    // and it is a failure so that the page stays and its state can be read.
    service().queue("App", "Add_Sign", samples::reply(QJsonObject{}, "0"), 300);
    ASSERT_TRUE(waitForReplies("Add_Sign", [&] {
        shown[0]->press(1);
        EXPECT_TRUE(page->isSubmitting());
        // Three further attempts: the second confirmation, the bottom button and a direct call to
        // submitOrder. The button's result is not checked, as only the number of requests matters.
        shown[1]->press(1);
        tapNamed(window.get(), "同意退改签规则并改期");
        page->submitOrder();
    }));
    EXPECT_EQ(service().count("Add_Sign"), 1);
    EXPECT_EQ(nextAlertTitle(), "改期失败,请重试");
    // The flag drops again after a failure; left set, it would block every retry.
    EXPECT_FALSE(page->isSubmitting());
}

TEST_F(ChangeOrderTest, leavingWithTheBackButtonSendsNothing)
{
    auto *page = open();
    tapHead(page, 0, "王伟");
    // A passenger is already chosen, so this shows that leaving neither sends a half-made
    // application nor reports a change to the opener.
    ASSERT_TRUE(tapNamed(window.get(), "返回"));
    ASSERT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
    EXPECT_EQ(service().count("Add_Sign"), 0);
    EXPECT_TRUE(callbacks.isEmpty());
}

TEST_F(ChangeOrderTest, theDetailsChangeButtonOpensTheApplication)
{
    // The details page asks for its rebooking records as well as the order, so both answers are
    // queued before it is shown.
    service().queue("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    auto *detail = new approvalDetailsViewController;
    detail->setOrderData("F1");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { show(detail); }));
    // The caption holds three spaces between its characters and must be matched exactly.
    ASSERT_TRUE(waitUntil([&] { return partReadAs<QPushButton>(detail->view(), "改   期") != nullptr; }));
    EXPECT_EQ(partReadAs<QPushButton>(detail->view(), "改   期")->text(), "改   期");

    // The rebooking page loads the order itself instead of taking it from the details page, so a
    // second answer is needed.
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { tap(partReadAs<QPushButton>(detail->view(), "改   期")); }));
    auto *page = waitForTop<ChangeOrderViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->changeOrderData(), "F1");
    EXPECT_FALSE(detail->isRefresh());
    // Calls the block directly to check the link between the pages: the details page is marked for
    // refresh by the callback, not by merely opening the application.
    page->change_block()("已改签");
    EXPECT_TRUE(detail->isRefresh());
}

TEST_F(ChangeOrderTest, eachRowShowsOnlyItsOwnAirlinesLogo)
{
    QImage green(18, 18, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QByteArray png;
    // The image is encoded in memory, with the buffer writing into png, so the test needs no file
    // on disk.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    service().serveFile("/Images/Img/Air/MU.png", png, "image/png");

    QJsonObject ret = twoSegmentOrder();
    // toArray and toObject give copies, so the edited segments have to be put back into the order
    // below.
    QJsonArray sails = ret["Sys_Sail"].toArray();
    QJsonObject first = sails[0].toObject();
    first.insert("SAIL_AC", "XX"); // no logo for it
    QJsonObject second = sails[1].toObject();
    // The SAIL_AC code picks the logo file, so MU asks for MU.png under the served path.
    second.insert("SAIL_AC", "MU");
    ret["Sys_Sail"] = QJsonArray{first, second};
    auto *page = open(ret);

    changePathTableViewCell *row = segmentRow(page, 1);
    ASSERT_TRUE(row);
    // The logo arrives after the row is shown, so its image is waited for.
    ASSERT_TRUE(waitUntil([&] { return !row->ChangeplanNameImage->image().isNull(); }));
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/MU.png"), 1);
    EXPECT_TRUE(segmentRow(page, 0)->ChangeplanNameImage->image().isNull());

    // Rebuilt, the row shows the logo at once, from memory.
    page->changeTableView()->reloadData();
    QCoreApplication::processEvents();
    // There is no wait this time: the image must be there as soon as the row is rebuilt, and the
    // request count stays at 1.
    EXPECT_FALSE(segmentRow(page, 1)->ChangeplanNameImage->image().isNull());
    // The row without a logo must stay empty after the reload too, so a reused cell or a cached
    // image from MU cannot show up in it.
    EXPECT_TRUE(segmentRow(page, 0)->ChangeplanNameImage->image().isNull());
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/MU.png"), 1);
}
