/*
 * Checks flight dates kept as text in a long Chinese form and a short dashed form. Moving a date
 * must return the form it was given, and results must follow the calendar rather than hours or the
 * device's zone.
 */
#include "ui/FlightDate.h"

#include "platform/Clock.h"
#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

using testing_support::DeviceTimeZone;
using ui::FlightDate;

TEST(FlightDates, movesByCalendarDaysInBothForms)
{
    EXPECT_EQ(FlightDate::moved("2016年12月31日", 1), "2017年01月01日");
    EXPECT_EQ(FlightDate::moved("2016-06-15", -1), "2016-06-14");
    EXPECT_EQ(FlightDate::moved("2026年12月30日", 2), "2027年01月01日");
    EXPECT_EQ(FlightDate::monthDay("2017年01月01日"), "01月01日");
    EXPECT_EQ(FlightDate::monthDay("2016-06-15"), "06月15日");
}

TEST(FlightDates, aDaylightSavingChangeNeitherSticksNorSkips)
{
    DeviceTimeZone zone("America/New_York");
    // This day lasts 25 hours in New York, so midnight plus 24 hours would still be 7 November. 14
    // March has only 23.
    EXPECT_EQ(FlightDate::moved("2027年11月07日", 1), "2027年11月08日");
    EXPECT_EQ(FlightDate::moved("2027-03-14", 1), "2027-03-15");
    EXPECT_EQ(FlightDate::moved("2027年03月15日", -1), "2027年03月14日");
}

TEST(FlightDates, weekdaysAreThoseOfTheShownDateInAnyZone)
{
    DeviceTimeZone zone("Asia/Tokyo");
    EXPECT_EQ(FlightDate::weekday("2027-06-14"), "周一");
    EXPECT_EQ(FlightDate::weekday("2016年06月15日"), "周三");
    EXPECT_EQ(FlightDate::weekday("2017年01月01日"), "周日");
    // An empty date gives an empty weekday.
    EXPECT_EQ(FlightDate::weekday(""), "");
}

TEST(FlightDates, todayInEitherFormAndDayCounts)
{
    // Today is the app's clock's day, whatever the machine's says.
    const QDate today(2027, 1, 1);
    platform::Clock::setFixedNow(QDateTime(today, QTime(0, 0)));
    EXPECT_TRUE(FlightDate::isToday(FlightDate::longText(today)));
    EXPECT_TRUE(FlightDate::isToday(FlightDate::shortText(today)));
    EXPECT_FALSE(FlightDate::isToday(FlightDate::shortText(today.addDays(1))));
    // The fixed time is shared by the whole program, so it is undone before other tests read the
    // clock.
    platform::Clock::reset();
    EXPECT_EQ(FlightDate::dayCount("2026年12月30日", "2027年01月02日"), 3);
    // An end before the start counts negative.
    EXPECT_EQ(FlightDate::dayCount("2027年01月02日", "2027年01月01日"), -1);
    EXPECT_EQ(FlightDate::calendarStart("2016年08月15日"), "2016-08-15");
}
