#pragma once

#include "net/RecordMapping.h"

#include <QString>

// An international city as the city tables keep it: these ten keys only.
struct IntTicketCityModel
{
    using Self = IntTicketCityModel;

    QString CY_AIRPORTCODE;
    QString CY_CODE;
    QString CY_COUNTRY;
    QString CY_INTERNAME;
    QString CY_ENNAME;
    QString CY_PINYIN;
    QString CY_PINYINALL;
    QString CY_AIRPORT;
    QString CY_NAME;
    QString CY_ID;

    static const net::Fields<IntTicketCityModel> &fields();
};
