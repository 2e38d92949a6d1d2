#pragma once

#include "net/RecordMapping.h"

// A passenger's refund application still under way.
struct refundModel
{
    NET_RECORD(refundModel)
    NET_FIELD(QString, RA_DATE);
};
