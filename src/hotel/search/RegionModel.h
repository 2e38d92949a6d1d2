#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One district of a city, as the filter page lists it ("Get_Sys_Hotel_Districts").
struct RegionModel
{
    NET_RECORD(RegionModel)
    NET_FIELD(QString, HT_NO);
    NET_FIELD(QString, HT_NAME);
};
