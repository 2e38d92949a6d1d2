#pragma once

#include "net/RecordMapping.h"

// One approval step as the approval chain shows it.
struct approInforModel
{
    NET_RECORD(approInforModel)
    NET_FIELD(QString, CHECKEX_USER_NAME);
    NET_FIELD(QString, CHECKEX_STATES);
    NET_FIELD(QString, CHECKEX_HF_CHECK_CONTENT);
    NET_FIELD(QString, CHECKEX_INDEX);
    NET_FIELD(QString, CHECKEX_HF_TIME);
    NET_FIELD(QString, CHECKEX_HF_CONTENT);
};
