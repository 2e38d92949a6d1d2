/*
 * Drives the stay calendar inside a real window: a test pushes a configured controller, waits for
 * its months, taps day cells and reads back dates, labels, colours, the pop-up and what a screen
 * reader hears. Months arrive in two steps, first enough to show the stay and then the rest, and
 * open can wait for either. Days are found by date in dataArray and turned into cells by scrolling
 * to them. A confirmed range reaches the fixture's recorder through the delegate. The clock stands
 * at 17 December 2026, which decides which days are past.
 */
#include "pickers/MSSCalendarViewController.h"
#include "pickers/MSSCalendarCollectionViewCell.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "support/AccessibilityAudit.h"
#include "support/ScreenTest.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QThreadPool>

#include <optional>

namespace {

// Keeps each confirmed range in order, so a test can check both that a tap confirmed nothing and
// what a later tap confirmed.
struct Recorder : MSSCalendarViewControllerDelegate
{
    QList<QPair<qint64, qint64>> ranges;
    void calendarViewConfirmClickWithStartDate(qint64 s, qint64 e) override { ranges.append({s, e}); }
};

// Local midnight in epoch seconds, the form in which the controller holds startDate and endDate; 0
// means no date.
qint64 midnight(const QDate &date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

class MSSCalendarTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Set before a calendar is created, because the list of months begins at the current
        // month.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        // A plain page at the bottom gives the calendar something to be pushed onto.
        show(new platform::ViewController);
    }
    void TearDown() override
    {
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // Pushes the calendar and waits for all its months, or, with waitForAll false, only until days
    // are shown. A timeout is recorded as a failure, but the calendar is returned all the same.
    MSSCalendarViewController *open(qint64 start, qint64 end, bool waitForAll = true)
    {
        auto *calendar = configured(start, end);
        push(calendar);
        EXPECT_TRUE(
            testing_support::waitUntil([&] { return waitForAll ? calendar->isLoaded() : calendar->showsDays(); }));
        return calendar;
    }

    // The stay calendar as the hotel search opens it.
    MSSCalendarViewController *configured(qint64 start, qint64 end)
    {
        auto *calendar = new MSSCalendarViewController;
        calendar->limitMonth = 180;
        calendar->type = 2;
        // With this pair of values the days before today refuse taps, while today and later days
        // accept them.
        calendar->beforeTodayCanTouch = true;
        calendar->afterTodayCanTouch = false;
        calendar->startDate = start;
        calendar->endDate = end;
        calendar->showChineseHoliday = calendar->showChineseCalendar = true;
        calendar->showHolidayDifferentColor = calendar->showAlertView = true;
        calendar->delegate = &recorder;
        return calendar;
    }

    // Finds the section and item of a date among the months loaded so far. A date in a month still
    // to come gives {-1, -1}, just as one outside the calendar does.
    static platform::IndexPath pathOf(MSSCalendarViewController *calendar, const QDate &date)
    {
        for (int s = 0; s < calendar->dataArray.size(); ++s) {
            const auto &items = calendar->dataArray[s].calendarItemArray;
            for (int i = 0; i < items.size(); ++i)
                if (items[i].year == date.year() && items[i].month == date.month() && items[i].day == date.day())
                    return {s, i};
        }
        return {-1, -1};
    }

    // Scrolls the day into view and lets pending events run before asking for its cell, so it
    // changes the scroll position. A test that compares offsets must do so before calling it.
    // Returns null when there is no calendar cell at the path.
    static MSSCalendarCollectionViewCell *cellOf(MSSCalendarViewController *calendar, const QDate &date)
    {
        const auto path = pathOf(calendar, date);
        calendar->collectionView()->scrollToItemAtIndexPath(path);
        QCoreApplication::processEvents();
        return qobject_cast<MSSCalendarCollectionViewCell *>(calendar->collectionView()->cellForItemAtIndexPath(path));
    }

    void tapDay(MSSCalendarViewController *calendar, const QDate &date)
    {
        MSSCalendarCollectionViewCell *cell = cellOf(calendar, date);
        // A fatal assertion leaves only this helper: the calling test records the failure and goes
        // on.
        ASSERT_NE(cell, nullptr);
        testing_support::tap(cell);
    }

    Recorder recorder;
};

} // namespace

