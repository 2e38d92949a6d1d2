#pragma once

#include "net/RecordMapping.h"

// The approving department of an order and the message to its approvers.
struct Train_OrderCheckModel
{
    NET_RECORD(Train_OrderCheckModel)
    NET_FIELD(QString, CHECK_CONTENT);
    NET_FIELD(QString, CHECK_ORDER_ID);
    NET_FIELD(QString, CHECK_LANGUAGE);
    NET_FIELD(QString, CHECK_OPSUSER);
    NET_FIELD(QString, CHECK_ORG_NAME);
    NET_FIELD(QString, CHECK_CJ);
    NET_FIELD(QString, CHECK_SET);
    NET_FIELD(QString, CHECK_ID);
    NET_FIELD(QString, CHECK_STATES);
    NET_FIELD(QString, CHECK_OPSTIME);
    NET_FIELD(QString, CHECK_ORG);
    NET_FIELD(QString, CHECK_TYPE);
};
