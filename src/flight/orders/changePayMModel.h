#pragma once

#include "net/RecordMapping.h"

// One rebooking fee still to be paid.
struct changePayMModel
{
    NET_RECORD(changePayMModel)
    NET_FIELD(QString, Sign_CONTENT);
    NET_FIELD(QString, OTIME);
    NET_FIELD(QString, Sign_All_Fee);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, SSID);
};
