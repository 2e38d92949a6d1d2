/*
 * Declares a record of QString fields that holds all seven of Sys_OrderCheckExModel's and adds
 * seven more, among them the step's own identifier and its order's. The two structs share no base
 * type, so neither converts to the other.
 */
#pragma once

#include "net/RecordMapping.h"

// One approval step of a train order.
struct Train_OrderCheck_EXModel
{
    NET_RECORD(Train_OrderCheck_EXModel)
    NET_FIELD(QString, CHECKEX_HF_CONTENT);
    NET_FIELD(QString, CHECKEX_CONTENT);
    NET_FIELD(QString, CHECKEX_CID);
    NET_FIELD(QString, CHECKEX_ID);
    NET_FIELD(QString, CHECKEX_USER);
    NET_FIELD(QString, CHECKEX_USER_NAME);
    NET_FIELD(QString, CHECKEX_OPSTIME);
    NET_FIELD(QString, CHECKEX_ORDER_ID);
    NET_FIELD(QString, CHECKEX_HF_PHONE);
    NET_FIELD(QString, CHECKEX_INDEX);
    NET_FIELD(QString, CHECKEX_STATES);
    NET_FIELD(QString, CHECKEX_TYPE);
    NET_FIELD(QString, CHECKEX_HF_CHECK_CONTENT);
    NET_FIELD(QString, CHECKEX_HF_TIME);
};
