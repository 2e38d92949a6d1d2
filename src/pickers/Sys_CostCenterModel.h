#pragma once

#include "net/RecordMapping.h"

// A cost centre of the company (hotel fill-in pages).
struct Sys_CostCenterModel
{
    NET_RECORD(Sys_CostCenterModel)
    NET_FIELD(QString, CC_NAME);
    NET_FIELD(QString, CC_CONTENT);
    NET_FIELD(QString, CC_PID);
    NET_FIELD(QString, CC_CODE);
    NET_FIELD(QString, CC_SEID);
    NET_FIELD(QString, CC_ID);
};
