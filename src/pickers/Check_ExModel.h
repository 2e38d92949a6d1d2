#pragma once

#include "net/RecordMapping.h"

// An approver and level of a hotel order on its confirm page.
struct Check_ExModel
{
    NET_RECORD(Check_ExModel)
    NET_FIELD(QString, CHECKEX_USER_NAME);
    NET_FIELD(QString, CHECKEX_INDEX);
};
