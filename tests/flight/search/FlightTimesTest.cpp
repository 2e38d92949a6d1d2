/*
 * Checks when an outbound flight lands and whether a return leaves too early for it. arrivalOf
 * works out a landing date and time from a record's texts, departureOf does the same for a
 * return's start, with the list's day to fall back on, and leavesBeforeLanding compares the two.
 * Both tests are tables of named cases, with missing dates and times among them.
 */
#include "flight/search/FlightTimes.h"

#include <gtest/gtest.h>

using flight::FlightMoment;

namespace {

// f3 takes the departure time and f5 the arrival time. Without a landingDay, endDate stays null,
// as in a record that does not say when the flight lands.
AP_SearchControllerModel flightOf(const QString &day, const QString &leaves, const QString &lands,
                                  const QString &landingDay = {})
{
    AP_SearchControllerModel f;
    f.startDate = day;
    f.f3 = leaves;
    f.f5 = lands;
    f.endDate = landingDay;
    return f;
}

} // namespace

TEST(FlightTimesTest, anOutboundLandsOnItsArrivalDayOrOvernight)
{
    struct Case
    {
        const char *name;
        AP_SearchControllerModel outbound;
        QDate date;
        QTime time;
    };
    // An arrival time earlier than the departure means the next day: 23:30 to 01:10 on 1 March
    // lands on 2 March, even when the record gives 1 March. A given day before the departure is
    // passed over. Without a departure time or a departure day nothing is added, so 01:10 stays on
    // the day known.
    const Case cases[] = {
        {"sameDay", flightOf("2027-03-01", "06:50", "09:00"), {2027, 3, 1}, {9, 0}},
        {"sameDayGiven", flightOf("2027-03-01", "06:50", "09:00", "2027-03-01"), {2027, 3, 1}, {9, 0}},
        {"overnightUnsaid", flightOf("2027-03-01", "23:30", "01:10"), {2027, 3, 2}, {1, 10}},
        {"overnightGivenAsTheSameDay", flightOf("2027-03-01", "23:30", "01:10", "2027-03-01"), {2027, 3, 2}, {1, 10}},
        {"overnightGiven", flightOf("2027-03-01", "23:30", "01:10", "2027-03-02"), {2027, 3, 2}, {1, 10}},
        {"aGivenDayBeforeTheDeparture", flightOf("2027-03-01", "06:50", "09:00", "2027-02-28"), {2027, 3, 1}, {9, 0}},
        {"oneDigitHour", flightOf("2027-03-01", "6:50", "9:00"), {2027, 3, 1}, {9, 0}},
        {"noArrivalTime", flightOf("2027-03-01", "23:30", ""), {2027, 3, 1}, {}},
        {"noDepartureTime", flightOf("2027-03-01", "", "01:10"), {2027, 3, 1}, {1, 10}},
        {"onlyAnArrivalDay", flightOf("", "23:30", "01:10", "2027-03-02"), {2027, 3, 2}, {1, 10}},
        {"noDays", flightOf("", "06:50", "09:00"), {}, {9, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FlightMoment landing = flight::arrivalOf(c.outbound);
        // Empty braces in the table make null dates and times, and two null values compare equal,
        // so a missing part is checked as missing.
        EXPECT_EQ(landing.date, c.date);
        EXPECT_EQ(landing.time, c.time);
    }
}

TEST(FlightTimesTest, aReturnLeavingBeforeTheOutboundLandsIsRefused)
{
    struct Case
    {
        const char *name;
        AP_SearchControllerModel outbound;
        AP_SearchControllerModel back;
        QString listDay;
        bool refused;
    };
    const AP_SearchControllerModel morning = flightOf("2027-03-01", "06:50", "09:00");
    const AP_SearchControllerModel overnight = flightOf("2027-03-01", "23:30", "01:10");
    // The landing minute itself is refused: against a 09:00 landing, 09:00 is too early and 09:01
    // is not. Without a return time the day alone decides, so an earlier day is refused and the
    // same day passes. Without a day on either side nothing is refused.
    const Case cases[] = {
        {"sameDayBefore", morning, flightOf("2027-03-01", "06:45", "08:55"), {}, true},
        {"sameDayWhileInTheAir", morning, flightOf("2027-03-01", "08:00", "10:10"), {}, true},
        {"atTheLandingMinute", morning, flightOf("2027-03-01", "09:00", "11:10"), {}, true},
        {"sameDayAfter", morning, flightOf("2027-03-01", "09:01", "11:10"), {}, false},
        {"aLaterDayEarlierInTheDay", morning, flightOf("2027-03-02", "06:45", "08:55"), {}, false},
        {"anEarlierDay", morning, flightOf("2027-02-28", "20:00", "22:10"), {}, true},
        {"overnightThenTheEveningOfItsDeparture", overnight, flightOf("2027-03-01", "23:50", "02:00"), {}, true},
        {"overnightThenBeforeItLands", overnight, flightOf("2027-03-02", "00:30", "02:40"), {}, true},
        {"overnightThenAfterItLands", overnight, flightOf("2027-03-02", "07:00", "09:10"), {}, false},
        {"aListDayForAReturnWithoutOne", morning, flightOf("", "06:45", "08:55"), "2027年03月01日", true},
        {"anotherListDay", morning, flightOf("", "06:45", "08:55"), "2027-03-02", false},
        {"noReturnTimeTheSameDay", morning, flightOf("2027-03-01", "", ""), {}, false},
        {"noReturnTimeAnEarlierDay", morning, flightOf("2027-02-28", "", ""), {}, true},
        {"noArrivalTimeTheSameDay",
         flightOf("2027-03-01", "06:50", ""),
         flightOf("2027-03-01", "06:45", ""),
         {},
         false},
        {"noReturnDay", morning, flightOf("", "06:45", "08:55"), {}, false},
        {"noOutboundDay", flightOf("", "06:50", "09:00"), flightOf("2027-03-01", "06:45", "08:55"), {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flight::leavesBeforeLanding(flight::departureOf(c.back, c.listDay), flight::arrivalOf(c.outbound)),
                  c.refused);
    }
}
