/*
 * Checks which new departure days a RebookingChoice accepts for a trip. Each case marks passengers
 * on segments, sets new days by segment index and hands the segment list to check(), which answers
 * with a failure, the index of the segment it blames and the passenger ids. The first test runs a
 * table of trips through the rule on the order of the legs. The second shows that a fault in a
 * chosen day itself is reported ahead of that rule.
 */
#include "flight/orders/RebookingChoice.h"

#include <gtest/gtest.h>

using Failure = RebookingChoice::Failure;

namespace {

// A segment leaving on `day` at `leaves`, landing at `lands` on `landingDay`.
pathModel segmentOn(const QString &id, const QString &day, const QString &leaves, const QString &lands,
                    const QString &landingDay = {})
{
    pathModel s;
    s.SAIL_ID = id;
    // Day and clock time travel in separate fields, so the day always ends in a zero time and the
    // real time stands in SAIL_STIME and SAIL_ETIME. An empty `day` gives a segment without a
    // departure day. Without `landingDay` the record lands on the day it leaves, even when the
    // clock times say otherwise.
    s.SAIL_SDATE = day.isEmpty() ? QString() : day + " 00:00:00";
    s.SAIL_EDATE = (landingDay.isEmpty() ? day : landingDay) + " 00:00:00";
    s.SAIL_STIME = leaves;
    s.SAIL_ETIME = lands;
    s.SAIL_ACFLIGHTNO = "CA" + id;
    return s;
}

} // namespace

