#pragma once

#include "net/RecordMapping.h"

// A city of the city tables ("CityData.sql", "internationalCity.plist" and
// the hot-city files): CY_NAME is shown, CY_PINYINALL groups it, CY_PINYIN
// holds its initials and CY_CODE is sent to the service.
struct AP_AddressModel
{
    NET_RECORD(AP_AddressModel)
    NET_FIELD(QString, CY_AIRPORTCODE);
    NET_FIELD(QString, CY_CODE);
    NET_FIELD(QString, CY_COUNTRY);
    NET_FIELD(QString, CY_ENNAME);
    NET_FIELD(QString, CY_INTERNAME);
    NET_FIELD(QString, CY_PINYIN);
    NET_FIELD(QString, CY_PINYINALL);
    NET_FIELD(QString, CY_AIRPORT);
    NET_FIELD(QString, CY_NAME);
    NET_FIELD(QString, CY_ID);

    // Every field whose name is a key of the dictionary; other keys are ignored.
    static AP_AddressModel initWithDict(const QJsonObject &dict) { return fields().record(dict); }
    static AP_AddressModel appWithDict(const QJsonObject &dict) { return initWithDict(dict); }
};
