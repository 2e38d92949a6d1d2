#pragma once

#include "DBVerificationModel.h"
#include "DaysListModel.h"
#include "HotelFillInModel.h"
#include "HotelRoomModel.h"
#include "MainRoomModel.h"
#include "RoomModel.h"
#include "RoomTypeModel.h"
#include "SysRoomsModel.h"

#include "net/Reply.h"
#include "net/ReplyReading.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class QObject;

// The operations of the two hotel detail pages, all on the hotel endpoint
// under the search code (preference ChiHotelCOOD), each with its reader.
namespace hotel {

// --- operations

// "Get_Hotel_And_Room_Data", "Version" "2.0.0": an ordinary hotel {"CODE"}.
void hotelAndRooms(const QString &code, QObject *context, net::ReplyHandler done);
// "Add_Hotel_And_Room_Data": books a rate plan {"CODE","ROOMID","RATEPLANID"}.
void addHotelAndRoom(const QString &code, const QString &roomId, const QString &ratePlanId, QObject *context,
                     net::ReplyHandler done);
// "Get_Hotel_And_Room_Data_Sign": an agreement hotel {"CODE"}.
void hotelAndRoomsSign(const QString &code, QObject *context, net::ReplyHandler done);
// "Add_Hotel_And_Room_Data_Sign": books an agreement room {"CODE","ROOMID": HR_GUID,"RATEPLANID": HR_NO}.
void addHotelAndRoomSign(const QString &code, const QString &roomGuid, const QString &roomNo, QObject *context,
                         net::ReplyHandler done);

// The two kinds of fill-in page: an ordinary hotel's and an agreement hotel's.
enum class HotelKind { Ordinary, Agreement };

// "Init_Hotel_Page" ("Init_Hotel_Page_Sign" for an agreement hotel) {"CODE"}, no "Version".
void initHotelPage(HotelKind kind, const QString &code, QObject *context, net::ReplyHandler done);
// "Right_DB" {"CODE", "ROOM_COUNT", "E_TIME": the arrival option or ""};
// "Version" "2.0.0" from the ordinary page only.
void rightDB(HotelKind kind, const QString &code, const QString &roomCount, const QString &arrival, QObject *context,
             net::ReplyHandler done);
// "Add_Cache_Data" ("Add_Cache_Data_Sign"), "Version" "2.0.0": the order under the search code.
void addCacheData(HotelKind kind, const QJsonObject &order, QObject *context, net::ReplyHandler done);

// --- readers

// A room type with its plans (those of its Room_ID, in plan order).
struct RoomTypeGroup
{
    RoomTypeModel type;
    QList<HotelRoomModel> plans;
};

// An ordinary hotel's detail; it succeeds only with "FAG" 1, "RET" with
// content, "Error" present and empty, and both lists non-empty (a failure says nothing).
struct HotelDetail
{
    MainRoomModel hotel;
    QList<HotelRoomModel> plans;
    QList<RoomTypeModel> types;
    QList<RoomTypeGroup> groups;
};
net::Result<HotelDetail> readHotelDetail(const net::Reply &reply);

// An agreement room with the nights of its HR_NO (in night order).
struct AgreementRoomGroup
{
    SysRoomsModel room;
    QList<DaysListModel> nights;
};

// An agreement hotel's detail; it succeeds as above with its two lists.
struct AgreementDetail
{
    RoomModel hotel;
    QList<SysRoomsModel> rooms;
    QList<DaysListModel> nights;
    QList<AgreementRoomGroup> groups;
};
net::Result<AgreementDetail> readAgreementDetail(const net::Reply &reply);

// The nights handed on for a booked room: those of its HR_GUID.
QList<DaysListModel> nightsOfRoom(const QList<DaysListModel> &nights, const QString &roomGuid);

// A booking of either page: it succeeds with "FAG" 1, "RET" with content,
// "Error" present and empty, and "RET"."DATA" reading 1; else the message to
// show (the service's "Error", "网络异常" when the network is down, else
// "数据异常，请重新预定").
net::Result<> readHotelBooking(const net::Reply &reply);

// The fill-in data: the ordinary page takes a reply with "FAG" 1, a filled
// "RET" and an empty "Error"; the agreement page any answered "FAG" with a
// filled "RET" and an empty "Error". A failure says nothing: the page shows its no-data state.
struct FillInData
{
    HotelFillInModel model;
    std::optional<Rooms_SignModel> room; // the agreement page's booked room, when sent
};
net::Result<FillInData> readFillIn(HotelKind kind, const net::Reply &reply);

// A guarantee check's answer: "RET" filled and "Error" empty, and on the
// ordinary page "FAG" 1; a failure changes nothing and says nothing.
net::Result<DBVerificationModel> readGuaranteeCheck(HotelKind kind, const net::Reply &reply);

// The order cache: succeeded with "FAG" 1, an empty "Error" and a filled
// "RET"."DATA"; the message otherwise is never empty ("网络异常" when the
// network is down on the agreement page).
net::Result<> readCacheAdded(HotelKind kind, const net::Reply &reply);

} // namespace hotel
