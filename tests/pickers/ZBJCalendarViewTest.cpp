/*
 * Runs the month grid in a 375 by 600 view from January to June 2027 and checks which cells and
 * headers it asks to have filled, how it scrolls, and what it tells its delegate. One recorder is
 * both data source and delegate, and is emptied after the first load so that each test sees only
 * its own effects. The last tests need no view: they cover the calendar and locale shared by the
 * date helpers, and the reading of city records.
 */
#include "pickers/ZBJCalendarView.h"
#include "pickers/AP_AddressModel.h"
#include "pickers/Model.h"
#include "pickers/NSDateZBJAddition.h"
#include "platform/CollectionView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QTest>

namespace {

// Remembers the date it was last filled for, so a test can tell which day a cell stands for.
class DayCell : public platform::CollectionViewCell
{
public:
    using platform::CollectionViewCell::CollectionViewCell;
    QDate date;
};

class MonthHeader : public platform::CollectionReusableView
{
public:
    using platform::CollectionReusableView::CollectionReusableView;
};

// Counts what the calendar asks of its data source and tells its delegate.
struct Recorder : ZBJCalendarDataSource, ZBJCalendarDelegate
{
    QList<QDate> configured;
    QList<QDate> headers;
    QStringList notices;

    void configureCell(ZBJCalendarView *, platform::CollectionViewCell *cell, const QDate &date) override
    {
        // The cast relies on SetUp registering DayCell as the cell class; another class there
        // would make it invalid.
        static_cast<DayCell *>(cell)->date = date;
        configured.append(date);
    }
    void configureSectionHeaderView(ZBJCalendarView *, platform::CollectionReusableView *, const QDate &d) override
    {
        headers.append(d);
    }
    void scrollViewDidScroll(ZBJCalendarView *) override { notices.append("scroll"); }
    void scrollViewWillBeginDragging(ZBJCalendarView *) override { notices.append("begin"); }
    void scrollViewDidEndDragging(ZBJCalendarView *, bool decelerate) override
    {
        // The two wordings let a test tell a drag that stops at once from one that coasts on.
        notices.append(decelerate ? "end coasting" : "end");
    }
};

class ZBJCalendarViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        calendar = new ZBJCalendarView;
        calendar->firstDate = QDate(2027, 1, 10);
        calendar->lastDate = QDate(2027, 6, 20);
        // Cell class, header class and data source have to be in place before reloadData, which
        // needs them to build the grid.
        calendar->registerCellClass("day", [] { return new DayCell; });
        calendar->registerSectionHeader("month", [] { return new MonthHeader; });
        calendar->setDataSource(&recorder);
        calendar->delegate = &recorder;
        calendar->resize(375, 600);
        calendar->show();
        calendar->reloadData();
        QCoreApplication::processEvents();
        // The first load fills cells and may scroll, so the lists are emptied once its events have
        // run.
        recorder.configured.clear();
        recorder.headers.clear();
        recorder.notices.clear();
    }
    void TearDown() override
    {
        // The calendar has no parent, so the fixture deletes it, while the recorder it points to
        // still exists.
        delete calendar;
        ScreenTest::TearDown();
    }

    ZBJCalendarView *calendar = nullptr;
    Recorder recorder;
};

} // namespace

