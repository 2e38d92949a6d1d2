/*
 * Turns raw service replies into typed results for the hotel order pages. Each reader first tests
 * the reply against its own conditions and returns Failed with a fixed message when they are not
 * met; only then does it pick records, lists or texts out of "RET". The readers share no state, so
 * the rule of one can change without touching the others.
 */
#include "HotelOrderReaders.h"

#include "ui/TextNumbers.h"

#include <QJsonObject>

namespace hotel {

namespace {

const QString NetworkFailure = QStringLiteral("网络异常，请稍后重试");

// False for a missing key, a JSON null or any other non-object value.
bool holdsDictionary(const net::Reply &reply, const QString &key)
{
    return reply.ret().toObject().value(key).isObject();
}

} // namespace

net::Result<HotelOrderInfo> readOrderInfo(const net::Reply &reply)
{
    if (!net::meets(reply, {.fagOne = false}))
        return {net::Outcome::Failed, NetworkFailure, {}};
    HotelOrderInfo info;
    // Assigning the record unconditionally would always fill the optional, and a missing order
    // could no longer be told from one with empty fields.
    if (holdsDictionary(reply, QStringLiteral("Hotel_Order")))
        info.order = reply.record<Hotel_OrderModel>(QStringLiteral("Hotel_Order"));
    info.isCheck = reply.retText(QStringLiteral("Is_Check"));
    info.nights = reply.list<PriceDay_Model>(QStringLiteral("Sys_Hotel_Order_Price_Details"));
    if (holdsDictionary(reply, QStringLiteral("Sys_Order_Check")))
        info.check = reply.record<Sys_Order_Check_Model>(QStringLiteral("Sys_Order_Check"));
    info.steps = reply.list<Sys_OrderCheckExModel>(QStringLiteral("Sys_Order_Check_Ex"));
    info.guests = reply.list<People_Model>(QStringLiteral("Sys_Hotel_Passengers"));
    return {net::Outcome::Succeeded, {}, info};
}

net::Result<OrdModel> readSubmittedOrder(const net::Reply &reply)
{
    if (!net::meets(reply, {.payload = true}))
        return {net::Outcome::Failed, NetworkFailure, {}};
    return {net::Outcome::Succeeded, {}, reply.record<OrdModel>(QStringLiteral("Hotel_Order"))};
}

net::Result<CancelAnswer> readCancel(const net::Reply &reply)
{
    if (!net::meets(reply, {.fagOne = false}))
        return {net::Outcome::Failed, NetworkFailure, {}};
    // Succeeded here means only that the service answered; the caller has to look at cancelled to
    // learn whether the order is gone.
    return {net::Outcome::Succeeded, reply.retData(), {reply.fagIsOne()}};
}

net::Result<> readSubmittedCancel(const net::Reply &reply)
{
    if (!net::meets(reply, {.payload = true}))
        return {net::Outcome::Failed, QStringLiteral("取消失败,请稍后重试！"), {}};
    return {net::Outcome::Succeeded, reply.retData(), {}};
}

net::Result<> readCheckOps(const net::Reply &reply)
{
    if (!net::meets(reply, {.fagOne = false, .payload = true}) || ui::integerValue(reply.retData()) == 0)
        return {net::Outcome::Failed, QStringLiteral("审批失败,请重试"), {}};
    return {net::Outcome::Succeeded, QStringLiteral("审批成功"), {}};
}

} // namespace hotel
