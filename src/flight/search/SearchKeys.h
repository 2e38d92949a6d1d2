#pragma once

#include <QString>

// The preferences a flight search leaves for the pages after it.
namespace flight::keys {

inline const QString SearchCode = QStringLiteral("CODE");            // the code "Add_DB" gave the search
inline const QString Private = QStringLiteral("publiLabel");         // "1" for a private trip, "0" for business
inline const QString Airline = QStringLiteral("airlinesText");       // the airline the form named, absent for any
inline const QString Cabin = QStringLiteral("seatText");             // the cabin the form named, absent for any
inline const QString Leg = QStringLiteral("Add_Ticket_SailNO");      // "1" or "2": the leg being booked
inline const QString TripKind = QStringLiteral("AFewJourney");       // "1" one way, "2" return
inline const QString RecentRoutes = QStringLiteral("leftCityArray"); // "from--to", newest first

} // namespace flight::keys
