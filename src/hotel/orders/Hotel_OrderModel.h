#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A hotel order in full ("Hotel_Order"), as the confirm pages and the order
// detail show it. The card data the service echoes has no field here.
struct Hotel_OrderModel
{
    NET_RECORD(Hotel_OrderModel)
    NET_FIELD(QString, HO_HOTEL_NAME);
    NET_FIELD(QString, HO_IN_DATE);
    NET_FIELD(QString, HO_OUT_DATE);
    NET_FIELD(QString, HO_ROOM_NAME);
    NET_FIELD(QString, HO_CHUANG_NAME);
    NET_FIELD(QString, HO_ROOM_COUNT);
    NET_FIELD(QString, HO_CONTENT);
    NET_FIELD(QString, HO_OUT_DATETIME);
    NET_FIELD(QString, HO_CARD_NAME);
    NET_FIELD(QString, HO_IS_DB_CONTENT);
    NET_FIELD(QString, HO_DB_CONTENT);
    NET_FIELD(QString, HO_TOTAL_FEE);
    NET_FIELD(QString, HO_ZC);
    NET_FIELD(QString, HO_ONE_FEE);
    NET_FIELD(QString, HO_ONE_SUMFEE);
    NET_FIELD(QString, HO_HG_GUID);
    NET_FIELD(QString, HO_GUID);
    NET_FIELD(QString, HO_CHECK_STATES);
    NET_FIELD(QString, HO_STATES);
    NET_FIELD(QString, HO_HOTEL_ADDRESS);
    NET_FIELD(QString, HO_LINK_PHONE);
    NET_FIELD(QString, HO_TRAVELNO);
    NET_FIELD(QString, HO_G_OR_S);
};
