/*
 * Checks that the train, international and hotel pages open the shared pickers in the right mode
 * and take the results back. Each test shows a page, taps its rows and looks at the page that
 * arrives on top of the navigation stack. The city picker is one class for all of them, told apart
 * by its isInteger text. The clock is fixed for each test, since the hotel page takes its default
 * dates from today.
 */
#include "hotel/search/ChiHotel.h"
#include "intl/SubmitApplication.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/CalendarDayCell.h"
#include "pickers/CalendarHomeViewController.h"
#include "pickers/MSSCalendarViewController.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "support/ScreenTest.h"
#include "train/TrainTicketsViewController.h"
#include "ui/TableViewPop.h"

#include <QLabel>

namespace {

class LeastPagesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Set before a test makes its page, because the hotel form starts from today's date.
        platform::Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The clock is reset before the base class takes the screen down, so the fixed date does
        // not reach later tests.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // Picks a bookable day of the calendar on top and waits until it has closed.
    void pickDay(const QDate &date)
    {
        auto *calendar = waitForTop<CalendarHomeViewController>();
        ASSERT_NE(calendar, nullptr);
        for (int s = 0; s < calendar->calendarMonth.size(); ++s)
            for (int i = 0; i < calendar->calendarMonth[s].size(); ++i) {
                const auto &day = calendar->calendarMonth[s][i];
                if (day->style == DayStyleEmpty || day->date() != date)
                    continue;
                calendar->didSelectItemAtIndexPath(calendar->collectionView(), {s, i});
                ASSERT_TRUE(testing_support::waitUntil([&] { return topPage() != calendar; }));
                return;
            }
        FAIL() << "no such day";
    }
};

} // namespace

TEST_F(LeastPagesTest, TrainAndInternationalModes)
{
    auto *train = show(new TrainTicketsViewController);
    testing_support::tap(train->cityRows().first());
    auto *picker = waitForTop<AddressPickerDemo>();
    ASSERT_NE(picker, nullptr);
    // The mode is text, not a number: "1" from the train page, "5" and "4" from the two
    // international rows, "2" from the hotel page.
    EXPECT_EQ(picker->isInteger, "1");
    // The picker has to leave the stack before the page below is tapped again.
    navigation->popViewControllerAnimated(false);
    testing_support::tap(train->dateRow());
    auto *calendar = waitForTop<CalendarHomeViewController>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->title(), "日历");
    // The train page asks for a calendar of 60 days.
    EXPECT_EQ(calendar->daynumber, 60);

    auto *intl = show(new SubmitApplication);
    testing_support::tap(intl->cityRows()[0]);
    // Waiting comes first, as the next line uses the top page without checking it for null.
    ASSERT_NE(waitForTop<AddressPickerDemo>(), nullptr);
    EXPECT_EQ(topPageAs<AddressPickerDemo>()->isInteger, "5");
    navigation->popViewControllerAnimated(false);
    testing_support::tap(intl->cityRows()[1]);
    ASSERT_NE(waitForTop<AddressPickerDemo>(), nullptr);
    EXPECT_EQ(topPageAs<AddressPickerDemo>()->isInteger, "4");
}

// As on the hotel search, a row of the train search takes a tap anywhere on
// it, on its caption too, and still draws its caption.
TEST_F(LeastPagesTest, TrainSearchRowsOpenTheirPickersFromTheirCaptions)
{
    using testing_support::waitUntil;
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        // A new page is made for each size, after the screen has been set, so its rows are laid
        // out for that width.
        auto *train = show(new TrainTicketsViewController);
        const auto stationPicker = [&] {
            auto *picker = waitForTop<AddressPickerDemo>();
            return picker && picker->isInteger == "1";
        };
        // Each row pairs a caption with a check that runs after the touch. The checks capture this
        // pass's page and helpers by reference, so they must not outlive the loop body.
        const struct
        {
            QString caption;
            std::function<bool()> opened;
        } rows[] = {
            {"出        发", stationPicker},
            {"到        达", stationPicker},
            {"出发日期", [&] { return waitForTop<CalendarHomeViewController>() != nullptr; }},
            {"订票性质",
             [&] {
                 // The open pop-up (one closed before may wait for its deletion).
                 const auto openPop = [&]() -> TableViewPop * {
                     for (TableViewPop *pop : window->findChildren<TableViewPop *>())
                         if (pop->dataTableView())
                             return pop;
                     return nullptr;
                 };
                 if (!waitUntil([&] { return openPop() != nullptr; }))
                     return false;
                 // Choosing closes the pop-up and shows the choice on the row.
                 return testing_support::tapRow(openPop()->dataTableView(), {0, 1})
                     && train->natureButton()->title(ui::Button::Normal) == "因私";
             }},
        };
        for (const auto &row : rows) {
            SCOPED_TRACE(row.caption.toStdString());
            auto *caption = testing_support::shownReadAs<QLabel>(train->view(), row.caption);
            ASSERT_NE(caption, nullptr);
            // The picture is taken from the window, not from the label, so a caption hidden behind
            // another widget would not count as drawn. That is why its corner is first mapped to
            // window coordinates.
            const QImage drawn = window->grab(QRect(caption->mapTo(window.get(), QPoint()), caption->size())).toImage();
            EXPECT_FALSE(testing_support::isBlank(drawn)) << "the caption is drawn";
            testing_support::touch(caption);
            // For the last row this also makes the choice that closes the pop-up, so it has to run
            // before the page is used again.
            EXPECT_TRUE(row.opened());
            navigation->popToRootViewControllerAnimated(false);
            // Going back may take a moment, and the next caption can be touched only once the
            // train page is on top.
            ASSERT_TRUE(waitUntil([&] { return topPage() == train; }));
        }
    }
}

TEST_F(LeastPagesTest, HotelStayThroughTheRangeCalendar)
{
    auto *hotel = show(new ChiHotel);
    EXPECT_EQ(hotel->form.checkIn(), QDate(2026, 12, 17));
    // The default stay is one night from the fixed today, 17 December.
    EXPECT_EQ(hotel->form.nightsText(), "共1晚");
    testing_support::tap(hotel->cityRow());
    ASSERT_NE(waitForTop<AddressPickerDemo>(), nullptr);
    EXPECT_EQ(topPageAs<AddressPickerDemo>()->isInteger, "2");
    navigation->popViewControllerAnimated(false);
    testing_support::tap(hotel->stayRow());
    auto *calendar = waitForTop<MSSCalendarViewController>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->limitMonth, 180);
    // The calendar takes dates as seconds since the epoch, at the start of the local day, so the
    // form's date is converted before comparing.
    EXPECT_EQ(calendar->startDate, QDate(2026, 12, 17).startOfDay().toSecsSinceEpoch());
    // The confirmation is called on the hotel page directly, with no days tapped in the calendar.
    // From 20 to 23 December makes three nights, as the day of leaving is not counted.
    hotel->calendarViewConfirmClickWithStartDate(QDate(2026, 12, 20).startOfDay().toSecsSinceEpoch(),
                                                 QDate(2026, 12, 23).startOfDay().toSecsSinceEpoch());
    EXPECT_EQ(hotel->form.checkIn(), QDate(2026, 12, 20));
    EXPECT_EQ(hotel->form.checkOut(), QDate(2026, 12, 23));
    EXPECT_EQ(hotel->form.nightsText(), "共3晚");
    // Confirming also has to close the calendar, which is still on top when the call is made.
    EXPECT_TRUE(testing_support::waitUntil([&] { return topPage() == hotel; }));
}
