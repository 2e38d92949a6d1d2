#pragma once

#include "AdminiModel.h"
#include "HotelListModel.h"
#include "RegionModel.h"
#include "TradingAreaModel.h"

#include "net/Reply.h"
#include "net/ReplyReading.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;

// The operations of the hotel search and list, all on the hotel endpoint,
// each with the reader that turns its reply into what the pages use.
namespace hotel {

// The message a failed exchange shows: the service's "Error", else this.
inline const QString kNetworkTrouble = QStringLiteral("网络异常，请稍后重试");

// --- operations

// "Add_Hotel_Query_Cache": registers a search (its nine keys); "RET"."DATA" is its code.
void addQueryCache(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Select_Hotel_Data", "Version" "2.0.0": one page of ten hotels of a search
// {"DATA","PageCount","RecrodCount"}, with the client's time-out.
void listHotels(const QString &code, int page, QObject *context, net::ReplyHandler done);
// The same for the list's opening page: its exchange alone has 15 s.
void openHotelList(const QString &code, QObject *context, net::ReplyHandler done);

// "Select_Hotel_Where_Data": the search sorted and filtered {"Code","PageCount",
// "RecrodCount","DESC","XZQ","Price1","Price2","XJ","Hotel_Name","Service"}.
void filterHotels(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Select_Hotel_InAndOutAndKey_Data", "Version" "2.0.0": the search with
// another keyword or stay {"CODE","IN_DAY","OUT_DAY","Key_Content"[,"PageCount","RecrodCount"]}.
void hotelsByKeyAndStay(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Select_Hotel": selects one hotel into the search {"CODE","GUID","TYPE"}.
void selectHotel(const QString &code, const QString &guid, const QString &type, QObject *context,
                 net::ReplyHandler done);

// "Query_City_Data": names of a city matching the whole typed text {"CITYCODE","QUERY_TXT"}.
void queryCity(const QString &cityCode, const QString &text, QObject *context, net::ReplyHandler done);

// What "Get_SYS_HOTEL_LANDMARK_Data" lists: "FAG" "1" or "2".
enum class LandmarkKind { TradingAreas, Brands };
void keywordLandmarks(const QString &cityCode, LandmarkKind kind, QObject *context, net::ReplyHandler done);

// "Get_Districts_Data": the districts of a city by its name {"DATA"}.
void keywordDistricts(const QString &cityName, QObject *context, net::ReplyHandler done);

// "Get_Sys_Hotel_Landmark" and "Get_Sys_Hotel_Districts" of a search code {"CODE"}.
void filterLandmarks(const QString &code, QObject *context, net::ReplyHandler done);
void filterDistricts(const QString &code, QObject *context, net::ReplyHandler done);

// --- readers
// Each reads a hotel reply as usable when "FAG" reads 1, "RET" holds
// something and "Error" is empty; a failure's message is the service's
// "Error", else kNetworkTrouble.

// The registration: the search code ("RET"."DATA", which must not be empty).
net::Result<QString> readQueryCache(const net::Reply &reply);

// A page of one of the three list operations.
struct HotelListPage
{
    QList<HotelListModel> hotels;
    QString recordCount; // "RET"."Record_Count" as text
};
enum class ListOutcome {
    Failed,
    Rows,  // a usable reply with hotels
    Empty, // a usable reply without hotels
};
net::Result<HotelListPage, ListOutcome> readHotelPage(const net::Reply &reply);

// "Select_Hotel": open the hotel, or stay on the list ("DATA" 0).
enum class SelectOutcome { Failed, Open, Stay };
net::Result<std::monostate, SelectOutcome> readSelectHotel(const net::Reply &reply);

// "RET"."DATA" split at every "," (empty pieces kept); failed without "DATA".
net::Result<QStringList> readNameList(const net::Reply &reply);

// "RET"."Sys_Hotel_Districts" of the keyword page.
net::Result<QList<AdminiModel>> readKeywordDistricts(const net::Reply &reply);
// The filter page's lists.
net::Result<QList<TradingAreaModel>> readFilterLandmarks(const net::Reply &reply);
net::Result<QList<RegionModel>> readFilterDistricts(const net::Reply &reply);

} // namespace hotel
