/*
 * Declares a record whose seven fields are all QString, so index, state and time need converting
 * before any numeric or date comparison.
 */
#pragma once

#include "net/RecordMapping.h"

// One approval step of a hotel order.
struct Sys_OrderCheckExModel
{
    NET_RECORD(Sys_OrderCheckExModel)
    NET_FIELD(QString, CHECKEX_USER_NAME);
    NET_FIELD(QString, CHECKEX_USER);
    NET_FIELD(QString, CHECKEX_INDEX);
    NET_FIELD(QString, CHECKEX_HF_CHECK_CONTENT);
    NET_FIELD(QString, CHECKEX_HF_TIME);
    NET_FIELD(QString, CHECKEX_STATES);
    NET_FIELD(QString, CHECKEX_HF_CONTENT);
};
