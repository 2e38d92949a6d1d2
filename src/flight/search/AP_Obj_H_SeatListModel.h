/*
 * Maps the JSON object of a booked flight leg onto string fields. NET_FIELD declares a member read
 * from the key of its own name, NET_FIELD_ALSO gives that member a second key, and initWithDict
 * runs the resulting table over a reply object.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One registered leg of a flight booking as the booking replies return it.
// "价格" fills both `price` (unless a "price" key is sent) and `价格`.
struct AP_Obj_H_SeatListModel
{
    NET_RECORD(AP_Obj_H_SeatListModel)
    NET_FIELD(QString, space);
    NET_FIELD_ALSO(space, "舱位");
    NET_FIELD(QString, f3);
    NET_FIELD(QString, f5);
    NET_FIELD(QString, p1);
    NET_FIELD(QString, p11);
    NET_FIELD(QString, f10);
    NET_FIELD(QString, f11);
    NET_FIELD(QString, f13);
    NET_FIELD(QString, f14);
    NET_FIELD(QString, Service_Money_Fee);
    NET_FIELD(QString, h1);
    NET_FIELD(QString, f6);
    NET_FIELD(QString, price);
    NET_FIELD_ALSO(price, "价格");
    NET_FIELD(QString, 价格);
    NET_FIELD(QString, a1);
    NET_FIELD(QString, a2);
    NET_FIELD(QString, KEY);
    NET_FIELD(QString, h7);
    NET_FIELD(QString, f7);
    NET_FIELD(QString, startDate);
    NET_FIELD_ALSO(startDate, "起飞日期");
    NET_FIELD(QString, endDate);
    NET_FIELD_ALSO(endDate, "到达日期");
    NET_FIELD(QString, CA);
    NET_FIELD(QString, p3);
    NET_FIELD(QString, p33);
    NET_FIELD(QString, h6);
    // Kept as text here, while AP_SearchControllerModel holds its field of this name as an int, so
    // the two can't be assigned to each other directly.
    NET_FIELD(QString, no);
    NET_FIELD_ALSO(no, "NO");
    NET_FIELD(QString, h9);

    static AP_Obj_H_SeatListModel initWithDict(const QJsonObject &dict) { return fields().record(dict); }
    // Gives the same result as initWithDict, so a change there reaches callers of both.
    static AP_Obj_H_SeatListModel productWithDict(const QJsonObject &dict) { return initWithDict(dict); }
};
