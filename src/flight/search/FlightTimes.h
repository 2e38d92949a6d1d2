#pragma once

#include "AP_SearchControllerModel.h"

#include <QDate>
#include <QString>
#include <QTime>

// When a flight leaves and lands, as far as its record tells: the dates
// "起飞日期"/"到达日期" and the clock times "f3"/"f5". A return trip's second
// flight has to leave after the first one has landed; so does a booked
// order's later segment after its earlier one.
namespace flight {

struct FlightMoment
{
    QDate date; // invalid when the record names none
    QTime time; // invalid when the record names none
};

// "HH:mm" (or "H:mm"); an invalid time for anything else.
QTime clockOf(const QString &text);

// "起飞日期" and "f3"; a record without a date leaves on `listDay`, the day
// its list asked for, in either date form.
FlightMoment departureOf(const AP_SearchControllerModel &flight, const QString &listDay = {});

// Where a flight leaving at `departure` lands, given the arrival date and
// clock time its record names. Without an arrival date, or with one not after
// the departure's, it lands on the departure's date, and on the next day when
// it lands at an earlier clock time than it left (an overnight flight).
FlightMoment landingOf(const FlightMoment &departure, const QDate &arrivalDate, const QTime &arrivalTime);

// "到达日期" and "f5", landing as `landingOf` says.
FlightMoment arrivalOf(const AP_SearchControllerModel &flight);

// Whether a return leaving at `departure` is refused after an outbound
// landing at `arrival`: it leaves before the landing or at its very minute.
// With a time missing on either side only the days count (an earlier day is
// refused); with a date missing nothing is refused.
bool leavesBeforeLanding(const FlightMoment &departure, const FlightMoment &arrival);

} // namespace flight
