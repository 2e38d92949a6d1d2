/*
 * Works out when a flight leaves and lands from its record's texts, filling gaps in the dates, and
 * compares a return's departure with the outbound's landing. Missing parts travel on as invalid
 * dates or times, which each step tests before comparing.
 */
#include "FlightTimes.h"

#include "ui/FlightDate.h"

namespace flight {

QTime clockOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    QTime time = QTime::fromString(trimmed, QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(trimmed, QStringLiteral("H:mm"));
    return time;
}

FlightMoment departureOf(const AP_SearchControllerModel &flight, const QString &listDay)
{
    QDate date = ui::FlightDate::parse(flight.startDate);
    if (!date.isValid())
        date = ui::FlightDate::parse(listDay);
    return {date, clockOf(flight.f3)};
}

FlightMoment landingOf(const FlightMoment &departure, const QDate &arrivalDate, const QTime &arrivalTime)
{
    if (!departure.date.isValid() || (arrivalDate.isValid() && arrivalDate > departure.date))
        return {arrivalDate, arrivalTime};
    // Leaving at 23:10 and landing at 01:20 gives the next day, as 01:20 is earlier; landing at
    // 23:50 stays on the same day.
    const bool overnight = arrivalTime.isValid() && departure.time.isValid() && arrivalTime < departure.time;
    return {overnight ? departure.date.addDays(1) : departure.date, arrivalTime};
}

FlightMoment arrivalOf(const AP_SearchControllerModel &flight)
{
    // No list day is passed, so for a record without a departure date the landing rests on its
    // arrival date alone.
    return landingOf(departureOf(flight), ui::FlightDate::parse(flight.endDate), clockOf(flight.f5));
}

bool leavesBeforeLanding(const FlightMoment &departure, const FlightMoment &arrival)
{
    if (!departure.date.isValid() || !arrival.date.isValid())
        return false;
    // Equal dates with a time missing also end here and give false, so such a return is not
    // refused.
    if (departure.date != arrival.date || !departure.time.isValid() || !arrival.time.isValid())
        return departure.date < arrival.date;
    return departure.time <= arrival.time;
}

} // namespace flight
