/*
 * Checks the texts and sums of the order pages, from prices given as text up to finished captions.
 * The functions take plain values and return strings, so the tests compare exact characters,
 * decimals included. Only the journey day test sets anything up: a device time zone.
 */
#include "train/TrainOrderTexts.h"

#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

using namespace train;

namespace {

TEST(TrainOrderTexts, SumsInOneDecimal)
{
    struct Case
    {
        QString price, fee;
        int n;
        QString tr, service, should, each;
    };
    // For two passengers at 553.5 plus 5 the sums are 1107.0, 10.0 and 1117.0. passengerFee equals
    // the total for all passengers, not one person's share, and zero passengers give 0.0
    // throughout.
    const Case cases[] = {
        {"553.5", "5", 2, "1107.0", "10.0", "1117.0", "1117.0"},
        {"100.5", "5", 2, "201.0", "10.0", "211.0", "211.0"},
        {"553", "5", 1, "553.0", "5.0", "558.0", "558.0"},
        {"553", "5", 0, "0.0", "0.0", "0.0", "0.0"},
    };
    for (const Case &c : cases) {
        const TrainSums s = sums(c.price, c.fee, c.n);
        EXPECT_EQ(s.fee, c.tr);
        EXPECT_EQ(s.serviceFee, c.service);
        EXPECT_EQ(s.shouldFee, c.should);
        EXPECT_EQ(s.passengerFee, c.each);
    }
}

TEST(TrainOrderTexts, SeatPricesAndTotalsOfEachPage)
{
    // The fill-in text keeps the price as passed, 553, while the confirm text gives it one
    // decimal.
    EXPECT_EQ(fillInSeatPrice("553", "5"), "¥ 553+5.0(手续费)");
    EXPECT_EQ(confirmSeatPrice("553", "5"), "¥ 553.0+5.0(手续费)");
    EXPECT_EQ(fillInTotal("553.5", "5", 2), "总金额 ¥1117.0");
    EXPECT_EQ(fillInTotal("553.5", "5", 0), "总金额 ¥0.0");
    EXPECT_EQ(confirmTotal("553.5", "5", 2), "总金额 ¥1117.0");
    // With no passengers the confirm total is a bare 0, where the fill-in total shows 0.0.
    EXPECT_EQ(confirmTotal("553.5", "5", 0), "总金额 ¥0");
}

TEST(TrainOrderTexts, DocumentNumberIsMasked)
{
    // The last four characters of the long number become stars; a number as short as E12 is shown
    // unchanged.
    EXPECT_EQ(documentLine("身份证", "110101199001011234"), "身份证 11010119900101****");
    EXPECT_EQ(documentLine("护照", "E12"), "护照 E12");
}

TEST(TrainOrderTexts, JourneyDayIsTodayOrTheDatesOwnWeekday)
{
    // This zone is behind UTC, where midnight on the 4th is still the 3rd. A weekday worked out
    // through UTC would come out as Sunday instead of "周一".
    testing_support::DeviceTimeZone device("Pacific/Honolulu");
    EXPECT_EQ(journeyDay("2027-01-04", {2027, 1, 4}), "2027年01月04日 今日 开");
    EXPECT_EQ(journeyDay("2027-01-04", {2027, 1, 3}), "2027年01月04日 周一 开");
}

} // namespace
