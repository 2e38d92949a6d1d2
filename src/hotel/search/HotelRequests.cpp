#include "HotelRequests.h"

#include "ui/TextNumbers.h"

#include <QJsonArray>

namespace hotel {

namespace {

const QString kVersion = QStringLiteral("2.0.0");

net::Operation operation(const QString &funName, const QJsonObject &params)
{
    net::Operation op;
    op.endpoint = Endpoint::Hotel;
    op.funName = funName;
    op.params = params;
    return op;
}

bool hasContent(const QJsonValue &value)
{
    if (value.isObject())
        return !value.toObject().isEmpty();
    if (value.isArray())
        return !value.toArray().isEmpty();
    if (value.isString())
        return !value.toString().isEmpty();
    return !value.isNull() && !value.isUndefined();
}

net::Operation hotelPage(const QString &code, int page)
{
    net::Operation op = operation(QStringLiteral("Select_Hotel_Data"),
                                  {{"DATA", code}, {"PageCount", QString::number(page)}, {"RecrodCount", "10"}});
    op.version = kVersion;
    return op;
}

} // namespace

void addQueryCache(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Add_Hotel_Query_Cache"), params), context, std::move(done));
}

void listHotels(const QString &code, int page, QObject *context, net::ReplyHandler done)
{
    net::send(hotelPage(code, page), context, std::move(done));
}

void openHotelList(const QString &code, QObject *context, net::ReplyHandler done)
{
    net::Operation op = hotelPage(code, 1);
    op.timeoutSeconds = 15;
    net::send(op, context, std::move(done));
}

void filterHotels(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Select_Hotel_Where_Data"), params), context, std::move(done));
}

void hotelsByKeyAndStay(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::Operation op = operation(QStringLiteral("Select_Hotel_InAndOutAndKey_Data"), params);
    op.version = kVersion;
    net::send(op, context, std::move(done));
}

void selectHotel(const QString &code, const QString &guid, const QString &type, QObject *context,
                 net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Select_Hotel"), {{"CODE", code}, {"GUID", guid}, {"TYPE", type}}), context,
              std::move(done));
}

void queryCity(const QString &cityCode, const QString &text, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Query_City_Data"), {{"CITYCODE", cityCode}, {"QUERY_TXT", text}}), context,
              std::move(done));
}

void keywordLandmarks(const QString &cityCode, LandmarkKind kind, QObject *context, net::ReplyHandler done)
{
    const QString fag = kind == LandmarkKind::Brands ? QStringLiteral("2") : QStringLiteral("1");
    net::send(operation(QStringLiteral("Get_SYS_HOTEL_LANDMARK_Data"), {{"CITYCODE", cityCode}, {"FAG", fag}}), context,
              std::move(done));
}

void keywordDistricts(const QString &cityName, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Districts_Data"), {{"DATA", cityName}}), context, std::move(done));
}

void filterLandmarks(const QString &code, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Sys_Hotel_Landmark"), {{"CODE", code}}), context, std::move(done));
}

void filterDistricts(const QString &code, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Sys_Hotel_Districts"), {{"CODE", code}}), context, std::move(done));
}

bool isUsable(const net::Reply &reply)
{
    return reply.isAnswered() && ui::integerValue(reply.fag()) == 1 && hasContent(reply.ret())
        && reply.error().isEmpty();
}

QString messageOf(const net::Reply &reply)
{
    const QString error = reply.isAnswered() ? reply.error() : QString();
    return error.isEmpty() ? kNetworkTrouble : error;
}

QueryCacheResult readQueryCache(const net::Reply &reply)
{
    QueryCacheResult result;
    if (isUsable(reply) && !reply.retData().isEmpty()) {
        result.accepted = true;
        result.code = reply.retData();
    } else {
        result.message = messageOf(reply);
    }
    return result;
}

HotelPage readHotelPage(const net::Reply &reply)
{
    HotelPage page;
    if (!isUsable(reply)) {
        page.message = messageOf(reply);
        return page;
    }
    page.hotels = reply.list<HotelListModel>(QStringLiteral("Sys_Hotel_Order"));
    page.recordCount = reply.retText(QStringLiteral("Record_Count"));
    page.outcome = page.hotels.isEmpty() ? HotelPage::Outcome::Empty : HotelPage::Outcome::Rows;
    return page;
}

SelectHotelResult readSelectHotel(const net::Reply &reply)
{
    SelectHotelResult result;
    if (!isUsable(reply)) {
        result.message = messageOf(reply);
        return result;
    }
    result.outcome =
        ui::integerValue(reply.retData()) == 0 ? SelectHotelResult::Outcome::Stay : SelectHotelResult::Outcome::Open;
    return result;
}

std::optional<QStringList> readNameList(const net::Reply &reply)
{
    const QString data = reply.retData();
    if (!isUsable(reply) || data.isEmpty())
        return std::nullopt;
    return data.split(QLatin1Char(','));
}

QList<AdminiModel> readKeywordDistricts(const net::Reply &reply)
{
    return isUsable(reply) ? reply.list<AdminiModel>(QStringLiteral("Sys_Hotel_Districts")) : QList<AdminiModel>();
}

QList<TradingAreaModel> readFilterLandmarks(const net::Reply &reply)
{
    return isUsable(reply) ? reply.list<TradingAreaModel>(QStringLiteral("Sys_Hotel_Landmark"))
                           : QList<TradingAreaModel>();
}

QList<RegionModel> readFilterDistricts(const net::Reply &reply)
{
    return isUsable(reply) ? reply.list<RegionModel>(QStringLiteral("Sys_Hotel_Districts")) : QList<RegionModel>();
}

} // namespace hotel
