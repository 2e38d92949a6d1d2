#pragma once

#include "net/RecordMapping.h"

// A cost centre of the company (cost-centre picker).
struct AP_SysModel
{
    NET_RECORD(AP_SysModel)
    NET_FIELD(QString, CC_NAME);
    NET_FIELD(QString, CC_CONTENT);
    NET_FIELD(QString, CC_PID);
    NET_FIELD(QString, CC_CODE);
    NET_FIELD(QString, CC_SEID);
    NET_FIELD(QString, CC_ID);
};
