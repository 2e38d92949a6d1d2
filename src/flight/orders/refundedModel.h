#pragma once

#include "net/RecordMapping.h"

// One completed refund of a passenger. RP_R_BX_FEE is the insurance refunded
// and RP_JJ_FEE the airport fee refunded; the two flight fields come along in
// the reply and are not shown.
struct refundedModel
{
    NET_RECORD(refundedModel)
    NET_FIELD(QString, RP_S_OR_T);
    NET_FIELD(QString, RP_SERVICE_FEE);
    NET_FIELD(QString, RP_R_FEE);
    NET_FIELD(QString, PE_Sign_FlightNo);
    NET_FIELD(QString, PE_Sign_Seat);
    NET_FIELD(QString, RP_R_BX_FEE);
    NET_FIELD(QString, RP_JJ_FEE);
};
