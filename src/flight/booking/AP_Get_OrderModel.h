#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The order set-up of the fill-in page, read from "Get_Order". The lists and
// the flags dictionary are read from the reply itself, not through this record.
struct AP_Get_OrderModel
{
    NET_RECORD(AP_Get_OrderModel)
    NET_FIELD(QString, User_ID);
    NET_FIELD(QString, User_Name);
    NET_FIELD(QString, User_Type);
    NET_FIELD(QString, User_No);
    NET_FIELD(QString, Org_Name);
    NET_FIELD(QString, Link_User);
    NET_FIELD(QString, Is_Check);
    NET_FIELD(QString, Is_Lower);

    // Zero (or missing) when the order needs no approval.
    bool needsApproval() const { return Is_Check.toInt() != 0; }
};