TEST_F(ZBJCalendarViewTest, ReloadingDatesConfiguresOnlyTheirShownCells)
{
    // Two days in view, one off screen and one invalid date: only the first two are filled, in the
    // order given, and the invalid one is passed over.
    calendar->reloadItemsAtDates({QDate(2027, 1, 12), QDate(2027, 1, 20), QDate(2027, 6, 1), QDate()});
    // June is not on screen: its day waits until it comes into view.
    EXPECT_EQ(recorder.configured, (QList<QDate>{QDate(2027, 1, 12), QDate(2027, 1, 20)}));
    auto *cell = static_cast<DayCell *>(calendar->cellAtDate(QDate(2027, 1, 20)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->date, QDate(2027, 1, 20));
}

TEST_F(ZBJCalendarViewTest, ReloadingMonthsConfiguresTheirShownCellsAndHeader)
{
    // Any day stands for its whole month. The 1st is filled too, although firstDate is the 10th,
    // because the grid shows whole months.
    calendar->reloadItemsAtMonths({QDate(2027, 1, 25)});
    ASSERT_FALSE(recorder.configured.isEmpty());
    // An invalid date is allowed here, since a cell may belong to no day of the month.
    for (const QDate &date : std::as_const(recorder.configured))
        EXPECT_TRUE(!date.isValid() || date.month() == 1) << qPrintable(date.toString());
    EXPECT_TRUE(recorder.configured.contains(QDate(2027, 1, 1)));
    EXPECT_TRUE(recorder.configured.contains(QDate(2027, 1, 31)));
    // The header is asked for once, with the first of the month and not the day passed in.
    EXPECT_EQ(recorder.headers, QList<QDate>{QDate(2027, 1, 1)});
}

TEST_F(ZBJCalendarViewTest, ContentOffsetMovesTheGridAndContentSizeIsItsWholeHeight)
{
    EXPECT_EQ(calendar->contentOffset(), QPointF(0, 0));
    const QSizeF size = calendar->contentSize();
    // Six months of whole weeks under their 52-point headers.
    EXPECT_GT(size.height(), 6 * (52 + 4 * calendar->columnWidth()));
    EXPECT_EQ(size.height(), calendar->collectionView()->contentSize().height());

    // Without animation the new offset can be read back at once, from the calendar and from the
    // grid inside it.
    calendar->setContentOffset(QPointF(0, 300));
    EXPECT_EQ(calendar->contentOffset(), QPointF(0, 300));
    EXPECT_EQ(calendar->collectionView()->contentOffset(), QPointF(0, 300));
    EXPECT_TRUE(recorder.notices.contains("scroll"));

    // The animated move takes time, so the test waits for the offset to arrive.
    calendar->setContentOffset(QPointF(0, 120), true);
    ASSERT_TRUE(testing_support::waitUntil([&] { return calendar->contentOffset() == QPointF(0, 120); }));
}

TEST_F(ZBJCalendarViewTest, DraggingTheGridTellsTheDelegateInOrder)
{
    QWidget *grid = calendar->collectionView()->viewport();
    const QPoint from(180, 400);
    QTest::mousePress(grid, Qt::LeftButton, {}, from);
    // Five steps of 40 pull the pointer up by 200, from y = 400 to 200, which moves the content
    // down the list and makes the offset positive.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(grid, from - QPoint(0, 40 * step));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, from - QPoint(0, 200));
    // At least a begin, a scroll and an end; the guard also makes first() and last() valid.
    ASSERT_GE(recorder.notices.size(), 3);
    EXPECT_EQ(recorder.notices.first(), "begin");
    EXPECT_EQ(recorder.notices.last(), "end"); // the grid stops where it is let go
    EXPECT_TRUE(recorder.notices.contains("scroll"));
    EXPECT_GT(calendar->contentOffset().y(), 0);
}

// These settings are static and outlive the test, so it ends by putting the first values back for
// whatever runs next in the process.
TEST(NSDateZBJAdditionSettings, TheSharedCalendarAndLocaleCanBeReplaced)
{
    EXPECT_EQ(NSDateZBJAddition::gregorianCalendar().name(), "Gregorian");
    EXPECT_EQ(NSDateZBJAddition::locale().name(), "fr_FR");
    // 1900 is divisible by 100 but not by 400, so it is no Gregorian leap year. That makes it a
    // year on which the two calendars disagree.
    EXPECT_EQ(NSDateZBJAddition::numberOfDaysInMonth(QDate(1900, 2, 10)), 28);

    NSDateZBJAddition::setGregorianCalendar(QCalendar(QCalendar::System::Julian));
    NSDateZBJAddition::setLocal(QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(NSDateZBJAddition::gregorianCalendar().name(), "Julian");
    EXPECT_EQ(NSDateZBJAddition::locale().name(), "zh_CN");
    // 1900 is a leap year of the Julian calendar: its February has 29 days.
    const QDate julianFebruary = QCalendar(QCalendar::System::Julian).dateFromParts(1900, 2, 10);
    // The date is made from Julian parts, because 10 February 1900 names a different day in each
    // calendar.
    EXPECT_EQ(NSDateZBJAddition::numberOfDaysInMonth(julianFebruary), 29);
    EXPECT_EQ(NSDateZBJAddition::lastDateOfMonth(julianFebruary),
              QCalendar(QCalendar::System::Julian).dateFromParts(1900, 2, 29));

    NSDateZBJAddition::setGregorianCalendar(QCalendar(QCalendar::System::Gregorian));
    NSDateZBJAddition::setLocal(QLocale(QStringLiteral("fr_FR")));
    // Shows that the Gregorian count is back and that nothing of the Julian one was kept.
    EXPECT_EQ(NSDateZBJAddition::numberOfDaysInMonth(QDate(1900, 2, 10)), 28);
}

TEST(CityRecords, AddressModelTakesTheCityKeysAndIgnoresOthers)
{
    const QJsonObject city{{"CY_ID", "7"},
                           {"CY_NAME", "成都"},
                           {"CY_CODE", "CTU"},
                           {"CY_PINYIN", "CD"},
                           {"CY_PINYINALL", "CHENGDU"},
                           {"CY_AIRPORT", "双流国际机场"},
                           {"CY_AIRPORTCODE", "CTU"},
                           {"CY_COUNTRY", "中国"},
                           {"CY_ENNAME", "Chengdu"},
                           {"CY_INTERNAME", "Chengdu"},
                           {"CY_HOT", "1"}};
    const AP_AddressModel address = AP_AddressModel::appWithDict(city);
    EXPECT_EQ(address.CY_ID, "7");
    EXPECT_EQ(address.CY_NAME, "成都");
    EXPECT_EQ(address.CY_CODE, "CTU");
    EXPECT_EQ(address.CY_PINYIN, "CD");
    EXPECT_EQ(address.CY_PINYINALL, "CHENGDU");
    EXPECT_EQ(address.CY_AIRPORT, "双流国际机场");
    EXPECT_EQ(address.CY_AIRPORTCODE, "CTU");
    EXPECT_EQ(address.CY_COUNTRY, "中国");
    EXPECT_EQ(address.CY_ENNAME, "Chengdu");
    EXPECT_EQ(address.CY_INTERNAME, "Chengdu");
    // CY_HOT is in the input but not declared by the record, so it must not come out again.
    EXPECT_FALSE(net::dictionaryFrom(address).contains("CY_HOT"));

    const Model shortForm = net::recordFrom<Model>(city);
    EXPECT_EQ(shortForm.CY_NAME, "成都");
    EXPECT_EQ(shortForm.CY_PINYIN, "CD");
    EXPECT_EQ(shortForm.CY_CODE, "CTU");
    // The short record keeps three of the same keys, listed alphabetically as QJsonObject sorts
    // them.
    EXPECT_EQ(net::dictionaryFrom(shortForm).keys(), (QStringList{"CY_CODE", "CY_NAME", "CY_PINYIN"}));

    // A JSON null reads as an empty text and a number as its digits. Comparing with "" holds for a
    // null QString too, so this does not tell the two apart.
    const AP_AddressModel empty = AP_AddressModel::initWithDict({{"CY_NAME", QJsonValue::Null}, {"CY_CODE", 5}});
    EXPECT_EQ(empty.CY_NAME, "");
    EXPECT_EQ(empty.CY_CODE, "5");
}
