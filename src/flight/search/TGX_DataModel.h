#pragma once

#include "net/RecordMapping.h"

// The three rule texts of one fare ("RET"."TGX_Data" of "Get_TGX_Data").
struct TGX_DataModel
{
    NET_RECORD(TGX_DataModel)
    NET_FIELD(QString, t0); // refund
    NET_FIELD(QString, t1); // change
    NET_FIELD(QString, t2); // endorsement
};
