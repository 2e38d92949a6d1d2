#include "AppReaders.h"

namespace app {

namespace {

net::Result<QJsonArray> cityTable(const net::Reply &reply, const QString &key)
{
    const QJsonValue list = reply.ret().toObject().value(key);
    if (!list.isArray())
        return {};
    return {net::Outcome::Succeeded, {}, list.toArray()};
}

} // namespace

net::Result<QJsonArray> readDomesticCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_CityList"));
}

net::Result<QJsonArray> readHotelCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("SYS_HOTEL_GEOLIST"));
}

net::Result<QJsonArray> readTrainStations(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_Tarin_City"));
}

net::Result<QJsonArray> readInternationalCities(const net::Reply &reply)
{
    return cityTable(reply, QStringLiteral("Sys_City"));
}

net::Result<MessageDataModel> readOrderEvents(const net::Reply &reply)
{
    if (reply.fag() != QLatin1String("1") || !reply.ret().isObject())
        return {};
    return {net::Outcome::Succeeded, {}, reply.record<MessageDataModel>()};
}

net::Result<std::monostate, SignIn> readSignInCheck(const net::Reply &reply)
{
    if (reply.fag() != QLatin1String("1"))
        return {};
    const QString status = reply.retData();
    return {!status.isEmpty() && status != QLatin1String("1") ? SignIn::Gone : SignIn::Holds, {}, {}};
}

} // namespace app
