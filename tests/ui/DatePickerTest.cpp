/*
 * Drives the date picker through its buttons and wheels and checks what reaches the delegate that
 * opened it. The fixture's open() hands over a delegate, a type and an optional start date before
 * showing the picker, and the opener records each answer as one string, so date and type are
 * compared together. A closed picker is destroyed later rather than at the tap, so tests that
 * expect it gone flush the deferred deletes or wait. The last two tests work on the date wheel
 * alone, without a picker or delegate.
 */
#include "support/ScreenTest.h"

#include "ui/DateWheel.h"
#include "ui/UWDatePickerView.h"
#include "ui/UWDatePickerViewDelegate.h"
#include "ui/WheelColumn.h"

#include "platform/Animations.h"
#include "platform/Cover.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for the page that opens the picker. It derives from QObject as well as the delegate
// interface, and one test destroys it to see that the picker's delegate becomes null.
class Opener : public QObject, public UWDatePickerViewDelegate
{
public:
    void getSelectDate(const QString &date, qint32 type) override
    {
        // Date and type are joined with a bar, so 2019-03-07 with type 0 is stored as
        // "2019-03-07|0". A list also shows a missing or repeated call.
        received << QStringLiteral("%1|%2").arg(date).arg(type);
    }
    QStringList received;
};

class DatePickerTest : public ScreenTest
{
protected:
    // Without a valid date the wheels are left alone, so the picker keeps the date it starts with.
    // The returned pointer dangles once the picker is deleted; tests that outlive it hold a
    // QPointer instead.
    UWDatePickerView *open(qint32 type, const QDate &date = QDate())
    {
        UWDatePickerView *picker = UWDatePickerView::instanceDatePickerView();
        picker->setDelegate(&opener);
        picker->type = type;
        if (date.isValid())
            picker->datePickerView()->setDate(date);
        picker->show();
        return picker;
    }

    // Qt runs deleteLater() only when control returns to an event loop, which a test body does not
    // do by itself. Sending the pending DeferredDelete events here makes the deletion happen at a
    // known point.
    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Opener opener;
};

TEST_F(DatePickerTest, ConfirmWithoutTurningGivesTodayAndTheOpenersType)
{
    QPointer<UWDatePickerView> picker = open(3);
    EXPECT_EQ(picker->geometry(), window->rect());
    EXPECT_EQ(picker->TodayDateLabel()->text(), QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")));

    testing_support::tap(picker->sureBtn());
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(opener.received, QStringList({today + QStringLiteral("|3")}));
    deleteLaterNow();
    EXPECT_TRUE(picker.isNull());
}

TEST_F(DatePickerTest, ConfirmGivesTheDateTheOpenerSetWithTwoDigitMonthAndDay)
{
    UWDatePickerView *picker = open(0, QDate(2019, 3, 7));
    testing_support::tap(picker->sureBtn());
    EXPECT_EQ(opener.received, QStringList({"2019-03-07|0"}));
    // Still readable after the tap, because the deferred deletes have not been flushed.
    EXPECT_EQ(picker->selectDate, QStringLiteral("2019-03-07"));
}

TEST_F(DatePickerTest, CancelAndBackgroundNeverCallTheDelegate)
{
    QPointer<UWDatePickerView> cancelled = open(1);
    testing_support::tap(cancelled->cannelBtn());
    QPointer<UWDatePickerView> dismissed = open(2);
    // On the bare cover, clear of the panel.
    QTest::mouseClick(dismissed->backGroundBtn(), Qt::LeftButton, {}, QPoint(5, 5));
    deleteLaterNow();
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_TRUE(dismissed.isNull());
    EXPECT_TRUE(opener.received.isEmpty());
}

TEST_F(DatePickerTest, TapOnThePanelOutsideItsControlsKeepsItOpen)
{
    QPointer<UWDatePickerView> picker = open(4);
    // A click on the label is not a click on the background button, so the picker must survive the
    // flush that follows.
    QTest::mouseClick(picker->TodayDateLabel(), Qt::LeftButton);
    deleteLaterNow();
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(opener.received.isEmpty());
}

TEST_F(DatePickerTest, CancelFadesOutBeforeItGoes)
{
    // The fade needs animations switched on. They are switched off again at the end because the
    // setting outlives this test.
    platform::Animations::setEnabled(true);
    QPointer<UWDatePickerView> picker = open(1);
    testing_support::tap(picker->cannelBtn());
    // The picker must still be there and visible straight after the tap; only the wait below
    // allows it to go.
    EXPECT_TRUE(picker && picker->isVisible());
    EXPECT_TRUE(testing_support::waitUntil([&picker] { return picker.isNull(); }, 2000));
    platform::Animations::setEnabled(false);
}

TEST_F(DatePickerTest, DelegateThatIsGoneReceivesNothing)
{
    auto gone = std::make_unique<Opener>();
    UWDatePickerView *picker = UWDatePickerView::instanceDatePickerView();
    picker->setDelegate(gone.get());
    picker->show();
    gone.reset();
    // Nobody clears the delegate by hand, so the picker itself has to notice that the object was
    // destroyed.
    EXPECT_EQ(picker->delegate(), nullptr);
    testing_support::tap(picker->sureBtn()); // must not reach the freed opener
}

TEST_F(DatePickerTest, PopUpRendersOverTheWindow)
{
    open(0, QDate(2024, 2, 29));
    const QString path = QDir(dataDir()).filePath(QStringLiteral("date-picker.png"));
    ASSERT_TRUE(testing_support::grabToPng(window.get(), path));
    EXPECT_FALSE(testing_support::isBlank(QImage(path)));
}

// Turning the wheels one at a time, as a person would.
struct Turn
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    QDate start;
    int year; // the year turned to, or 0 to leave it
    int month;
    int day;
    QString handedBack;
};

