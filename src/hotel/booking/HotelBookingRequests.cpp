#include "HotelBookingRequests.h"

#include "hotel/search/HotelRequests.h"
#include "ui/TextNumbers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hotel {

namespace {

net::Operation operation(const QString &funName, const QJsonObject &params)
{
    net::Operation op;
    op.endpoint = Endpoint::Hotel;
    op.funName = funName;
    op.params = params;
    return op;
}

// The detail pages also want "Error" sent, not merely absent.
bool isDetailUsable(const net::Reply &reply, const QString &firstList, const QString &secondList)
{
    if (!isUsable(reply) || !reply.dictionary().contains(QStringLiteral("Error")))
        return false;
    const QJsonObject ret = reply.ret().toObject();
    return !ret.value(firstList).toArray().isEmpty() && !ret.value(secondList).toArray().isEmpty();
}

} // namespace

void hotelAndRooms(const QString &code, QObject *context, net::ReplyHandler done)
{
    net::Operation op = operation(QStringLiteral("Get_Hotel_And_Room_Data"), {{"CODE", code}});
    op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

void addHotelAndRoom(const QString &code, const QString &roomId, const QString &ratePlanId, QObject *context,
                     net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Add_Hotel_And_Room_Data"),
                        {{"CODE", code}, {"ROOMID", roomId}, {"RATEPLANID", ratePlanId}}),
              context, std::move(done));
}

void hotelAndRoomsSign(const QString &code, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Hotel_And_Room_Data_Sign"), {{"CODE", code}}), context, std::move(done));
}

void addHotelAndRoomSign(const QString &code, const QString &roomGuid, const QString &roomNo, QObject *context,
                         net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Add_Hotel_And_Room_Data_Sign"),
                        {{"CODE", code}, {"ROOMID", roomGuid}, {"RATEPLANID", roomNo}}),
              context, std::move(done));
}

void initHotelPage(HotelKind kind, const QString &code, QObject *context, net::ReplyHandler done)
{
    const QString name =
        kind == HotelKind::Ordinary ? QStringLiteral("Init_Hotel_Page") : QStringLiteral("Init_Hotel_Page_Sign");
    net::send(operation(name, {{"CODE", code}}), context, std::move(done));
}

void rightDB(HotelKind kind, const QString &code, const QString &roomCount, const QString &arrival, QObject *context,
             net::ReplyHandler done)
{
    net::Operation op =
        operation(QStringLiteral("Right_DB"), {{"CODE", code}, {"ROOM_COUNT", roomCount}, {"E_TIME", arrival}});
    if (kind == HotelKind::Ordinary)
        op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

void addCacheData(HotelKind kind, const QJsonObject &order, QObject *context, net::ReplyHandler done)
{
    net::Operation op = operation(
        kind == HotelKind::Ordinary ? QStringLiteral("Add_Cache_Data") : QStringLiteral("Add_Cache_Data_Sign"), order);
    op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

HotelDetail readHotelDetail(const net::Reply &reply)
{
    HotelDetail detail;
    if (!isDetailUsable(reply, QStringLiteral("Hotel_Room_Plans"), QStringLiteral("Hotel_Rooms")))
        return detail;
    detail.usable = true;
    detail.hotel = reply.record<MainRoomModel>();
    detail.plans = reply.list<HotelRoomModel>(QStringLiteral("Hotel_Room_Plans"));
    detail.types = reply.list<RoomTypeModel>(QStringLiteral("Hotel_Rooms"));
    for (const RoomTypeModel &type : std::as_const(detail.types)) {
        RoomTypeGroup group{type, {}};
        for (const HotelRoomModel &plan : std::as_const(detail.plans))
            if (plan.Room_ID == type.Room_ID)
                group.plans.append(plan);
        detail.groups.append(group);
    }
    return detail;
}

AgreementDetail readAgreementDetail(const net::Reply &reply)
{
    AgreementDetail detail;
    if (!isDetailUsable(reply, QStringLiteral("Sys_Hotel_Rooms_Sign"), QStringLiteral("Sys_Hotel_Rooms_Sign_DaysList")))
        return detail;
    detail.usable = true;
    detail.hotel = reply.record<RoomModel>();
    detail.rooms = reply.list<SysRoomsModel>(QStringLiteral("Sys_Hotel_Rooms_Sign"));
    detail.nights = reply.list<DaysListModel>(QStringLiteral("Sys_Hotel_Rooms_Sign_DaysList"));
    for (const SysRoomsModel &room : std::as_const(detail.rooms)) {
        AgreementRoomGroup group{room, {}};
        for (const DaysListModel &night : std::as_const(detail.nights))
            if (night.HR_NO == room.HR_NO)
                group.nights.append(night);
        detail.groups.append(group);
    }
    return detail;
}

QList<DaysListModel> nightsOfRoom(const QList<DaysListModel> &nights, const QString &roomGuid)
{
    QList<DaysListModel> chosen;
    for (const DaysListModel &night : nights)
        if (night.HR_GUID == roomGuid)
            chosen.append(night);
    return chosen;
}

HotelBookingResult readHotelBooking(const net::Reply &reply)
{
    HotelBookingResult result;
    if (isUsable(reply) && reply.dictionary().contains(QStringLiteral("Error"))
        && ui::integerValue(reply.retData()) == 1) {
        result.accepted = true;
        return result;
    }
    result.message = reply.failureMessage(QStringLiteral("数据异常，请重新预定"));
    if (result.message.isEmpty()) // answered "FAG" 1 without "DATA" 1
        result.message = QStringLiteral("数据异常，请重新预定");
    return result;
}

FillInData readFillIn(HotelKind kind, const net::Reply &reply)
{
    FillInData data;
    const bool usable = kind == HotelKind::Ordinary
        ? isUsable(reply)
        : reply.isAnswered() && reply.hasPayload() && reply.error().isEmpty();
    if (!usable)
        return data;
    data.usable = true;
    data.model = reply.record<HotelFillInModel>();
    if (kind == HotelKind::Agreement && !data.model.Sys_Hotel_Rooms_Sign.HR_ID.isEmpty())
        data.room = data.model.Sys_Hotel_Rooms_Sign;
    return data;
}

std::optional<DBVerificationModel> readGuaranteeCheck(HotelKind kind, const net::Reply &reply)
{
    const bool usable = kind == HotelKind::Ordinary
        ? isUsable(reply)
        : reply.isAnswered() && reply.hasPayload() && reply.error().isEmpty();
    if (!usable)
        return std::nullopt;
    return reply.record<DBVerificationModel>();
}

net::Result<> readCacheAdded(HotelKind kind, const net::Reply &reply)
{
    const bool ordinary = kind == HotelKind::Ordinary;
    const QString refused =
        ordinary ? QStringLiteral("添加订单失败，请稍后重试！") : QStringLiteral("添加缓存失败，请稍后重试");
    if (isUsable(reply)) {
        if (!reply.retData().isEmpty())
            return {net::Outcome::Succeeded, {}, {}};
        return {net::Outcome::Failed, refused, {}};
    }
    if (!ordinary && reply.isNetworkDown())
        return {net::Outcome::Failed, QStringLiteral("网络异常"), {}};
    // The agreement service may put its reason in "RET"."DATA".
    QString message = !ordinary && reply.isAnswered() ? reply.retData() : QString();
    if (message.isEmpty() && reply.isAnswered())
        message = reply.error();
    return {net::Outcome::Failed, message.isEmpty() ? refused : message, {}};
}

} // namespace hotel
