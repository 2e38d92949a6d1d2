#pragma once

#include "net/RecordMapping.h"

// The approving department of a train order on its confirm page.
struct sys_Order_CeckModel
{
    NET_RECORD(sys_Order_CeckModel)
    NET_FIELD(QString, CHECK_ORG);
    NET_FIELD(QString, CHECK_OPSTIME);
    NET_FIELD(QString, CHECK_STATES);
    NET_FIELD(QString, CHECK_ID);
    NET_FIELD(QString, CHECK_SET);
    NET_FIELD(QString, CHECK_ORG_NAME);
    NET_FIELD(QString, CHECK_CJ);
    NET_FIELD(QString, CHECK_CONTENT);
};