class DateWheelTurns : public DatePickerTest, public ::testing::WithParamInterface<Turn>
{};

TEST_P(DateWheelTurns, HandsBackTheDayItShows)
{
    const Turn &turn = GetParam();
    UWDatePickerView *picker = open(7, turn.start);
    ui::DateWheel *wheel = picker->datePickerView();
    // Wheels are set by row, not by value: April is row 3 and the 21st is row 20. Year, then
    // month, then day are turned, so a day is chosen within the month already shown.
    if (turn.year)
        wheel->yearWheel()->setCurrentIndex(turn.year - ui::DateWheel::FirstYear);
    if (turn.month)
        wheel->monthWheel()->setCurrentIndex(turn.month - 1);
    if (turn.day)
        wheel->dayWheel()->setCurrentIndex(turn.day - 1);

    // The picker's own text is checked before the tap, which shows whether a wrong answer comes
    // from the wheels or from the hand-over.
    EXPECT_EQ(picker->timeFormat(), turn.handedBack);
    testing_support::tap(picker->sureBtn());
    EXPECT_EQ(opener.received, QStringList({turn.handedBack + QStringLiteral("|7")}));
}

// Most rows turn a month or year under a day that it lacks, and the day must fall back to the
// month's last: 31 March turned to April gives 30 April. 1900 is no leap year, so 29 February 2000
// becomes 28 February there.
INSTANTIATE_TEST_SUITE_P(
    , DateWheelTurns,
    ::testing::Values(Turn{"DayOnly", QDate(2023, 5, 10), 0, 0, 21, "2023-05-21"},
                      Turn{"ThirtyFirstToApril", QDate(2023, 3, 31), 0, 4, 0, "2023-04-30"},
                      Turn{"ThirtyFirstToFebruaryLeap", QDate(2024, 1, 31), 0, 2, 0, "2024-02-29"},
                      Turn{"ThirtyFirstToFebruaryCommon", QDate(2023, 1, 31), 0, 2, 0, "2023-02-28"},
                      Turn{"LeapDayToCommonYear", QDate(2024, 2, 29), 2025, 0, 0, "2025-02-28"},
                      Turn{"LeapDayToCenturyYear", QDate(2000, 2, 29), 1900, 0, 0, "1900-02-28"},
                      Turn{"DayPastMonthEndStopsAtLast", QDate(2023, 6, 1), 0, 0, 31, "2023-06-30"},
                      Turn{"YearEnd", QDate(2023, 12, 31), 2024, 0, 0, "2024-12-31"}),
    [](const ::testing::TestParamInfo<Turn> &info) { return info.param.name; });

TEST(DateWheel, DragAndMouseWheelSettleOnWholeRows)
{
    ui::DateWheel wheel;
    wheel.resize(300, 216);
    wheel.show();
    wheel.setDate(QDate(2020, 6, 15));
    ui::WheelColumn *days = wheel.dayWheel();

    // Press at mid-height, then drag up by two rows and 5 pixels. The spare 5 pixels must be
    // rounded away, so the 15th moves to the 17th and not to a place between rows.
    QTest::mousePress(days, Qt::LeftButton, {}, QPoint(20, 108));
    QTest::mouseMove(days, QPoint(20, 108 - 2 * ui::WheelColumn::RowHeight - 5));
    QTest::mouseRelease(days, Qt::LeftButton, {}, QPoint(20, 108 - 2 * ui::WheelColumn::RowHeight - 5));
    EXPECT_EQ(wheel.date(), QDate(2020, 6, 17));

    // Clicking one row above the middle selects that row, the day before: from the 17th to the
    // 16th.
    QTest::mouseClick(days, Qt::LeftButton, {}, QPoint(20, 108 - ui::WheelColumn::RowHeight));
    EXPECT_EQ(wheel.date(), QDate(2020, 6, 16));
}

TEST(DateWheel, InvalidDateIsIgnoredAndFarYearsAreClamped)
{
    ui::DateWheel wheel;
    wheel.setDate(QDate(2020, 6, 15));
    wheel.setDate(QDate());
    EXPECT_EQ(wheel.date(), QDate(2020, 6, 15));
    // Only the year is pulled into range; month and day stay as given.
    wheel.setDate(QDate(1850, 6, 15));
    EXPECT_EQ(wheel.date(), QDate(1900, 6, 15));
}

} // namespace
