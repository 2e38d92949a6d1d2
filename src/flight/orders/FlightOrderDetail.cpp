/*
 * Turns an order reply into one OrderDetail. The overload for a reply checks that there is a
 * dictionary to read and hands it to the overload for a JSON value. That one reads the passengers
 * first, because each segment then picks its own from that list and adds their fees to the totals.
 */
#include "FlightOrderDetail.h"

#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonObject>

namespace flightorders {

OrderDetail readOrderDetail(const QJsonValue &retValue)
{
    OrderDetail detail;
    if (!retValue.isObject())
        return detail;
    const QJsonObject ret = retValue.toObject();
    const QJsonValue order = ret.value(QStringLiteral("Sys_Order"));
    if (order.isObject())
        detail.order = net::recordFrom<orderStatsModel>(order.toObject());

    const QJsonArray links = ret.value(QStringLiteral("Sys_Order_Link")).toArray();
    // Only the first contact is used; with no contact linkPhone stays unset, which callers can
    // tell from an empty number.
    if (!links.isEmpty())
        detail.linkPhone = net::textOf(links.first().toObject().value(QStringLiteral("OL_PHONE")));

    const QJsonValue passengers = ret.value(QStringLiteral("Sys_Passengers"));
    if (passengers.isArray())
        detail.passengers = net::recordsFrom<passengersModel>(passengers.toArray());

    // Without an order record the segments and totals stay empty, even if passengers were read.
    if (detail.order) {
        for (const QJsonValue &sail : ret.value(QStringLiteral("Sys_Sail")).toArray()) {
            pathModel segment = net::recordFrom<pathModel>(sail.toObject());
            for (const passengersModel &passenger : std::as_const(detail.passengers)) {
                // Two missing ids would compare equal, so a passenger without one is skipped
                // rather than put on a segment that also lacks one.
                if (passenger.SAIL_ID.isNull() || passenger.SAIL_ID != segment.SAIL_ID)
                    continue;
                segment.passengerModelArr.append(passenger);
                // Sums over matched passengers only: sale fees of 500 and 450 on one segment make
                // a ticket total of 950.
                detail.totals.ticket += passenger.PE_SALE_FEE.toDouble();
                detail.totals.planeAndFuel += passenger.PE_PLANE_FEE.toDouble() + passenger.PE_FUEL_FEE.toDouble();
                detail.totals.safety += passenger.PE_SAFETY_FEE.toDouble();
                detail.totals.service += passenger.PE_SERVICE_MONEY_FEE.toDouble();
            }
            detail.segments.append(segment);
        }
    }

    if (net::textOf(ret.value(QStringLiteral("Is_Check"))) == QStringLiteral("1")) {
        detail.isCheck = true;
        const QJsonObject check = ret.value(QStringLiteral("Sys_Order_Check")).toObject();
        detail.checkOrgName = net::textOf(check.value(QStringLiteral("CHECK_ORG_NAME")));
        detail.checkContent = net::textOf(check.value(QStringLiteral("CHECK_CONTENT")));
    }
    // Read whether or not Is_Check is "1", so steps may be present while isCheck is false.
    detail.checkSteps = net::recordsFrom<approInforModel>(ret.value(QStringLiteral("Sys_Order_Check_Ex")).toArray());
    return detail;
}

net::Result<OrderDetail> readOrderDetail(const net::Reply &reply)
{
    if (!net::meets(reply, {.fagOne = false, .errorEmpty = false, .retObject = true}))
        return {};
    return {net::Outcome::Succeeded, QString(), readOrderDetail(reply.ret())};
}

} // namespace flightorders
