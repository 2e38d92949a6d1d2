/*
 * Tests the date-picking calendar inside a navigation stack, with the clock fixed at 16 December
 * 2016 so that month counts, available days and colours do not change with the real date. open
 * sets up the calendar and pushes it over a root screen, tapDay scrolls to a day and taps it, and
 * the calendar's block stores each answer in chosen. A closed calendar brings stackDepth back from
 * 2 to 1, which happens a moment after a pick; other tests read cells and month headers.
 */
#include "pickers/CalendarHomeViewController.h"
#include "pickers/CalendarDayCell.h"
#include "pickers/CalendarMonthHeaderView.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "support/ScreenTest.h"

#include <QAccessible>
#include <QLabel>

using platform::CollectionView;
using Kind = platform::CollectionViewLayoutAttributes::Kind;

namespace {

class CalendarHomeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Fix the clock before any calendar is made, as the calendar takes today from it.
        platform::Clock::setFixedNow(QDateTime(QDate(2016, 12, 16), QTime(9, 0)));
        show(new platform::ViewController);
    }
    void TearDown() override
    {
        // The fixed time is static and would carry over into later tests if it were not reset.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    CalendarHomeViewController *open(int days, const QString &date, bool withBlock = true)
    {
        auto *calendar = new CalendarHomeViewController;
        calendar->setCalendartitle(QStringLiteral("请选择出行日期"));
        calendar->setAirPlaneToDay(days, date);
        if (withBlock)
            calendar->setCalendarblock([this](const CalendarDayModel &day) { chosen.append(day); });
        push(calendar);
        return calendar;
    }

    // Scrolls the day into view and taps it as a finger would.
    void tapDay(CalendarHomeViewController *calendar, const QDate &date)
    {
        CollectionView *grid = calendar->collectionView();
        for (int s = 0; s < calendar->calendarMonth.size(); ++s) {
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i) {
                const auto &day = calendar->calendarMonth[s][i];
                // Filler slots stand for no day of the month and are passed over before the date
                // is compared.
                if (day->style == DayStyleEmpty || day->date() != date)
                    continue;
                // Scroll and let events run first, so that the grid has laid out the item before
                // its cell is fetched.
                grid->scrollToItemAtIndexPath({s, i});
                QCoreApplication::processEvents();
                CalendarDayCell *cell = qobject_cast<CalendarDayCell *>(grid->cellForItemAtIndexPath({s, i}));
                ASSERT_NE(cell, nullptr);
                testing_support::tap(cell);
                return;
            }
        }
        FAIL() << "no such day";
    }

    QList<CalendarDayModel> chosen;
};

} // namespace

TEST_F(CalendarHomeTest, PickingADayAnswersAndCloses)
{
    auto *calendar = open(365, "2016-12-20");
    EXPECT_EQ(calendar->title(), "请选择出行日期");
    EXPECT_EQ(calendar->daynumber, 365);
    // From 16 December 2016, 365 days reach into December 2017, so both Decembers count: 13
    // months.
    EXPECT_EQ(calendar->calendarMonth.size(), 13);
    tapDay(calendar, QDate(2017, 3, 8));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].toString(), "2017年03月08日");
    EXPECT_EQ(chosen[0].getWeek(), "周三");
    EXPECT_EQ(stackDepth(), 2); // leaves 0.2 s later
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(CalendarHomeTest, TapsOnUnavailableDaysAreIgnored)
{
    auto *calendar = open(60, "");
    EXPECT_EQ(calendar->calendarMonth.size(), 3);
    // 14 February is 60 days after 16 December (15 to the year's end, 31 in January, 14 more) and
    // is already out of range, so today counts as the first of the 60. 15 December is yesterday.
    tapDay(calendar, QDate(2017, 2, 14));
    tapDay(calendar, QDate(2016, 12, 15));
    testing_support::runQueued();
    EXPECT_EQ(calendar->timer(), nullptr); // no close is scheduled
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(stackDepth(), 2);
}

