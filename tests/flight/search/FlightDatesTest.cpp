/*
 * Checks calendar arithmetic on date texts in two forms, 2016年12月31日 and 2016-06-15, and then city
 * lookup over a table. The tests that depend on the time zone hold a scoped object that changes
 * TZ, so it must be a named local that lives until their last check.
 */
#include "flight/search/CityResolver.h"
#include "flight/search/FlightTexts.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTimeZone>

#include <ctime>

using flight::FlightDate;

namespace {

// Runs the body with the process in another time zone.
class InZone
{
public:
    // The old value is read in the initializer list, before the body overwrites it. tzset then
    // makes the C library take up the new TZ.
    explicit InZone(const char *zone)
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~InZone()
    {
        // qgetenv returns an empty array for an unset and for an empty variable, so both end as
        // unset here.
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(FlightDates, movesByCalendarDaysInBothForms)
{
    // The result keeps the form of the input, and a step may cross the year: December 30 plus 2 is
    // January 1.
    EXPECT_EQ(FlightDate::moved("2016年12月31日", 1), "2017年01月01日");
    EXPECT_EQ(FlightDate::moved("2016-06-15", -1), "2016-06-14");
    EXPECT_EQ(FlightDate::moved("2026年12月30日", 2), "2027年01月01日");
    EXPECT_EQ(FlightDate::monthDay("2017年01月01日"), "01月01日");
    EXPECT_EQ(FlightDate::monthDay("2016-06-15"), "06月15日");
}

TEST(FlightDates, aDaylightSavingChangeNeitherSticksNorSkips)
{
    // Clocks go back here on 2027-11-07, a day of 25 hours, so midnight plus 24 hours would still
    // be November 7. March 14 has 23 hours, so March 15 minus 24 hours would land on March 13.
    InZone zone("America/New_York");
    EXPECT_EQ(FlightDate::moved("2027年11月07日", 1), "2027年11月08日");
    EXPECT_EQ(FlightDate::moved("2027-03-14", 1), "2027-03-15");
    EXPECT_EQ(FlightDate::moved("2027年03月15日", -1), "2027年03月14日");
}

TEST(FlightDates, weekdaysAreThoseOfTheShownDateInAnyZone)
{
    // Midnight in Tokyo is 15:00 UTC of the day before, so a weekday taken in UTC would be one day
    // early.
    InZone zone("Asia/Tokyo");
    EXPECT_EQ(FlightDate::weekday("2027-06-14"), "周一");
    EXPECT_EQ(FlightDate::weekday("2016年06月15日"), "周三");
    EXPECT_EQ(FlightDate::weekday("2017年01月01日"), "周日");
    EXPECT_EQ(FlightDate::weekday(""), "");
}

TEST(FlightDates, todayInEitherFormAndDayCounts)
{
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(FlightDate::isToday(FlightDate::longText(today)));
    EXPECT_TRUE(FlightDate::isToday(FlightDate::shortText(today)));
    EXPECT_FALSE(FlightDate::isToday(FlightDate::shortText(today.addDays(1))));
    // The count is signed and leaves out the first day: December 30 to January 2 is 3, and a
    // reversed pair is negative.
    EXPECT_EQ(FlightDate::dayCount("2026年12月30日", "2027年01月02日"), 3);
    EXPECT_EQ(FlightDate::dayCount("2027年01月02日", "2027年01月01日"), -1);
    EXPECT_EQ(FlightDate::calendarStart("2016年08月15日"), "2016-08-15");
}

struct CityCase
{
    const char *text;
    const char *name;
    const char *code;
};

class CityResolution : public testing::TestWithParam<CityCase>
{};

TEST_P(CityResolution, equalNameBuiltInFirstThenFirstContaining)
{
    // 上海 is only part of a listed name, so its row expecting SHA shows that built-in names are
    // tried before containment.
    const flight::CityResolver resolver({{"北京", "BJS", "BJ", "BEIJING"},
                                         {"北京大兴", "PKX", "BJDX", "BEIJINGDAXING"},
                                         {"上海浦东", "PVG", "SHPD", "SHANGHAIPUDONG"},
                                         {"长沙", "CSX", "CS", "CHANGSHA"}});
    const CityCase c = GetParam();
    const flight::CityRecord *city = resolver.resolve(QString::fromUtf8(c.text));
    if (!c.name) {
        EXPECT_EQ(city, nullptr);
        return;
    }
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->CY_NAME, QString::fromUtf8(c.name));
    EXPECT_EQ(city->CY_CODE, QString::fromUtf8(c.code));
}

INSTANTIATE_TEST_SUITE_P(Table, CityResolution,
                         testing::Values(CityCase{"北京", "北京", "PEK"}, CityCase{"北京大兴", "北京大兴", "PKX"},
                                         CityCase{"长沙", "长沙", "CSX"}, CityCase{"浦东", "上海浦东", "PVG"},
                                         CityCase{"上海", "上海", "SHA"}, CityCase{"重庆", "重庆", "CKG"},
                                         CityCase{"拉萨", nullptr, nullptr}, CityCase{"", nullptr, nullptr}));
