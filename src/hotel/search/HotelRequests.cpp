/*
 * Builds the hotel service's requests and reads their replies, keeping nothing between calls. A
 * request function fills an operation through a shared helper, adds a version or time-out where it
 * needs one, and passes it to net::send with the caller's context and handler. The readers are
 * called separately on the reply: they test it with isUsable and return either a failed outcome
 * with a message or the extracted data.
 */
#include "HotelRequests.h"

#include "ui/TextNumbers.h"

namespace hotel {

namespace {

const QString kVersion = QStringLiteral("2.0.0");

// Version and time-out keep the defaults of net::Operation; a caller that needs others sets them
// on the result before sending.
net::Operation operation(const QString &funName, const QJsonObject &params)
{
    net::Operation op;
    op.endpoint = Endpoint::Hotel;
    op.funName = funName;
    op.params = params;
    return op;
}

// Shared by listHotels and openHotelList, so that both send the same request for a page and differ
// only in the time allowed. Numbers travel as text: page 3 is sent as "3".
net::Operation hotelPage(const QString &code, int page)
{
    net::Operation op = operation(QStringLiteral("Select_Hotel_Data"),
                                  {{"DATA", code}, {"PageCount", QString::number(page)}, {"RecrodCount", "10"}});
    op.version = kVersion;
    return op;
}

bool isUsable(const net::Reply &reply)
{
    // The one test behind all readers here; a change to it shifts what each of them counts as a
    // failure.
    return net::meets(reply, {.payload = true});
}

QString messageOf(const net::Reply &reply)
{
    return reply.errorOr(kNetworkTrouble);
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
    // The parameters go out as given, so the caller must already have put the page, the sort and
    // the filters in; HotelListQuery::whereParams builds an object with these keys.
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

net::Result<QString> readQueryCache(const net::Reply &reply)
{
    // A usable reply without a code also fails, because the list operations need the code to name
    // the search. Its "Error" is empty then, so the message is kNetworkTrouble.
    if (!isUsable(reply) || reply.retData().isEmpty())
        return {net::Outcome::Failed, messageOf(reply), {}};
    return {net::Outcome::Succeeded, {}, reply.retData()};
}

net::Result<HotelListPage, ListOutcome> readHotelPage(const net::Reply &reply)
{
    if (!isUsable(reply))
        return {ListOutcome::Failed, messageOf(reply), {}};
    HotelListPage page{reply.list<HotelListModel>(QStringLiteral("Sys_Hotel_Order")),
                       reply.retText(QStringLiteral("Record_Count"))};
    // Empty is kept apart from Failed so that a search without hits can be told from a failed
    // exchange; the page and its count are passed on in both usable cases.
    return {page.hotels.isEmpty() ? ListOutcome::Empty : ListOutcome::Rows, {}, page};
}

net::Result<std::monostate, SelectOutcome> readSelectHotel(const net::Reply &reply)
{
    if (!isUsable(reply))
        return {SelectOutcome::Failed, messageOf(reply), {}};
    // "0" keeps the user on the list, while another number such as "1" opens the hotel.
    return {ui::integerValue(reply.retData()) == 0 ? SelectOutcome::Stay : SelectOutcome::Open, {}, {}};
}

net::Result<QStringList> readNameList(const net::Reply &reply)
{
    const QString data = reply.retData();
    // Empty data has to be caught before the split, which would otherwise return one empty name.
    // Inside the text empty pieces do count: "a,,b" gives three.
    if (!isUsable(reply) || data.isEmpty())
        return {net::Outcome::Failed, messageOf(reply), {}};
    return {net::Outcome::Succeeded, {}, data.split(QLatin1Char(','))};
}

namespace {

// The record type R decides how the rows under key are read. Unlike readNameList, a usable reply
// without rows succeeds with an empty list, so callers must expect one.
template <class R>
net::Result<QList<R>> readList(const net::Reply &reply, const QString &key)
{
    if (!isUsable(reply))
        return {net::Outcome::Failed, messageOf(reply), {}};
    return {net::Outcome::Succeeded, {}, reply.list<R>(key)};
}

} // namespace

net::Result<QList<AdminiModel>> readKeywordDistricts(const net::Reply &reply)
{
    return readList<AdminiModel>(reply, QStringLiteral("Sys_Hotel_Districts"));
}

net::Result<QList<TradingAreaModel>> readFilterLandmarks(const net::Reply &reply)
{
    return readList<TradingAreaModel>(reply, QStringLiteral("Sys_Hotel_Landmark"));
}

net::Result<QList<RegionModel>> readFilterDistricts(const net::Reply &reply)
{
    // The same key as in readKeywordDistricts, but read into RegionModel; the reader has to match
    // the operation that was sent.
    return readList<RegionModel>(reply, QStringLiteral("Sys_Hotel_Districts"));
}

} // namespace hotel
