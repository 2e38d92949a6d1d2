#pragma once

#include "net/Reply.h"

#include <QObject>

// The operations the launch page and the home page send.
namespace app {

// The largest city table taken: the service's are some kilobytes, and a
// whole country's cities under a megabyte. A longer answer is refused and
// the table kept, so that no answer can take the app's memory.
inline constexpr qint64 kMaxCityTableBytes = 4 * 1024 * 1024;

// The six city tables' requests, their answers bounded by kMaxCityTableBytes.
// The domestic cities: "Get_City" without a signed-in user, {"DATA": "1"}.
void domesticCities(QObject *context, net::ReplyHandler done);
// The hotel cities: "Hotel_City" on the hotel endpoint.
void hotelCities(QObject *context, net::ReplyHandler done);
// The train stations: "Tarin_City" on the train endpoint.
void trainStations(QObject *context, net::ReplyHandler done);
// The international city tables on the international endpoint:
// "International_City", "InternationalTicket_GJ_Base_City" (hot abroad) and
// "InternationalTicket_GN_Base_City" (hot at home).
void internationalCities(QObject *context, net::ReplyHandler done);
void hotInternationalCities(QObject *context, net::ReplyHandler done);
void hotDomesticCities(QObject *context, net::ReplyHandler done);

// The user's order events: "Get_Message_Data_Ex" with {"DATA": userId}.
void orderEvents(const QString &userId, QObject *context, net::ReplyHandler done);
// Whether the sign-in still holds: "Right_Login" with {"DATA": userId}.
void checkSignIn(const QString &userId, QObject *context, net::ReplyHandler done);

} // namespace app
