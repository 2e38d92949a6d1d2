#pragma once

#include "net/RecordMapping.h"

// A city by name, initials and code: the short form of AP_AddressModel.
struct Model
{
    NET_RECORD(Model)
    NET_FIELD(QString, CY_NAME);
    NET_FIELD(QString, CY_PINYIN);
    NET_FIELD(QString, CY_CODE);
};
