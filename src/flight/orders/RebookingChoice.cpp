/*
 * Keeps the chosen pairs of passenger and segment and the new days apart, and turns them into the
 * request text only when check() finds nothing wrong. check() walks the choice in the order it was
 * made and stops at the first pair that fails, then has outOfOrder() compare neighbouring flights
 * of the whole trip. Both the text and that comparison shift an arrival through movedArrivalDay(),
 * so they agree on the day a moved flight arrives.
 */
#include "RebookingChoice.h"

#include "flight/search/FlightTimes.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// Reads the first ten characters alone, so a time behind the date does not matter; text that is no
// such date gives an invalid QDate.
QDate dayOf(const QString &dateText)
{
    return QDate::fromString(dateText.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDate movedArrivalDay(const pathModel &segment, const QDate &newDay)
{
    const QDate departure = dayOf(segment.SAIL_SDATE);
    const QDate arrival = dayOf(segment.SAIL_EDATE);
    if (!departure.isValid() || !arrival.isValid() || !newDay.isValid())
        return {};
    // Booked from 2016-05-10 to 2016-05-11 and moved to 2016-05-15, the flight arrives on
    // 2016-05-16: an overnight flight keeps its extra day.
    return arrival.addDays(departure.daysTo(newDay));
}

struct Leg
{
    flight::FlightMoment departure;
    flight::FlightMoment landing;
};

// When the segment leaves and lands, on `newDay` when it is moved there: the
// same flight, so the same clock times, and the landing as a flight's is read.
Leg legOf(const pathModel &segment, const std::optional<QDate> &newDay)
{
    const flight::FlightMoment departure{newDay ? *newDay : dayOf(segment.SAIL_SDATE),
                                         flight::clockOf(segment.SAIL_STIME)};
    const QDate arrival = newDay ? movedArrivalDay(segment, *newDay) : dayOf(segment.SAIL_EDATE);
    return {departure, flight::landingOf(departure, arrival, flight::clockOf(segment.SAIL_ETIME))};
}

} // namespace

void RebookingChoice::setChosen(const QString &peId, int segment, bool chosen)
{
    const Head head{peId, segment};
    // The order of m_heads carries meaning for check() and outOfOrder(); a passenger unmarked and
    // marked again goes to the end.
    const qsizetype at = m_heads.indexOf(head);
    if (chosen && at < 0)
        m_heads.append(head);
    else if (!chosen && at >= 0)
        m_heads.removeAt(at);
}

bool RebookingChoice::isChosen(const QString &peId, int segment) const
{
    return m_heads.contains(Head{peId, segment});
}

void RebookingChoice::setDate(int segment, const QDate &day)
{
    m_dates.insert(segment, day);
}

void RebookingChoice::clearDate(int segment)
{
    m_dates.remove(segment);
}

RebookingChoice::Check RebookingChoice::check(const QList<pathModel> &segments) const
{
    Check result;
    if (m_heads.isEmpty()) {
        result.failure = Failure::NoPassenger;
        return result;
    }
    QStringList entries;
    for (const Head &head : m_heads) {
        // value() gives an empty segment for a position outside the list instead of failing.
        const pathModel segment = segments.value(head.segment);
        if (!hasDate(head.segment)) {
            result.failure = Failure::NoDate;
            result.segment = head.segment;
            return result;
        }
        const QDate day = dateOf(head.segment);
        if (day.toString(QStringLiteral("yyyy-MM-dd")) == segment.SAIL_SDATE.left(10)) {
            result.failure = Failure::SameDay;
            result.segment = head.segment;
            return result;
        }
        entries.append(entry(head.peId, segment, day));
    }
    // Reached only when each chosen pair has a day, so by now any chosen segment counts as moved.
    if (const int segment = outOfOrder(segments); segment >= 0) {
        result.failure = Failure::OutOfOrder;
        result.segment = segment;
        return result;
    }
    result.peIds = entries.join(u'|');
    return result;
}

bool RebookingChoice::isMoved(int segment) const
{
    return hasDate(segment)
        && std::any_of(m_heads.begin(), m_heads.end(), [segment](const Head &head) { return head.segment == segment; });
}

int RebookingChoice::outOfOrder(const QList<pathModel> &segments) const
{
    // The segments as the trip flies them, by their booked departures.
    QList<int> trip(segments.size());
    std::iota(trip.begin(), trip.end(), 0);
    const auto leaves = [&segments](int s) {
        return std::pair(dayOf(segments[s].SAIL_SDATE), flight::clockOf(segments[s].SAIL_STIME));
    };
    // Sorted by the booked departure even for moved segments, so one moved past its neighbour
    // shows up as out of order instead of being sorted into its new place. Equal departures keep
    // their order in the list.
    std::stable_sort(trip.begin(), trip.end(), [&leaves](int a, int b) { return leaves(a) < leaves(b); });

    const auto legAt = [&](int s) { return legOf(segments[s], isMoved(s) ? std::optional(dateOf(s)) : std::nullopt); };
    // Position of the segment's earliest pair in the choice. It is asked only about moved
    // segments, which have such a pair by definition.
    const auto firstChosen = [this](int s) {
        return std::find_if(m_heads.begin(), m_heads.end(), [s](const Head &head) { return head.segment == s; })
            - m_heads.begin();
    };
    // With flights booked on the 10th and the 12th and the second moved to the 9th, the second now
    // leaves before the first lands; the first is not moved, so the second's position is returned.
    for (qsizetype i = 1; i < trip.size(); ++i) {
        const int before = trip[i - 1];
        const int after = trip[i];
        // Two neighbours left as booked are not judged, whatever their times say.
        if (!isMoved(before) && !isMoved(after))
            continue;
        if (!flight::leavesBeforeLanding(legAt(after).departure, legAt(before).landing))
            continue;
        // The moved one goes; of two moved, the one chosen later.
        if (!isMoved(before))
            return after;
        if (!isMoved(after))
            return before;
        return firstChosen(after) > firstChosen(before) ? after : before;
    }
    return -1;
}

QString RebookingChoice::entry(const QString &peId, const pathModel &segment, const QDate &newDay)
{
    return QStringList{peId,
                       newDay.toString(QStringLiteral("yyyy-MM-dd")),
                       segment.SAIL_STIME,
                       segment.SAIL_ETIME,
                       segment.SAIL_ACFLIGHTNO,
                       segment.SAIL_SEAT,
                       segment.SAIL_ACNAME,
                       movedArrival(segment, newDay)}
        .join(u',');
}

QString RebookingChoice::movedArrival(const pathModel &segment, const QDate &newDay)
{
    // An invalid day formats as an empty string, so the last field of entry() stays in place but
    // empty.
    return movedArrivalDay(segment, newDay).toString(QStringLiteral("yyyy-MM-dd"));
}

QString RebookingChoice::dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy年MM月dd日"));
}
