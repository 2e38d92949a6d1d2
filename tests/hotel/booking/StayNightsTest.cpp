/*
 * Checks the count of nights between two date texts, row by row, under a time zone that has clock
 * changes.
 */
#include "hotel/booking/HotelDetailTexts.h"

#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

namespace {

struct NightsCase
{
    const char *start;
    const char *end;
    int nights;
};

class StayNights : public testing::TestWithParam<NightsCase>
{};

TEST_P(StayNights, areCalendarDaysOfTheLeadingTenCharacters)
{
    // New York's clocks change on 14 March and 7 November 2027. The March row spans only 47 hours,
    // so counting full 24-hour spans would give 1 instead of 2.
    const testing_support::DeviceTimeZone zone("America/New_York");
    const NightsCase c = GetParam();
    EXPECT_EQ(hotel::nightsOf(QString::fromUtf8(c.start), QString::fromUtf8(c.end)), c.nights);
}

// Reversed dates give a negative count, while an empty or differently written date gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StayNights,
    testing::Values(NightsCase{"2027-05-08", "2027-05-11", 3}, NightsCase{"2027-05-08 14:00:00", "2027-05-09T12:00", 1},
                    NightsCase{"2027-11-07", "2027-11-08", 1}, NightsCase{"2027-03-13", "2027-03-15", 2},
                    NightsCase{"2027-12-31", "2028-01-01", 1}, NightsCase{"2027-05-11", "2027-05-08", -3},
                    NightsCase{"", "2027-05-08", 0}, NightsCase{"2027-05-08", "", 0},
                    NightsCase{"2027-5-8", "2027-05-09", 0}, NightsCase{"2027年05月08日", "2027年05月09日", 0}));

} // namespace
