/*
 * Turns raw replies into typed results, so that callers test an outcome instead of looking into
 * the reply. The city readers differ only in their key and share cityTable(), while the other two
 * first require "FAG" to be the text "1".
 */
#include "AppReaders.h"

namespace app {

namespace {

net::Result<net::ReplyList> cityTable(const net::Reply &reply, const QString &key)
{
    net::ReplyList list = reply.listAt(key);
    // An empty list counts as a failure, so a stored table is not overwritten with nothing.
    if (list.records() == 0)
        return {};
    return {net::Outcome::Succeeded, {}, std::move(list)};
}

} // namespace

net::Result<net::ReplyList> readDomesticCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_CityList"));
}

net::Result<net::ReplyList> readHotelCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("SYS_HOTEL_GEOLIST"));
}

net::Result<net::ReplyList> readTrainStations(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_Tarin_City"));
}

net::Result<net::ReplyList> readInternationalCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_City"));
}

net::Result<MessageDataModel> readOrderEvents(const net::Reply &reply)
{
    // Both conditions must hold before the record is read. An empty dictionary in "RET" still
    // passes as a success.
    if (reply.fag() != QLatin1String("1") || !reply.ret().isObject())
        return {};
    return {net::Outcome::Succeeded, {}, reply.record<MessageDataModel>()};
}

net::Result<std::monostate, SignIn> readSignInCheck(const net::Reply &reply)
{
    if (reply.fag() != QLatin1String("1"))
        return {};
    const QString status = reply.retData();
    // With "FAG" "1", a status of "0" gives Gone, while "1" or an empty text gives Holds.
    return {!status.isEmpty() && status != QLatin1String("1") ? SignIn::Gone : SignIn::Holds, {}, {}};
}

} // namespace app
