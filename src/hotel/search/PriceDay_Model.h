#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One night of a hotel order ("Sys_Hotel_Order_Price_Details"), in the service's order.
struct PriceDay_Model
{
    NET_RECORD(PriceDay_Model)
    NET_FIELD(QString, HOPD_GUID);
    NET_FIELD(QString, HOPD_HO_ID);
    NET_FIELD(QString, HOPD_HR_ID);
    NET_FIELD(QString, HOPD_DATE);
    NET_FIELD(QString, HOPD_WEEK);
    NET_FIELD(QString, HOPD_PRICE);
    NET_FIELD(QString, HOPD_ROOM_NUM);
    NET_FIELD(QString, HOPD_AMOUNT);
};
