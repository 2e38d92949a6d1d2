/*
 * Drives the range-selection calendar with the clock fixed at 17 December 2026, and tests its date
 * arithmetic, column layout and price parsing without a screen. The fixture pushes a fresh
 * controller for each screen test and makes a recorder its delegate. Tests turn dates into index
 * paths, hand them to the calendar as selections, then read back cell states, the controller's
 * dates, alerts or the recorded stays.
 */
#include "pickers/NSDateZBJAddition.h"
#include "pickers/ZBJCalendarDates.h"
#include "pickers/ZBJSimpleRangeSelectionCell.h"
#include "pickers/ZBJSimpleRangeSelectionController.h"
#include "platform/Clock.h"
#include "support/ScreenTest.h"

#include <QJsonArray>
#include <QLabel>

namespace {

struct Recorder : ZBJCalendarRangeSelectorDelegate
{
    QList<QPair<QDate, QDate>> stays;
    void popViewController(ZBJSimpleRangeSelectionController *, const QDate &s, const QDate &e) override
    {
        stays.append({s, e});
    }
};

class ZBJRangeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Must precede the controller, whose calendar takes its range from the current day. Noon
        // UTC is still the 17th at offsets from -12 up to just under +12 hours.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC));
        show(new platform::ViewController);
        controller = push(new ZBJSimpleRangeSelectionController);
        controller->delegate = &recorder;
    }
    void TearDown() override
    {
        // The fixed time is global, so without this it would leak into later tests.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    void tapDay(const QDate &date)
    {
        ZBJCalendarView *calendar = controller->calendarView();
        const auto path = NSDateZBJAddition::indexPathAtDate(date, calendar->firstDate);
        // Calls the selection handler directly, so the day need not be scrolled into view.
        calendar->didSelectItemAtIndexPath(calendar->collectionView(), {path.first, path.second});
    }

    int stateOf(const QDate &date)
    {
        ZBJCalendarView *calendar = controller->calendarView();
        const auto path = NSDateZBJAddition::indexPathAtDate(date, calendar->firstDate);
        // Scrolling and an event pass come before the lookup, so that a day in a later month has a
        // cell to read. No cell, or one of another class, gives -1.
        calendar->collectionView()->scrollToItemAtIndexPath({path.first, path.second});
        QCoreApplication::processEvents();
        auto *cell = qobject_cast<ZBJSimpleRangeSelectionCell *>(
            calendar->collectionView()->cellForItemAtIndexPath({path.first, path.second}));
        return cell ? cell->cellState() : -1;
    }

    ZBJSimpleRangeSelectionController *controller = nullptr;
    Recorder recorder;
};

} // namespace

TEST(NSDateZBJAddition, IndexPathsAndMonths)
{
    const QDate first(2026, 12, 17);
    // Starts before the 17th because sections cover whole months, counted from the month of the
    // first date.
    for (QDate d(2026, 12, 1); d <= QDate(2027, 6, 30); d = d.addDays(1)) {
        const auto path = NSDateZBJAddition::indexPathAtDate(d, first);
        EXPECT_EQ(NSDateZBJAddition::dateAtIndexPath(path.first, path.second, first), d);
    }
    EXPECT_FALSE(NSDateZBJAddition::dateAtIndexPath(0, 0, first).isValid()); // 1 Dec 2026 is a Tuesday
    // Six months on is 31 February; 2027 has 28 days there, so the three left over give 3 March.
    EXPECT_EQ(NSDateZBJAddition::addMonthsRollingOver(QDate(2026, 8, 31), 6), QDate(2027, 3, 3));
    // Only the month number counts: the years differ here.
    EXPECT_TRUE(NSDateZBJAddition::isSameMonthWithDate(QDate(2025, 1, 3), QDate(2027, 1, 9)));
    // Both end months count, August through March, so 8 rather than the difference of 7.
    EXPECT_EQ(NSDateZBJAddition::numberOfMonthsFromDate(QDate(2026, 8, 31), QDate(2027, 3, 3)), 8);
}