TEST_F(MSSCalendarTest, OpensOnTheStayAndStartsANewRange)
{
    auto *calendar = open(midnight({2027, 1, 5}), midnight({2027, 1, 7}));
    EXPECT_EQ(calendar->dataArray.size(), 180);
    EXPECT_EQ(cellOf(calendar, {2027, 1, 5})->subLabel->text(), "开始");
    EXPECT_EQ(cellOf(calendar, {2027, 1, 7})->subLabel->text(), "结束");
    EXPECT_TRUE(cellOf(calendar, {2027, 1, 6})->isSelected());
    // A day inside the range is selected but keeps its lunar label; only the two ends have theirs
    // replaced.
    EXPECT_EQ(cellOf(calendar, {2027, 1, 6})->subLabel->text(), "廿九");
    // The stay already has both ends, so this tap drops it and begins a new one instead of moving
    // an end.
    tapDay(calendar, {2027, 1, 20});
    EXPECT_EQ(calendar->startDate, midnight({2027, 1, 20}));
    EXPECT_EQ(calendar->endDate, 0);
    ASSERT_TRUE(calendar->popView());
    EXPECT_EQ(calendar->popView()->topLabelText(), "请选择结束日期");
    EXPECT_EQ(calendar->popView()->bottomLabelText(), "01月20日开始");
    EXPECT_EQ(calendar->popView()->arrowPosition, MSSCalendarPopView::Middle); // a Wednesday
    // A range with no end yet is not reported to the delegate.
    EXPECT_TRUE(recorder.ranges.isEmpty());
}

TEST_F(MSSCalendarTest, TheStayShowsBeforeTheLaterMonthsAndStaysWhenTheyCome)
{
    // Waits only for the first months, so the checks up to the next wait see the screen before the
    // later ones are added.
    auto *calendar = open(midnight({2027, 7, 5}), midnight({2027, 7, 8}), false);
    const auto path = pathOf(calendar, {2027, 7, 5});
    // Counting from December 2026 as 0, July 2027 is section 7.
    ASSERT_EQ(path.section, 7);
    // Shown where the screen opened, without a scroll.
    auto *start =
        qobject_cast<MSSCalendarCollectionViewCell *>(calendar->collectionView()->cellForItemAtIndexPath(path));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->subLabel->text(), "开始");
    // Taken before the rest arrives: the later months are added below, and must not move what the
    // user is looking at.
    const QPointF opened = calendar->collectionView()->contentOffset();
    ASSERT_TRUE(testing_support::waitUntil([&] { return calendar->isLoaded(); }));
    EXPECT_EQ(calendar->dataArray.size(), 180);
    EXPECT_EQ(calendar->dataArray.last().headerText, "2041年11月");
    EXPECT_EQ(calendar->collectionView()->numberOfSections(), 180);
    EXPECT_EQ(calendar->collectionView()->contentOffset(), opened);
    // The same cell object must still be in place, not a new one that looks alike.
    EXPECT_EQ(calendar->collectionView()->cellForItemAtIndexPath(path), start);
    // cellOf scrolls, so it is used only after the offset has been compared.
    EXPECT_EQ(cellOf(calendar, {2041, 11, 30})->dateLabel->text(), "30");
}

// Whether the days were there when the watched page was first painted.
class FirstPaint : public QObject
{
public:
    // Asking for view() here makes the controller load it before it is pushed, so the filter is in
    // place for the very first paint.
    explicit FirstPaint(MSSCalendarViewController *calendar)
        : m_calendar(calendar)
    {
        calendar->view()->installEventFilter(this);
    }
    // Empty until a paint has been seen, which keeps "never painted" apart from "painted without
    // days".
    std::optional<bool> showedDays;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the view handles its paint, and later paints leave the first
        // answer untouched.
        if (event->type() == QEvent::Paint && !showedDays)
            showedDays = m_calendar->showsDays();
        // False passes the event on, so the page is painted as usual.
        return false;
    }

private:
    MSSCalendarViewController *m_calendar;
};

