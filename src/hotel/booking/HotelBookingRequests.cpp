/*
 * Sends the hotel booking operations and turns their replies into results the pages can use. A
 * sender builds a net::Operation with one shared helper, adds a version where the operation needs
 * one, and hands it to net::send with the caller's context and handler. The page later passes the
 * reply to the matching reader, which first checks it against a rule and then fills models, groups
 * or a message. Nothing is kept between calls, so a reply can be read without regard to which
 * request came before it.
 */
#include "HotelBookingRequests.h"

#include "hotel/search/HotelRequests.h"
#include "ui/TextNumbers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hotel {

namespace {

// Leaves the version as net::Operation has it by default; a caller that needs "2.0.0" sets it on
// the returned value before sending.
net::Operation operation(const QString &funName, const QJsonObject &params)
{
    net::Operation op;
    op.endpoint = Endpoint::Hotel;
    op.funName = funName;
    op.params = params;
    return op;
}

// "FAG" 1, "RET" with content and an empty "Error".
constexpr net::Rule Filled{.fagOne = true, .errorEmpty = true, .payload = true};
// The agreement page reads any "FAG".
constexpr net::Rule FilledAnyFag{.fagOne = false, .errorEmpty = true, .payload = true};

// Shared by readFillIn and readGuaranteeCheck, so both replies of one fill-in page are judged
// alike. readCacheAdded does not use it and asks "FAG" 1 of both kinds.
net::Rule fillInRule(HotelKind kind)
{
    return kind == HotelKind::Ordinary ? Filled : FilledAnyFag;
}

// The detail pages and their bookings also want "Error" sent, not merely absent.
bool meetsWithError(const net::Reply &reply)
{
    return net::meets(reply, Filled) && reply.dictionary().contains(QStringLiteral("Error"));
}

// A missing key, or a value that is not an array, reads as an empty array here, so a list that was
// not sent fails the check just like one sent empty.
bool isDetailUsable(const net::Reply &reply, const QString &firstList, const QString &secondList)
{
    if (!meetsWithError(reply))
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
    // Both kinds send the same operation name, so the version is the one thing in the request that
    // tells them apart.
    net::Operation op =
        operation(QStringLiteral("Right_DB"), {{"CODE", code}, {"ROOM_COUNT", roomCount}, {"E_TIME", arrival}});
    if (kind == HotelKind::Ordinary)
        op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

void addCacheData(HotelKind kind, const QJsonObject &order, QObject *context, net::ReplyHandler done)
{
    // The order goes out as the whole parameter object; nothing is added here, so the caller must
    // already have put the search code in it.
    net::Operation op = operation(
        kind == HotelKind::Ordinary ? QStringLiteral("Add_Cache_Data") : QStringLiteral("Add_Cache_Data_Sign"), order);
    op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

net::Result<HotelDetail> readHotelDetail(const net::Reply &reply)
{
    // The empty result carries no message, which leaves the page to show its own no-data state.
    if (!isDetailUsable(reply, QStringLiteral("Hotel_Room_Plans"), QStringLiteral("Hotel_Rooms")))
        return {};
    HotelDetail detail;
    detail.hotel = reply.record<MainRoomModel>();
    detail.plans = reply.list<HotelRoomModel>(QStringLiteral("Hotel_Room_Plans"));
    detail.types = reply.list<RoomTypeModel>(QStringLiteral("Hotel_Rooms"));
    // Groups follow the order of the types, so group i belongs to detail.types[i]. With types A, B
    // and plans A1, B1, A2 the groups are A {A1, A2} and B {B1}. A type without plans still gets a
    // group, with an empty list, and a plan whose Room_ID matches no type stays in detail.plans
    // but appears in no group.
    for (const RoomTypeModel &type : std::as_const(detail.types)) {
        RoomTypeGroup group{type, {}};
        for (const HotelRoomModel &plan : std::as_const(detail.plans))
            if (plan.Room_ID == type.Room_ID)
                group.plans.append(plan);
        detail.groups.append(group);
    }
    return {net::Outcome::Succeeded, {}, detail};
}

net::Result<AgreementDetail> readAgreementDetail(const net::Reply &reply)
{
    if (!isDetailUsable(reply, QStringLiteral("Sys_Hotel_Rooms_Sign"), QStringLiteral("Sys_Hotel_Rooms_Sign_DaysList")))
        return {};
    AgreementDetail detail;
    detail.hotel = reply.record<RoomModel>();
    detail.rooms = reply.list<SysRoomsModel>(QStringLiteral("Sys_Hotel_Rooms_Sign"));
    detail.nights = reply.list<DaysListModel>(QStringLiteral("Sys_Hotel_Rooms_Sign_DaysList"));
    // Joins on HR_NO, while nightsOfRoom picks by HR_GUID; the two keys are not interchangeable.
    // As with the ordinary hotel, a room without matching nights keeps its group with an empty
    // list.
    for (const SysRoomsModel &room : std::as_const(detail.rooms)) {
        AgreementRoomGroup group{room, {}};
        for (const DaysListModel &night : std::as_const(detail.nights))
            if (night.HR_NO == room.HR_NO)
                group.nights.append(night);
        detail.groups.append(group);
    }
    return {net::Outcome::Succeeded, {}, detail};
}

// Keeps the order of the given list and returns an empty one when no night carries the room's
// HR_GUID.
QList<DaysListModel> nightsOfRoom(const QList<DaysListModel> &nights, const QString &roomGuid)
{
    QList<DaysListModel> chosen;
    for (const DaysListModel &night : nights)
        if (night.HR_GUID == roomGuid)
            chosen.append(night);
    return chosen;
}

net::Result<> readHotelBooking(const net::Reply &reply)
{
    // A reply that passes the rule is not yet a booking: "DATA" must also read 1. Anything else
    // falls through to the messages below.
    if (meetsWithError(reply) && ui::integerValue(reply.retData()) == 1)
        return {net::Outcome::Succeeded, {}, {}};
    const QString refused = QStringLiteral("数据异常，请重新预定");
    const QString message = reply.failureMessage(refused);
    // Answered "FAG" 1 without "DATA" 1 reads as no failure: still refused.
    return {net::Outcome::Failed, message.isEmpty() ? refused : message, {}};
}

net::Result<FillInData> readFillIn(HotelKind kind, const net::Reply &reply)
{
    if (!net::meets(reply, fillInRule(kind)))
        return {};
    FillInData data;
    data.model = reply.record<HotelFillInModel>();
    // The room stays unset for an ordinary hotel and for an agreement reply whose HR_ID is empty.
    // The caller must therefore test the optional before reading it, rather than take a blank
    // model for a booked room.
    if (kind == HotelKind::Agreement && !data.model.Sys_Hotel_Rooms_Sign.HR_ID.isEmpty())
        data.room = data.model.Sys_Hotel_Rooms_Sign;
    return {net::Outcome::Succeeded, {}, data};
}

net::Result<DBVerificationModel> readGuaranteeCheck(HotelKind kind, const net::Reply &reply)
{
    if (!net::meets(reply, fillInRule(kind)))
        return {};
    return {net::Outcome::Succeeded, {}, reply.record<DBVerificationModel>()};
}

// Looks for the message in a fixed order, the first that is not empty winning. For an answered
// refusal with "DATA" holding one reason and "Error" another, the agreement page shows the one in
// "DATA" and the ordinary page the one in "Error"; with both empty, each falls back on its own
// fixed sentence.
net::Result<> readCacheAdded(HotelKind kind, const net::Reply &reply)
{
    const bool ordinary = kind == HotelKind::Ordinary;
    const QString refused =
        ordinary ? QStringLiteral("添加订单失败，请稍后重试！") : QStringLiteral("添加缓存失败，请稍后重试");
    // A reply that meets the rule but has an empty "DATA" is refused with the fixed sentence at
    // once, since its "Error" is known to be empty.
    if (net::meets(reply, Filled)) {
        if (!reply.retData().isEmpty())
            return {net::Outcome::Succeeded, {}, {}};
        return {net::Outcome::Failed, refused, {}};
    }
    // Only the agreement page names the network as the cause; the ordinary page goes on to the
    // steps below.
    if (!ordinary && reply.isNetworkDown())
        return {net::Outcome::Failed, QStringLiteral("网络异常"), {}};
    // The agreement service may put its reason in "RET"."DATA".
    QString message = !ordinary && reply.isAnswered() ? reply.retData() : QString();
    // "Error" is read only while no message has been found, so it cannot replace a reason taken
    // from "DATA".
    if (message.isEmpty() && reply.isAnswered())
        message = reply.error();
    return {net::Outcome::Failed, message.isEmpty() ? refused : message, {}};
}

} // namespace hotel
