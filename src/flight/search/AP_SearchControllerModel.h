#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One offer row of the flight search: a flight of "Air_Data"/"Obj_H_Data" or
// a cabin of "Seat_Data". A key spelt like a field wins over the service's
// Chinese key for it, whatever their order.
struct AP_SearchControllerModel
{
    NET_RECORD(AP_SearchControllerModel)
    NET_FIELD(QString, f8);
    NET_FIELD(QString, space);
    NET_FIELD_ALSO(space, "舱位");
    NET_FIELD(QString, f3);
    NET_FIELD(QString, f5);
    NET_FIELD(QString, p1);
    NET_FIELD(QString, f10);
    NET_FIELD(QString, p2);
    NET_FIELD(QString, p22);
    NET_FIELD(QString, f11);
    NET_FIELD(QString, f9);
    NET_FIELD(QString, p11);
    NET_FIELD(QString, h1);
    NET_FIELD(QString, f6);
    NET_FIELD(QString, price);
    NET_FIELD_ALSO(price, "价格");
    NET_FIELD(QString, a1);
    NET_FIELD(QString, a2);
    NET_FIELD(QString, KEY);
    NET_FIELD(QString, h7);
    NET_FIELD(QString, f7);
    NET_FIELD(QString, discountPrice);
    NET_FIELD_ALSO(discountPrice, "折扣信息");
    NET_FIELD(QString, startDate);
    NET_FIELD_ALSO(startDate, "起飞日期");
    NET_FIELD(QString, endDate);
    NET_FIELD_ALSO(endDate, "到达日期");
    NET_FIELD(QString, a3);
    NET_FIELD(QString, CA);
    NET_FIELD(QString, p3);
    NET_FIELD(QString, p33);
    NET_FIELD(QString, h6);
    NET_FIELD(int, no);
    NET_FIELD_ALSO(no, "NO");
    NET_FIELD(QString, h9);
    NET_FIELD(QString, f12);
    NET_FIELD(QString, d_ENCOURAGE_FEE);
    NET_FIELD(QString, save);
    NET_FIELD_ALSO(save, "节省");

    static AP_SearchControllerModel initWithDict(const QJsonObject &dict) { return fields().record(dict); }
};
