#pragma once

#include "MoreTicket_Model.h"
#include "Sys_Train_OrderModel.h"
#include "TrainListModel.h"
#include "UserDataModel.h"
#include "confirm_Order_passengersModel.h"
#include "trainPayType_Model.h"
#include "train_OrderOne_Model.h"
#include "wayToSiteModel.h"

#include "pickers/Sys_Order_Check_ExModel.h"
#include "pickers/Train_OrderCheckModel.h"

#include "net/Reply.h"
#include "net/ReplyReading.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class QObject;

// The operations of a train booking, each with the reader that turns its
// reply into what the pages use. The train service answers inside "RET";
// the list, stops, fill-in and confirm replies are read by "RET" alone.
namespace train {

// --- operations (all without "Version")

// The list's three queries: which one a mode sends.
enum class ListMode {
    Plain = 0,          // "Query_Tarin_Data": SCITY, ECITY, DATE, Desc, DescType
    Filtered = 1,       // "Get_Tarin_Data": CODE, S_TIME, E_TIME, TYPE, Desc
    FilteredOnDate = 3, // "Query_Tarin_NOrP_Data": the filter on another DATE, with DescType
};
QString listOperationName(ListMode mode);
void listTrains(ListMode mode, const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Query_Tarin_Code": the stops of one train {"Train_No"}.
void trainStops(const QString &trainNumber, QObject *context, net::ReplyHandler done);

// "Get_Train_Order_Data": the fill-in page's journey, booker, payment types
// and seat kinds of a train of the search {"SEAT", "CODE"}.
void orderData(const QString &trainNumber, const QString &code, QObject *context, net::ReplyHandler done);

// "Add_Cache_Data": keeps the order being made on the service under the search code.
void addCache(const QJsonObject &params, QObject *context, net::ReplyHandler done);

// "Get_Cache_Data": the kept order {"CODE"}.
void cachedOrder(const QString &code, QObject *context, net::ReplyHandler done);

// "Add_Order_Data": places the kept order {"TYPE" "1" business, "2" private, "CODE"}.
void placeOrder(bool business, const QString &code, QObject *context, net::ReplyHandler done);

// "Get_Passenger_Data" on the general endpoint: the company's travellers with their cost centres.
void passengers(QObject *context, net::ReplyHandler done);

// --- readers
//
// Each reply counts once it carries a "RET" dictionary (kRetRule); the
// cache also asks for "FAG" "1". What a page shows without one, it says itself.

// A list reply: the rows (trains with seats first, sold-out ones after, each in
// the service's order), and the query code when the reply names one.
struct TrainList
{
    std::optional<QString> strCode;
    QList<TrainListModel> trains;
};
net::Result<TrainList> readTrainList(const net::Reply &reply);

// The stops.
net::Result<QList<wayToSiteModel>> readStops(const net::Reply &reply);

// The seat kinds of "EART_DATA": "|" rows of "code,name,price,left"; rows
// priced "-" (no such seat) and rows of fewer than four fields are left out.
QList<MoreTicket_Model> readSeatKinds(const QString &eartData, const QString &serviceFee);

// The payment types a trip may use: company ones for business, personal ones otherwise.
QList<trainPayType_Model> payTypesFor(const QList<trainPayType_Model> &all, bool business);

// The fill-in reply.
struct OrderData
{
    train_OrderOne_Model journey;
    UserDataModel booker;
    std::optional<QJsonObject> customerLink; // "Sys_Customer_Link" when present
    std::optional<QString> isCheck;          // "Is_Check" when present
    QList<trainPayType_Model> payTypes;      // all of "Sys_PayMent"
    QList<MoreTicket_Model> seats;
};
net::Result<OrderData> readOrderData(const net::Reply &reply);

// The booker's cost centre from "Get_Passenger_Data" ("Sys_Link_User_Data"
// entries of "USER_UID" userId; the last one counts). Failed without one.
struct CostCentre
{
    QString id;
    QString name;
};
net::Result<CostCentre> readCostCentre(const net::Reply &reply, const QString &userId);

// "Add_Cache_Data": the order is kept only on "FAG" "1" with a "RET".
inline const QString kCacheFailed = QStringLiteral("对不起,生成订单失败");
net::Result<> readAddCache(const net::Reply &reply);

// The kept order of the confirm page.
struct CachedOrder
{
    train_OrderOne_Model journey;
    Sys_Train_OrderModel order;
    Train_OrderCheckModel check;
    QList<confirm_Order_passengersModel> passengers;
    QString isCheck;
    QList<Sys_Order_Check_ExModel> checkSteps; // read only when "Is_Check" is "1"
};
net::Result<CachedOrder> readCachedOrder(const net::Reply &reply);

// "Add_Order_Data": "RET"."Fag" "1" places the order, "RET"."Content" its
// identifier (the data); else "Content" is the message. Without "RET",
// "Fag" or a message: "未知错误".
inline const QString kPlaceUnknown = QStringLiteral("未知错误");
net::Result<QString> readPlaceOrder(const net::Reply &reply);

} // namespace train
