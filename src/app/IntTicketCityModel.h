#pragma once

#include "net/RecordMapping.h"

#include <QString>

// An international city as the city tables keep it: these ten keys only.
struct IntTicketCityModel
{
    NET_RECORD(IntTicketCityModel)

    NET_FIELD(QString, CY_AIRPORTCODE);
    NET_FIELD(QString, CY_CODE);
    NET_FIELD(QString, CY_COUNTRY);
    NET_FIELD(QString, CY_INTERNAME);
    NET_FIELD(QString, CY_ENNAME);
    NET_FIELD(QString, CY_PINYIN);
    NET_FIELD(QString, CY_PINYINALL);
    NET_FIELD(QString, CY_AIRPORT);
    NET_FIELD(QString, CY_NAME);
    NET_FIELD(QString, CY_ID);
};