TEST_F(CalendarHomeTest, TheChosenDayCanBePickedAgain)
{
    auto *calendar = open(365, "2016-12-20");
    // The day that is already chosen still answers the tap and closes the calendar.
    tapDay(calendar, QDate(2016, 12, 20));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].day, 20u);
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(CalendarHomeTest, UnreadableDateShowsTodayAsChosen)
{
    // Without dashes the text is not read as a date, so the choice falls back to today, the 16th,
    // and not to the 20th.
    auto *calendar = open(365, "20161220");
    const auto &december = calendar->calendarMonth[0];
    for (const auto &day : december) {
        if (day->style == DayStyleSelected) {
            EXPECT_EQ(day->date(), QDate(2016, 12, 16));
        }
    }
    EXPECT_EQ(calendar->Logic->selectcalendarDay()->day, 16u);
}

TEST_F(CalendarHomeTest, BackButtonClosesWithoutAnswer)
{
    auto *calendar = open(365, "");
    // Triggers the bar item itself; the block is set here, so an empty chosen shows that going
    // back does not call it.
    calendar->navigationItem().leftBarButtonItems().first()->trigger();
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(CalendarHomeTest, WithoutTitleOrBlock)
{
    auto *calendar = new CalendarHomeViewController;
    calendar->setTrainToDay(60, "");
    push(calendar);
    EXPECT_EQ(calendar->title(), "选择日期");
    // The tap still moves the selection to the 28th, though there is no block to call.
    tapDay(calendar, QDate(2016, 12, 28));
    testing_support::runQueued();
    EXPECT_EQ(calendar->timer(), nullptr); // nobody to hand the day to: it stays
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_EQ(calendar->Logic->selectcalendarDay()->day, 28u);
}

TEST_F(CalendarHomeTest, CellsShowStylesAndLabels)
{
    auto *calendar = open(60, "2016-12-20");
    CollectionView *grid = calendar->collectionView();
    auto cellOf = [&](int day) {
        const auto &month = calendar->calendarMonth[0];
        for (int i = 0; i < month.size(); ++i)
            if (month[i]->style != DayStyleEmpty && month[i]->day == uint(day))
                return qobject_cast<CalendarDayCell *>(grid->cellForItemAtIndexPath({0, i}));
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<CalendarDayCell *>(nullptr);
    };
    ASSERT_NE(cellOf(16), nullptr);
    // Today shows 今天 in place of its number, while the chosen day keeps its number.
    EXPECT_EQ(cellOf(16)->dayLabel()->text(), "今天");
    EXPECT_EQ(cellOf(20)->dayLabel()->text(), "20"); // chosen: the number over the mark
    EXPECT_FALSE(cellOf(20)->checkImage()->isHidden());
    EXPECT_EQ(cellOf(15)->dayLabel()->palette().color(QPalette::WindowText), QColor(Qt::lightGray));
    EXPECT_EQ(cellOf(16)->lunarLabel()->text(), "十八");
    // Fillers show nothing.
    auto *filler = qobject_cast<CalendarDayCell *>(grid->cellForItemAtIndexPath({0, 0}));
    // 1 December 2016 is a Thursday and the week begins on Sunday, so items 0 to 3 are fillers.
    ASSERT_NE(filler, nullptr);
    EXPECT_TRUE(filler->dayLabel()->isHidden());
    auto *header = qobject_cast<CalendarMonthHeaderView *>(grid->supplementaryView(Kind::Header, 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->masterLabel->text(), "2016年 12月");
    EXPECT_EQ(header->day1OfTheWeekLabel->text(), "日");
}

// A reader hears each day that can be chosen as a choice, and which one is chosen.
TEST_F(CalendarHomeTest, TheChosenDayReadsAsChecked)
{
    auto *calendar = open(60, "2016-12-20");
    CollectionView *grid = calendar->collectionView();
    const auto &month = calendar->calendarMonth[0];
    auto readDay = [&](int day) -> QAccessibleInterface * {
        for (int i = 0; i < month.size(); ++i)
            if (month[i]->style != DayStyleEmpty && month[i]->day == uint(day))
                return QAccessible::queryAccessibleInterface(grid->cellForItemAtIndexPath({0, i}));
        return nullptr;
    };
    ASSERT_TRUE(readDay(20) && readDay(21) && readDay(15));
    EXPECT_TRUE(readDay(20)->state().checkable);
    EXPECT_TRUE(readDay(20)->state().checked);
    EXPECT_TRUE(readDay(21)->state().checkable);
    EXPECT_FALSE(readDay(21)->state().checked);
    EXPECT_FALSE(readDay(15)->state().checkable); // gone by
    QAccessibleInterface *filler = QAccessible::queryAccessibleInterface(grid->cellForItemAtIndexPath({0, 0}));
    ASSERT_TRUE(filler);
    EXPECT_FALSE(filler->state().checkable);
}

TEST_F(CalendarHomeTest, MonthHeaderStaysPinnedUntilPushedAway)
{
    auto *calendar = open(365, "");
    CollectionView *grid = calendar->collectionView();
    const qreal headerHeight = (667 - 64) * 0.15625;
    // The offset of 100 is past the header's own height of about 94.2, so without pinning it would
    // have scrolled out of view.
    grid->setContentOffset(QPointF(0, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->frameInView(Kind::Header, {0, 0}).top(), 0);
    // Near the end of December the next header pushes the first one up.
    const int rows = int(calendar->calendarMonth[0].size() / 7);
    // December has 4 fillers and 31 days, so 5 rows of about 82 each: the section ends near 94.2 +
    // 410.2 = 504.4. Scrolling to about 457.3 leaves 47.1 for the first header, half its height,
    // so the second one pushes its top to about -47.1.
    const qreal sectionEnd = headerHeight + rows * 375 * 0.21875;
    grid->setContentOffset(QPointF(0, sectionEnd - headerHeight / 2));
    QCoreApplication::processEvents();
    EXPECT_LT(grid->frameInView(Kind::Header, {0, 0}).top(), 0);
    EXPECT_NEAR(grid->frameInView(Kind::Header, {1, 0}).top(), headerHeight / 2, 1.5);
}

// A pinned month header is white at four fifths, so the days it covers show through.
TEST_F(CalendarHomeTest, MonthHeaderIsFourFifthsWhite)
{
    auto *calendar = open(365, "");
    auto *header =
        qobject_cast<CalendarMonthHeaderView *>(calendar->collectionView()->supplementaryView(Kind::Header, 0));
    ASSERT_NE(header, nullptr);
    // On black, white at four fifths gives 255 x 0.8 = 204 in each channel; an opaque white header
    // would read 255.
    QImage onBlack(header->size(), QImage::Format_RGB32);
    onBlack.fill(Qt::black);
    header->render(&onBlack, {}, {}, QWidget::DrawChildren);    // the header's own drawing, not its parent's
    EXPECT_EQ(onBlack.pixelColor(1, 1), QColor(204, 204, 204)); // left of the title, above the weekdays
}

TEST_F(CalendarHomeTest, HolidayColours)
{
    auto *calendar = open(60, "");
    CollectionView *grid = calendar->collectionView();
    // Searches all months, since the holidays lie in January and February, and returns null when
    // the day or its cell is not found.
    auto labelOf = [&](const QDate &date) -> QLabel * {
        for (int s = 0; s < calendar->calendarMonth.size(); ++s)
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i) {
                const auto &day = calendar->calendarMonth[s][i];
                if (day->style == DayStyleEmpty || day->date() != date)
                    continue;
                grid->scrollToItemAtIndexPath({s, i});
                QCoreApplication::processEvents();
                auto *cell = qobject_cast<CalendarDayCell *>(grid->cellForItemAtIndexPath({s, i}));
                return cell ? cell->dayLabel() : nullptr;
            }
        return nullptr;
    };
    const QColor orange(255, 165, 0);
    // On a weekday the orange must come from the holiday and not from a weekend.
    QLabel *laba = labelOf({2017, 1, 5}); // 腊八 on a Thursday
    ASSERT_NE(laba, nullptr);
    EXPECT_EQ(laba->text(), "腊八");
    EXPECT_EQ(laba->palette().color(QPalette::WindowText), orange);
    QLabel *newYear = labelOf({2017, 1, 1}); // a Sunday
    ASSERT_NE(newYear, nullptr);
    EXPECT_EQ(newYear->text(), "元旦");
    EXPECT_EQ(newYear->palette().color(QPalette::WindowText), orange);
    // A holiday out of range stays light gray: being unavailable outranks the orange.
    QLabel *valentine = labelOf({2017, 2, 14}); // past the 60 days
    ASSERT_NE(valentine, nullptr);
    EXPECT_EQ(valentine->text(), "情人节");
    EXPECT_EQ(valentine->palette().color(QPalette::WindowText), QColor(Qt::lightGray));
}