// Building the days' cells takes longer than a frame: the page's first frame
// (a tap's slide beginning) comes without them, however soon the months are
// built, and the days follow by themselves.
TEST_F(MSSCalendarTest, ThePagesFirstFrameComesBeforeItsDays)
{
    auto *calendar = configured(midnight({2027, 1, 5}), midnight({2027, 1, 7}));
    FirstPaint firstPaint(calendar);              // its view loaded, its months being built
    QThreadPool::globalInstance()->waitForDone(); // and ready before any frame
    push(calendar);
    ASSERT_TRUE(testing_support::waitUntil([&] { return calendar->showsDays(); }));
    // Guards the dereference below and proves that a paint was really observed.
    ASSERT_TRUE(firstPaint.showedDays.has_value());
    EXPECT_FALSE(*firstPaint.showedDays);
    EXPECT_EQ(cellOf(calendar, {2027, 1, 5})->subLabel->text(), "开始");
}

TEST_F(MSSCalendarTest, EarlierDayMovesTheStartLaterDayEndsTheRange)
{
    auto *calendar = open(0, 0);
    tapDay(calendar, {2027, 1, 10}); // a Sunday
    ASSERT_TRUE(calendar->popView());
    EXPECT_EQ(calendar->popView()->arrowPosition, MSSCalendarPopView::Left);
    // An earlier day becomes the new start, and the pop-up moves with it. Its arrow follows the
    // column: left for Sunday, right for Saturday, middle for the Wednesday tested above.
    tapDay(calendar, {2027, 1, 9}); // a Saturday, earlier
    EXPECT_EQ(calendar->startDate, midnight({2027, 1, 9}));
    EXPECT_EQ(calendar->popView()->arrowPosition, MSSCalendarPopView::Right);
    // Tapping the start again neither closes a one-day range nor reports it.
    tapDay(calendar, {2027, 1, 9}); // the same day again
    EXPECT_TRUE(recorder.ranges.isEmpty());
    // The first later day closes the range, and exactly one report carries both midnights.
    tapDay(calendar, {2027, 1, 12});
    ASSERT_EQ(recorder.ranges.size(), 1);
    EXPECT_EQ(recorder.ranges[0], qMakePair(midnight({2027, 1, 9}), midnight({2027, 1, 12})));
}

TEST_F(MSSCalendarTest, YesterdayIsGreyAndRefusesTaps)
{
    auto *calendar = open(0, 0);
    // The grey shows that the day looks disabled and acceptsTaps that it is; the tap below then
    // checks that startDate stays 0.
    MSSCalendarCollectionViewCell *yesterday = cellOf(calendar, {2026, 12, 16});
    EXPECT_EQ(yesterday->dateLabel->palette().color(QPalette::WindowText), QColor(150, 150, 150));
    EXPECT_FALSE(yesterday->acceptsTaps);
    tapDay(calendar, {2026, 12, 16});
    EXPECT_EQ(calendar->startDate, 0);
    EXPECT_EQ(cellOf(calendar, {2026, 12, 17})->dateLabel->text(), "今天");
    EXPECT_TRUE(cellOf(calendar, {2026, 12, 17})->acceptsTaps);
    EXPECT_EQ(cellOf(calendar, {2026, 12, 25})->dateLabel->text(), "圣诞节");
    EXPECT_EQ(calendar->dataArray.last().headerText, "2041年11月");
}

// The rows a reader finds under the interface, shown ones only.
void collectRows(QAccessibleInterface *read, QList<QAccessibleInterface *> &rows)
{
    for (int i = 0; i < read->childCount(); ++i) {
        QAccessibleInterface *child = read->child(i);
        // Skipping a hidden child skips its whole subtree, so rows inside hidden parts are not
        // collected.
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::ListItem || role == QAccessible::RadioButton || role == QAccessible::CheckBox)
            rows << child;
        // Goes on below a row as well, since rows may be nested.
        collectRows(child, rows);
    }
}

