#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One trading area of a city, as the filter page lists it ("Get_Sys_Hotel_Landmark").
struct TradingAreaModel
{
    NET_RECORD(TradingAreaModel)
    NET_FIELD(QString, HL_NO);
    NET_FIELD(QString, HL_NAME);
};
