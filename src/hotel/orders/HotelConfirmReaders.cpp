/*
 * Checks the load and create replies and turns them into net::Result values, so that callers work
 * with an outcome and typed data instead of raw reply fields.
 */
#include "HotelConfirmReaders.h"

#include "pickers/Sys_Order_Check_Model.h"

namespace hotel {

net::Result<CachedOrder> readCachedOrder(const net::Reply &reply, const ConfirmVariant &variant)
{
    net::Result<CachedOrder> result;
    // The ordinary variant has loadNeedsFagOne false, so its load can pass without "FAG" 1.
    if (!net::meets(reply, {.fagOne = variant.loadNeedsFagOne, .errorEmpty = true, .payload = true}))
        return result;
    result.outcome = net::Outcome::Succeeded;
    CachedOrder &cached = result.data;
    cached.order = reply.record<Hotel_OrderModel>(QStringLiteral("Hotel_Order"));
    cached.guests = reply.list<Hotel_UserModel>(QStringLiteral("Hotel_PassengerList"));
    cached.steps = reply.list<Check_ExModel>(QStringLiteral("Sys_Order_Check_Ex"));
    // Two fields of the check record are needed, so it stays local and CachedOrder carries just
    // those.
    const auto check = reply.record<Sys_Order_Check_Model>(QStringLiteral("Sys_Order_Check"));
    cached.orgName = check.CHECK_ORG_NAME;
    cached.checkContent = check.CHECK_CONTENT;
    return result;
}

net::Result<QString> readCreatedOrder(const net::Reply &reply)
{
    if (!reply.isAnswered())
        return {net::Outcome::Failed, QStringLiteral("网络异常，请稍后重试"), {}};
    const QString data = reply.retData();
    // Tested before the text, because "DATA" holds the order's id on success and may hold the
    // reason otherwise.
    if (reply.fagIsOne())
        return {net::Outcome::Succeeded, {}, data};
    if (!data.isEmpty())
        return {net::Outcome::Failed, data, {}};
    return {net::Outcome::Failed, reply.errorOr(QStringLiteral("添加订单失败，请稍后重试！")), {}};
}

} // namespace hotel