// Each leg has to leave after the one before it lands, either at its new day.
TEST(RebookingChoiceTest, aMovedLegMayNotLeaveBeforeTheLegBeforeItLands)
{
    struct Case
    {
        const char *name;
        QList<pathModel> segments;
        QList<int> chosen;             // segments whose passenger is chosen, in that order
        QList<QPair<int, QDate>> days; // new days, chosen or not
        int refused;                   // the segment whose day is refused; -1 when accepted
    };
    const pathModel outbound = segmentOn("1", "2026-12-27", "20:30", "23:55");
    const pathModel back = segmentOn("2", "2026-12-28", "06:45", "09:20");
    const pathModel overnight = segmentOn("1", "2026-12-27", "22:00", "00:30", "2026-12-28");
    // On paper this one lands at 00:30 before it leaves at 22:00. The case using it expects the
    // landing to count as the next day: moved to the 28th it lands on the 29th at 00:30, after the
    // other leg leaves at 00:10, so it is refused.
    const pathModel overnightUnsaid = segmentOn("1", "2026-12-27", "22:00", "00:30");
    const pathModel earlyBack = segmentOn("2", "2026-12-29", "00:10", "02:00");
    const pathModel morning = segmentOn("1", "2026-12-27", "06:50", "09:00");
    // Moving the outbound to the 30th makes it land that day at 23:55, after the return left on
    // the 28th at 06:45, so segment 0 is refused. Where two moved legs cross, the blame falls on
    // the one chosen last, which is why the same days appear twice with `chosen` turned round.
    const QList<Case> cases = {
        {"the outbound past the return", {outbound, back}, {0}, {{0, {2026, 12, 30}}}, 0},
        {"the return before the outbound", {outbound, back}, {1}, {{1, {2026, 12, 26}}}, 1},
        {"the return onto the outbound's day, before it lands", {outbound, back}, {1}, {{1, {2026, 12, 27}}}, 1},
        {"both moved, in turn", {outbound, back}, {0, 1}, {{0, {2026, 12, 29}}, {1, {2026, 12, 30}}}, -1},
        {"both moved, crossed: the later chosen is refused",
         {outbound, back},
         {0, 1},
         {{0, {2026, 12, 29}}, {1, {2026, 12, 29}}},
         1},
        {"both moved, crossed, chosen the other way round",
         {outbound, back},
         {1, 0},
         {{0, {2026, 12, 29}}, {1, {2026, 12, 29}}},
         0},
        {"a day on a segment nobody is chosen on does not move it",
         {outbound, back},
         {0},
         {{0, {2026, 12, 30}}, {1, {2026, 12, 31}}},
         0},
        {"landing before the next leaves the same day",
         {morning, segmentOn("2", "2026-12-28", "18:00", "20:10")},
         {0},
         {{0, {2026, 12, 28}}},
         -1},
        {"landing at the very minute the next leaves",
         {morning, segmentOn("2", "2026-12-28", "09:00", "11:10")},
         {0},
         {{0, {2026, 12, 28}}},
         0},
        {"an overnight landing on the next day", {overnight, earlyBack}, {0}, {{0, {2026, 12, 28}}}, 0},
        {"an overnight landing its record puts on the same day",
         {overnightUnsaid, earlyBack},
         {0},
         {{0, {2026, 12, 28}}},
         0},
        {"no clock time: the same day passes",
         {morning, segmentOn("2", "2026-12-28", "", "")},
         {0},
         {{0, {2026, 12, 28}}},
         -1},
        {"no clock time: a later day is refused",
         {morning, segmentOn("2", "2026-12-28", "", "")},
         {0},
         {{0, {2026, 12, 29}}},
         0},
        {"no departure day on the other leg",
         {outbound, segmentOn("2", "", "06:45", "09:20")},
         {0},
         {{0, {2026, 12, 30}}},
         -1},
        {"listed return first, the trip is flown by its days", {back, outbound}, {1}, {{1, {2026, 12, 26}}}, -1},
        {"a middle leg before the first",
         {outbound, back, segmentOn("3", "2026-12-31", "08:00", "10:00")},
         {1},
         {{1, {2026, 12, 26}}},
         1},
        {"a middle leg past the last",
         {outbound, back, segmentOn("3", "2026-12-31", "08:00", "10:00")},
         {1},
         {{1, {2027, 1, 2}}},
         1},
        {"a middle leg moved between its neighbours",
         {outbound, back, segmentOn("3", "2026-12-31", "08:00", "10:00")},
         {1},
         {{1, {2026, 12, 30}}},
         -1},
        {"one segment alone", {outbound}, {0}, {{0, {2027, 3, 1}}}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RebookingChoice choice;
        // Choices are made in the order of `chosen`, which the crossed cases depend on. Only these
        // segments move; a day set below for another segment must have no effect.
        for (int segment : c.chosen)
            choice.setChosen(QString("P%1").arg(segment), segment, true);
        for (const auto &[segment, day] : c.days)
            choice.setDate(segment, day);
        const RebookingChoice::Check check = choice.check(c.segments);
        EXPECT_EQ(check.failure, c.refused < 0 ? Failure::None : Failure::OutOfOrder);
        // The -1 of an accepted case is also the segment check() has to report then. An accepted
        // trip carries passenger ids, a refused one none.
        EXPECT_EQ(check.segment, c.refused);
        EXPECT_EQ(check.peIds.isEmpty(), c.refused >= 0);
    }
}

// The chosen day's own checks come first: a missing or unchanged day is named as such.
TEST(RebookingChoiceTest, aMissingOrUnchangedDayIsReportedBeforeTheOrderOfTheLegs)
{
    const QList<pathModel> segments{segmentOn("1", "2026-12-27", "20:30", "23:55"),
                                    segmentOn("2", "2026-12-28", "06:45", "09:20")};
    RebookingChoice choice;
    choice.setChosen("P0", 0, true);
    choice.setChosen("P1", 1, true);
    // Segment 1 is chosen but still has no day. The outbound on the 30th would also land after the
    // return of the 28th, yet NoDate has to be the answer.
    choice.setDate(0, QDate(2026, 12, 30));
    EXPECT_EQ(choice.check(segments).failure, Failure::NoDate);
    // The 28th is the day segment 1 already leaves on, and the legs are still out of order, so
    // SameDay shows which check comes first.
    choice.setDate(1, QDate(2026, 12, 28));
    const RebookingChoice::Check sameDay = choice.check(segments);
    EXPECT_EQ(sameDay.failure, Failure::SameDay);
    EXPECT_EQ(sameDay.segment, 1);
}
