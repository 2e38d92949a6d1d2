#pragma once

#include "net/Reply.h"

#include <QJsonObject>
#include <QString>

class QObject;

// The operations of the domestic flight search, all on the general endpoint.
namespace flight {

// Which operation a flight list's current request names.
enum class FlightList {
    ByCode,  // "Get_Air_DB": the flights of the search code's route
    ByWhere, // "Get_Where_Data": the same, sorted and filtered
};

// "Add_DB": registers a search {"SC","EC","CA","SE","ST","DA","FG","SD","ED"}; "RET"."DATA" is its code.
void addSearch(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Get_Air_DB" or "Get_Where_Data", "Version" "2.0.0", with the client's current time-out.
void listFlights(FlightList list, const QJsonObject &params, QObject *context, net::ReplyHandler done);
// The same with a time-out of 15 s for this exchange alone.
void listFlightsWithin15s(FlightList list, const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Get_Air_Data": the airlines of the search {"CODE","NO"}.
void listAirlines(const QString &code, const QString &leg, QObject *context, net::ReplyHandler done);

// "Get_Flight_Stop": {"FlightNo","FlightDate"}; "RET"."Message".
void flightStops(const QString &flightNo, const QString &flightDate, QObject *context, net::ReplyHandler done);

// "Get_Seat_Data": the cabins of one flight {"CODE","NO","CANO"}.
void listCabins(const QString &code, const QString &leg, const QString &flightNo, QObject *context,
                net::ReplyHandler done);

// "Add_Ticket_Sail": registers a leg {"CODE","NO","CANO","SEAT"}.
void registerLeg(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Get_TGX_Data" {"CODE","H9","NO"}, through a client of its own (default
// 30 s) that lives until its reply.
void fareRules(const QString &code, const QString &h9, const QString &leg, QObject *context, net::ReplyHandler done);

} // namespace flight