// A reader hears a day a tap chooses as a radio button of the range, checked
// while the range holds it; a day gone by as its texts alone, no choice; a
// blank before the 1st not at all.
TEST_F(MSSCalendarTest, AReaderHearsTheDaysATapChoosesAsChoices)
{
    auto *calendar = open(midnight({2026, 12, 18}), midnight({2026, 12, 20}));
    const auto read = [&](const QDate &day) {
        MSSCalendarCollectionViewCell *cell = cellOf(calendar, day);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    };
    // What a reader should find for one day: its spoken name, its role and its two check states.
    struct Day
    {
        QDate day;
        QString heard;
        QAccessible::Role role;
        bool checkable;
        bool checked;
    };
    const auto expectDays = [&](const QList<Day> &days) {
        for (const Day &d : days) {
            // Names the date in a failure, since the assertions below are shared by all rows.
            SCOPED_TRACE(d.day.toString(Qt::ISODate).toStdString());
            QAccessibleInterface *day = read(d.day);
            ASSERT_NE(day, nullptr);
            EXPECT_EQ(day->text(QAccessible::Name), d.heard);
            EXPECT_EQ(day->role(), d.role);
            EXPECT_EQ(day->state().checkable, d.checkable);
            EXPECT_EQ(day->state().checked, d.checked);
        }
    };
    // The name joins the day's two labels, so the ends say "开始" and "结束" where other days say
    // their lunar day. Past days are plain list items that cannot be checked; the days from the
    // 18th to the 20th are checked because the stay holds them.
    expectDays({{{2026, 12, 16}, "16, 初八", QAccessible::ListItem, false, false},
                {{2026, 12, 17}, "今天, 初九", QAccessible::RadioButton, true, false},
                {{2026, 12, 18}, "18, 开始", QAccessible::RadioButton, true, true},
                {{2026, 12, 19}, "19, 十一", QAccessible::RadioButton, true, true},
                {{2026, 12, 20}, "20, 结束", QAccessible::RadioButton, true, true},
                {{2026, 12, 21}, "21, 十三", QAccessible::RadioButton, true, false}});

    // December begins on a Tuesday: its two blanks have no cell, and nothing read is without words.
    calendar->collectionView()->scrollToItemAtIndexPath({0, 0});
    // Layout has to catch up with the scroll before cells are looked up by path.
    QCoreApplication::processEvents();
    EXPECT_EQ(calendar->collectionView()->cellForItemAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(calendar->collectionView()->cellForItemAtIndexPath({0, 1}), nullptr);
    ASSERT_NE(calendar->collectionView()->cellForItemAtIndexPath({0, 2}), nullptr);
    QList<QAccessibleInterface *> rows;
    collectRows(QAccessible::queryAccessibleInterface(calendar->view()), rows);
    // Keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GT(rows.size(), 28);
    for (QAccessibleInterface *row : std::as_const(rows))
        EXPECT_FALSE(row->text(QAccessible::Name).isEmpty()) << row->role();
    EXPECT_EQ(testing_support::accessibilityProblems(calendar->view()), QStringList());

    // The tap begins a new range at the 21st, so the 18th loses its check and gets its lunar label
    // back.
    tapDay(calendar, {2026, 12, 21});
    expectDays({{{2026, 12, 18}, "18, 初十", QAccessible::RadioButton, true, false},
                {{2026, 12, 21}, "21, 开始", QAccessible::RadioButton, true, true}});
}

// How many pixels of the label's drawing lie near the colour (the ink of its text).
int inkNear(QLabel *label, const QColor &colour)
{
    // Grabbing renders the label as it would be shown, so the count depends on what is drawn and
    // not on the palette.
    const QImage image = label->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when its red, green and blue differences add up to less than 40. For
            // grey 150, a pixel of (160, 150, 150) differs by 10 and counts, while black differs
            // by 450 and does not. The comparison adds 1 or 0.
            count +=
                qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40;
        }
    return count;
}

// One day, the colour its number should be drawn in, and a phrase that names the case in a
// failure.
struct InkCase
{
    QDate day;
    QColor ink;
    const char *what;
};

// Adds a parameter to the calendar fixture, so each case gets its own window, clock and calendar.
class MSSCalendarInkTest : public MSSCalendarTest, public ::testing::WithParamInterface<InkCase>
{};

