#pragma once

#include "net/RecordMapping.h"

#include <QJsonArray>
#include <QString>

// One rate plan of a room type ("Hotel_Room_Plans"), in reply order.
struct HotelRoomModel
{
    NET_RECORD(HotelRoomModel)
    NET_FIELD(QString, Room_ID);
    NET_FIELD(QString, RatePlanId);
    NET_FIELD(QString, RatePlanName);
    NET_FIELD(QString, RatePlanFee);
    NET_FIELD(QString, RatePlanHas);
    NET_FIELD(QString, RatePlanDB);
    NET_FIELD(QString, RatePlanHC);
    // The nights as sent ({"RatePlan_Price","RatePlan_Date"}), handed on unchanged.
    NET_FIELD(QJsonArray, oHotel_Room_Plan_PriceList);
};
