#pragma once

#include "net/ReplyReading.h"

#include "orderStatsModel.h"
#include "passengersModel.h"
#include "pathModel.h"

#include "pickers/approInforModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace net {
class Reply;
}

namespace flightorders {

// Amounts summed over every passenger of every segment, exactly as sent.
struct OrderTotals
{
    double ticket = 0;
    double planeAndFuel = 0;
    double safety = 0;
    double service = 0;
};

// What one "Get_Order_Detail" reply holds, read the one way every page reads
// it: passengers first, then each segment collects the passengers whose whole
// SAIL_ID is its own. "FAG" is not judged.
struct OrderDetail
{
    std::optional<orderStatsModel> order; // "Sys_Order"
    std::optional<QString> linkPhone;     // first "Sys_Order_Link"."OL_PHONE"
    QList<passengersModel> passengers;    // every passenger record, reply order
    QList<pathModel> segments;            // only when "Sys_Order" is present
    bool isCheck = false;                 // "Is_Check" is "1"
    QString checkOrgName;
    QString checkContent;
    QList<approInforModel> checkSteps; // "Sys_Order_Check_Ex"
    OrderTotals totals;                // passengers on a segment only

    bool isEmpty() const { return !order && passengers.isEmpty(); }
};

OrderDetail readOrderDetail(const QJsonValue &ret);
// Whatever "RET" holds, "FAG" unjudged: the order pages draw what came. Failed,
// with an empty detail, when there is nothing to read: no answer, or a "RET"
// that is no dictionary.
net::Result<OrderDetail> readOrderDetail(const net::Reply &reply);

} // namespace flightorders