TEST_F(ZBJRangeTest, StayOfTwoNights)
{
    EXPECT_EQ(controller->title(), "日期选择");
    // December through June, both included.
    EXPECT_EQ(controller->calendarView()->collectionView()->numberOfSections(), 7);
    EXPECT_EQ(stateOf({2026, 12, 16}), RangeCellDisabled);
    tapDay({2026, 12, 20});
    EXPECT_EQ(controller->selectedState, RangeSelectionStart);
    EXPECT_EQ(stateOf({2026, 12, 20}), RangeCellStart);
    EXPECT_EQ(stateOf({2026, 12, 19}), RangeCellBeforeStart);
    tapDay({2026, 12, 22});
    EXPECT_EQ(stateOf({2026, 12, 21}), RangeCellInRange);
    EXPECT_EQ(stateOf({2026, 12, 22}), RangeCellEnd);
    // The delegate hears of the stay later, even after the event passes made by stateOf.
    EXPECT_TRUE(recorder.stays.isEmpty());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !recorder.stays.isEmpty(); }));
    EXPECT_EQ(recorder.stays[0], qMakePair(QDate(2026, 12, 20), QDate(2026, 12, 22)));
}

TEST_F(ZBJRangeTest, SameDayTwiceClears)
{
    tapDay({2026, 12, 20});
    tapDay({2026, 12, 20});
    EXPECT_EQ(controller->selectedState, RangeSelectionNone);
    EXPECT_FALSE(controller->startDate.isValid());
    EXPECT_EQ(stateOf({2026, 12, 20}), RangeCellNormal);
}

TEST_F(ZBJRangeTest, EarlierCheckOutIsRefused)
{
    tapDay({2026, 12, 22});
    // Both days lie after today, so only their order can cause the refusal.
    tapDay({2026, 12, 20});
    EXPECT_EQ(nextAlertTitle(), "离店日期不能小于入住日期！");
    testing_support::lastAlert()->press(0);
    EXPECT_FALSE(controller->startDate.isValid());
    EXPECT_TRUE(recorder.stays.isEmpty());
}

TEST_F(ZBJRangeTest, BeforeTodayIsRefused)
{
    tapDay({2026, 12, 10});
    EXPECT_EQ(nextAlertTitle(), "不能选择今天以前的日期");
    EXPECT_EQ(controller->selectedState, RangeSelectionNone);
}

TEST_F(ZBJRangeTest, ColumnsShareAWidthDivisibleBySeven)
{
    ZBJCalendarView view;
    view.contentInsets = QMarginsF();
    view.resize(361, 600);
    view.reloadData();
    // 361 is 3 short of 7 × 52, so each side overhangs by 1.5; 358 is 1 over 7 × 51, leaving 0.5 a
    // side.
    EXPECT_DOUBLE_EQ(view.adjustedInsets().left(), -1.5);
    EXPECT_DOUBLE_EQ(view.columnWidth(), 52);
    view.resize(358, 600);
    view.reloadData();
    EXPECT_DOUBLE_EQ(view.adjustedInsets().left(), 0.5);
    EXPECT_DOUBLE_EQ(view.columnWidth(), 51);
}

TEST(ZBJCalendarDates, ReadFromADictionary)
{
    const ZBJCalendarDates prices(
        QJsonObject{{"offer_id", 7},
                    {"start_date", "2027-01-01"},
                    {"end_date", "2027-01-31"},
                    {"dates",
                     QJsonArray{QJsonObject{{"date", "2027-01-02"}, {"available", 1}, {"price", 399.5}},
                                QJsonObject{{"date", "2027-01-02"}, {"available", 0}, {"price", 1}}}}});
    EXPECT_EQ(prices.offerId, 7);
    EXPECT_EQ(prices.startDate, QDate(2027, 1, 1));
    // Two entries share a date: the first is kept, with its price.
    EXPECT_EQ(prices.dates().size(), 1);
    EXPECT_DOUBLE_EQ(prices.dates().begin()->price, 399.5);
}
