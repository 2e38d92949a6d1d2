#pragma once

#include "DaysListModel.h"
#include "HotelRoomModel.h"
#include "MainRoomModel.h"
#include "RoomModel.h"
#include "RoomTypeModel.h"
#include "SysRoomsModel.h"

#include "net/Reply.h"

#include <QList>
#include <QString>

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

// --- readers

// A room type with its plans (those of its Room_ID, in plan order).
struct RoomTypeGroup
{
    RoomTypeModel type;
    QList<HotelRoomModel> plans;
};

// An ordinary hotel's detail; usable only with "FAG" 1, "RET" with content,
// "Error" present and empty, and both lists non-empty.
struct HotelDetail
{
    bool usable = false;
    MainRoomModel hotel;
    QList<HotelRoomModel> plans;
    QList<RoomTypeModel> types;
    QList<RoomTypeGroup> groups;
};
HotelDetail readHotelDetail(const net::Reply &reply);

// An agreement room with the nights of its HR_NO (in night order).
struct AgreementRoomGroup
{
    SysRoomsModel room;
    QList<DaysListModel> nights;
};

// An agreement hotel's detail; usable as above with its two lists.
struct AgreementDetail
{
    bool usable = false;
    RoomModel hotel;
    QList<SysRoomsModel> rooms;
    QList<DaysListModel> nights;
    QList<AgreementRoomGroup> groups;
};
AgreementDetail readAgreementDetail(const net::Reply &reply);

// The nights handed on for a booked room: those of its HR_GUID.
QList<DaysListModel> nightsOfRoom(const QList<DaysListModel> &nights, const QString &roomGuid);

// A booking of either page: accepted with a usable reply whose "RET"."DATA"
// reads 1; else the message to show (the service's "Error", "网络异常" when
// the network is down, else "数据异常，请重新预定").
struct HotelBookingResult
{
    bool accepted = false;
    QString message;
};
HotelBookingResult readHotelBooking(const net::Reply &reply);

} // namespace hotel
