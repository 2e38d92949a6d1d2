#pragma once

#include "net/RecordMapping.h"

// One flight order as its detail reply gives it.
struct orderStatsModel
{
    NET_RECORD(orderStatsModel)
    NET_FIELD(QString, ORDER_STATES);
    NET_FIELD(QString, ORDER_PAYSTATIS);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, ORDER_SHOULD_FEE);
    NET_FIELD(QString, ORDER_LINKPHONE);
    NET_FIELD(QString, ORDER_TRAVELCONTENT);
    NET_FIELD(QString, ORDER_CONTENT);
    NET_FIELD(QString, ORDER_NDPCONTENT);
    NET_FIELD(QString, ORDER_APCONTENT);
    NET_FIELD(QString, ORDER_NPTYPE);
    NET_FIELD(QString, ORDER_NSAILTYPE);
    NET_FIELD(QString, ORDER_APTYPE);
    NET_FIELD(QString, ORDER_SUBPMTYPE);
    NET_FIELD(QString, ORDER_TRAVELNO);
    NET_FIELD(QString, ORDER_SUBPMTYPE_ID);
    NET_FIELD(QString, ORDER_ISWEB);
    // Read by the detail page for its payment window.
    NET_FIELD(QString, ORDER_ACCEPTDATE);
};
