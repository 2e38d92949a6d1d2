#pragma once

#include "net/RecordMapping.h"

// The approving department of a hotel order.
struct Sys_Order_Check_Model
{
    NET_RECORD(Sys_Order_Check_Model)
    NET_FIELD(QString, CHECK_CONTENT);
    NET_FIELD(QString, CHECK_ORDER_ID);
    NET_FIELD(QString, CHECK_ORG_NAME);
    NET_FIELD(QString, CHECK_ORG);
};
