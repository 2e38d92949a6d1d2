#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The short form of a hotel order ("Hotel_Order") the order-submitted page
// shows; the night count is the service's (HO_RZTS).
struct OrdModel
{
    NET_RECORD(OrdModel)
    NET_FIELD(QString, HO_GUID);
    NET_FIELD(QString, HO_ID);
    NET_FIELD(QString, HO_HG_ID);
    NET_FIELD(QString, HO_ROOM_ID);
    NET_FIELD(QString, HO_PRODUCT_ID);
    NET_FIELD(QString, HO_HOTEL_NAME);
    NET_FIELD(QString, HO_HOTEL_ADDRESS);
    NET_FIELD(QString, HO_IN_DATE);
    NET_FIELD(QString, HO_OUT_DATE);
    NET_FIELD(QString, HO_G_OR_S);
    NET_FIELD(QString, HO_ROOM_COUNT);
    NET_FIELD(QString, HO_ONE_FEE);
    NET_FIELD(QString, HO_TOTAL_FEE);
    NET_FIELD(QString, HO_PAY_TYPE);
    NET_FIELD(QString, HO_RZTS);
    NET_FIELD(QString, HO_STATES);
};
