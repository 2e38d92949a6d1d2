/*
 * Turns the raw replies of the flight search into typed results for the pages. A reader first puts
 * the reply through a gate built from the answered state, "FAG", the payload and "Error", and maps
 * records only when it passes. The gate differs by operation and by leg, so a change to good() or
 * checkOf() reaches several readers at once. Some refusals also carry a message for the user.
 */
#include "FlightReaders.h"

#include "FlightStopModel.h"
#include "TGX_DataModel.h"

#include "ui/TextNumbers.h"

namespace flight {

namespace {

bool fagOne(const net::Reply &reply)
{
    return reply.isAnswered() && ui::integerValue(reply.fag()) == 1;
}

bool good(const net::Reply &reply, ErrorCheck check = ErrorCheck::Required)
{
    return fagOne(reply) && reply.hasPayload() && (check == ErrorCheck::Ignored || reply.errorIsEmpty());
}

// Serves the cabin and registration readers. Confirming a leg has its own, looser outbound test
// and does not come through here.
ErrorCheck checkOf(Leg leg)
{
    return leg == Leg::Outbound ? ErrorCheck::Ignored : ErrorCheck::Required;
}

} // namespace

net::Result<FlightLists, ListOutcome> readFlights(const net::Reply &reply, ErrorCheck check)
{
    // Tested before good(), which is false for an unanswered reply too and would merge a time-out
    // with a refusal.
    if (!reply.isAnswered())
        return {ListOutcome::Unanswered, {}, {}};
    if (!good(reply, check))
        return {};
    FlightLists lists;
    lists.airData = reply.list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
    lists.hData = reply.list<AP_SearchControllerModel>(QStringLiteral("Obj_H_Data"));
    return {ListOutcome::Listed, {}, lists};
}

net::Result<QList<AP_CompanyDataModel>> readAirlines(const net::Reply &reply)
{
    if (!good(reply))
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<AP_CompanyDataModel>(QStringLiteral("Air_Data"))};
}

net::Result<QString> readFlightStops(const net::Reply &reply)
{
    if (!good(reply))
        return {};
    return {net::Outcome::Succeeded, {}, reply.record<FlightStopModel>().Message};
}

net::Result<QString> readSearchAdded(const net::Reply &reply)
{
    // A "RET" that is not a dictionary, such as a plain text, becomes an empty object here and is
    // refused by the isEmpty() test below.
    const QJsonObject ret = reply.ret().toObject();
    if (!fagOne(reply) || ret.isEmpty() || !reply.errorIsEmpty())
        return {net::Outcome::Failed, QStringLiteral("添加缓存失败请重试"), {}};
    return {net::Outcome::Succeeded, {}, net::textOf(ret.value(QStringLiteral("DATA")))};
}

net::Result<QList<AP_SearchControllerModel>> readCabins(const net::Reply &reply, Leg leg)
{
    if (!good(reply, checkOf(leg)))
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<AP_SearchControllerModel>(QStringLiteral("Seat_Data"))};
}

net::Result<ReturnLegModel> readLegRegistered(const net::Reply &reply, Leg leg)
{
    // Without an answer there is no "RET" to quote, so the time-out text stands in for the
    // service's own message.
    if (!good(reply, checkOf(leg)))
        return {net::Outcome::Failed, reply.isAnswered() ? reply.retData() : QStringLiteral("请求超时"), {}};
    return {net::Outcome::Succeeded, {}, reply.record<ReturnLegModel>()};
}

net::Result<> readLegConfirmed(const net::Reply &reply, Leg leg)
{
    if (leg == Leg::Outbound ? fagOne(reply) : good(reply))
        return {net::Outcome::Succeeded, {}, {}};
    // Compares the exact text "0", not a number. A return leg with "FAG" 1 but a filled "Error"
    // therefore gets the general message below, even when "RET"."DATA" holds a text.
    if (reply.isAnswered() && reply.fag() == QLatin1String("0") && !reply.retData().isEmpty())
        return {net::Outcome::Failed, reply.retData(), {}};
    return {net::Outcome::Failed, QStringLiteral("数据异常，请重新预定"), {}};
}

net::Result<FareRuleTexts> readFareRules(const net::Reply &reply)
{
    if (!reply.isAnswered() || !reply.errorIsEmpty())
        return {};
    // The three texts are passed on by position, so the order of the FareRuleTexts members must
    // stay refund, change, endorsement.
    const auto rules = reply.record<TGX_DataModel>(QStringLiteral("TGX_Data"));
    return {net::Outcome::Succeeded, {}, {rules.t0, rules.t1, rules.t2}};
}

} // namespace flight
