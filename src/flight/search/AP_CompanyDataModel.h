#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One airline of the filter panel's airline list ("Get_Air_Data").
struct AP_CompanyDataModel
{
    NET_RECORD(AP_CompanyDataModel)
    NET_FIELD(QString, a0);
    NET_FIELD(QString, a1);
    NET_FIELD(QString, a2);
};
