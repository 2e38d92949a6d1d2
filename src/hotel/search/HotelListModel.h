/*
 * Carries one hotel record of a list reply as plain strings; readHotelPage extracts these records
 * and HotelListRows::textsOf parses the numeric fields when it builds a row.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One hotel of the result list ("RET"."Sys_Hotel_Order" of the list operations).
struct HotelListModel
{
    NET_RECORD(HotelListModel)
    NET_FIELD(QString, HO_TYPE);
    NET_FIELD(QString, HO_HG_GUID);
    NET_FIELD(QString, HO_HG_ID);
    NET_FIELD(QString, HO_HOTEL_NAME);
    NET_FIELD(QString, HO_HOTEL_ADDRESS);
    NET_FIELD(QString, HO_GREAD);
    NET_FIELD(QString, HO_XGREAD);
    NET_FIELD(QString, HO_POSITION);
    NET_FIELD(QString, HO_HP);
    // Service codes joined by ",", which facilitiesOf splits into icons.
    NET_FIELD(QString, HO_SS1);
    NET_FIELD(QString, HO_MAX_FEE);
    NET_FIELD(QString, HO_MIN_FEE);
    NET_FIELD(QString, HO_GOOD);
    NET_FIELD(QString, HO_IMG_URL);
    NET_FIELD(QString, HO_BX);
    NET_FIELD(QString, HO_BY);
};
