#pragma once

#include "AP_CompanyDataModel.h"
#include "AP_SearchControllerModel.h"
#include "ReturnLegModel.h"

#include "net/ReplyReading.h"

#include <QList>
#include <QString>

// What the domestic flight search makes of its replies. Its common rule:
// "FAG" reads 1 (its leading number), "RET" holds something, and no "Error".
namespace flight {

// Whether a reading looks at "Error": the return list's day move does not.
enum class ErrorCheck {
    Required,
    Ignored,
};

// "Get_Air_DB" and "Get_Where_Data": the flights under "Air_Data" and
// "Obj_H_Data". Unanswered is told apart: the pages say the route has none.
enum class ListOutcome {
    Refused,
    Listed,
    Unanswered,
};
struct FlightLists
{
    QList<AP_SearchControllerModel> airData; // "Air_Data"
    QList<AP_SearchControllerModel> hData;   // "Obj_H_Data"
    // "Air_Data", else "Obj_H_Data".
    const QList<AP_SearchControllerModel> &either() const { return airData.isEmpty() ? hData : airData; }
};
net::Result<FlightLists, ListOutcome> readFlights(const net::Reply &reply, ErrorCheck check = ErrorCheck::Required);

// "Get_Air_Data": the airlines under "Air_Data".
net::Result<QList<AP_CompanyDataModel>> readAirlines(const net::Reply &reply);

// "Get_Flight_Stop": "RET"."Message" (may be empty).
net::Result<QString> readFlightStops(const net::Reply &reply);

// "Add_DB": the search's code ("RET"."DATA") when "RET" is a filled dictionary;
// "添加缓存失败请重试" otherwise.
net::Result<QString> readSearchAdded(const net::Reply &reply);

// Which leg a cabin page books: the outbound pages do not look at "Error".
enum class Leg {
    Outbound,
    Return,
};

// "Get_Seat_Data": the cabins under "Seat_Data"; none is a list of its own
// ("操作超时，请重新下单" is the page's to say).
net::Result<QList<AP_SearchControllerModel>> readCabins(const net::Reply &reply, Leg leg);

// "Add_Ticket_Sail", sent twice. The first registration carries the return
// leg's cities and date; when refused the message is "RET"."DATA", or
// "请求超时" without an answer.
net::Result<ReturnLegModel> readLegRegistered(const net::Reply &reply, Leg leg);
// The second confirms it: the outbound leg needs only "FAG" 1, the return leg
// the whole rule. A refusal says "RET"."DATA" when "FAG" is "0" with one,
// else "数据异常，请重新预定".
net::Result<> readLegConfirmed(const net::Reply &reply, Leg leg);

// "Get_TGX_Data": any answer without "Error"; the fare's refund, change and
// endorsement texts from "RET"."TGX_Data".
struct FareRuleTexts
{
    QString refund;
    QString change;
    QString endorsement;
};
net::Result<FareRuleTexts> readFareRules(const net::Reply &reply);

} // namespace flight