// The days are drawn in their colours, not merely given them: grey past
// days, red weekends, orange festivals, white chosen days on their circle.
TEST_P(MSSCalendarInkTest, DayNumbersAreDrawnInTheirColour)
{
    auto *calendar = open(midnight({2027, 1, 5}), midnight({2027, 1, 7}));
    MSSCalendarCollectionViewCell *cell = cellOf(calendar, GetParam().day);
    ASSERT_NE(cell, nullptr);
    // Asks for more than a few pixels, so that a stray one cannot pass for a drawn number.
    EXPECT_GT(inkNear(cell->dateLabel, GetParam().ink), 4) << GetParam().what;
    // A number in another colour must leave no near-black pixel. The black case is left out
    // because it would contradict the check above.
    if (GetParam().ink != Qt::black) {
        EXPECT_EQ(inkNear(cell->dateLabel, Qt::black), 0) << GetParam().what;
    }
}

// The days are picked so that one colour rule applies to each: 25 December 2026 is a Friday, so no
// weekend red competes with the festival, and both weekend days lie outside the stay.
INSTANTIATE_TEST_SUITE_P(Days, MSSCalendarInkTest,
                         ::testing::Values(InkCase{{2026, 12, 16}, QColor(150, 150, 150), "yesterday"},
                                           InkCase{{2027, 1, 9}, QColor(0xff, 0x33, 0x33), "a Saturday"},
                                           InkCase{{2027, 1, 10}, QColor(0xff, 0x33, 0x33), "a Sunday"},
                                           InkCase{{2026, 12, 25}, QColor(255, 128, 0), "a festival"},
                                           InkCase{{2027, 1, 5}, QColor(Qt::white), "the chosen start"},
                                           InkCase{{2027, 1, 6}, QColor(Qt::white), "a chosen day"},
                                           InkCase{{2027, 1, 12}, QColor(Qt::black), "a weekday"}));

TEST_F(MSSCalendarTest, DraggingPutsThePopUpAway)
{
    auto *calendar = open(0, 0);
    tapDay(calendar, {2027, 1, 20});
    ASSERT_TRUE(calendar->popView());
    // Emits the signal directly, so the test covers the controller's response to a drag without
    // needing mouse moves.
    emit calendar->collectionView()->willBeginDragging();
    EXPECT_FALSE(calendar->popView());
}

// An alert that came first stays above the pop-up a later tap raises, and a
// reader hears the alert, not the calendar under it, until it is answered.
TEST_F(MSSCalendarTest, AnAlertStaysAboveThePopUpRaisedAfterIt)
{
    auto *calendar = open(0, 0);
    const QString lost = "您已掉线,为了您的账号安全,请重新登录!";
    // Shown before the tap, so the pop-up is the later of the two and would cover the alert if the
    // newest always went on top.
    platform::Alert *alert = platform::Alert::show(lost, {}, {});
    tapDay(calendar, {2027, 1, 20});
    ASSERT_TRUE(calendar->popView());
    QWidget *popUp = calendar->popView();
    // Asks the window which widget is topmost at the centre of the pop-up. The answer may be the
    // alert itself or something inside it, and the next line accepts both.
    QWidget *hit = window->childAt(popUp->mapTo(window.get(), popUp->rect().center()));
    EXPECT_TRUE(hit == alert || alert->isAncestorOf(hit));
    const QStringList heard = testing_support::accessibleNames(window.get());
    EXPECT_TRUE(heard.contains(lost));
    EXPECT_FALSE(heard.contains("请选择结束日期"));
    EXPECT_TRUE(heard.filter(QRegularExpression("^20, ")).isEmpty()); // the day, by its number and lunar name
    EXPECT_EQ(testing_support::accessibilityProblems(window.get()), QStringList());

    // Answering the alert must bring back what it hid: the pop-up's text and the day names are
    // heard again.
    alert->press(0);
    const QStringList after = testing_support::accessibleNames(window.get());
    EXPECT_TRUE(after.contains("请选择结束日期"));
    EXPECT_FALSE(after.filter(QRegularExpression("^20, ")).isEmpty());
}
