#pragma once

#include "net/RecordMapping.h"

// One rebooking application of a passenger; "有改升" is the state whose fee is
// to pay.
struct changeModel
{
    NET_RECORD(changeModel)
    NET_FIELD(QString, PE_Sign_States);
    NET_FIELD(QString, PE_Sign_Time);
    NET_FIELD(QString, PE_Sign_Date);
    NET_FIELD(QString, PE_Sign_S_Time);
    NET_FIELD(QString, PE_Sign_E_Time);
    NET_FIELD(QString, PE_Sign_FlightNo);
    NET_FIELD(QString, PE_Sign_Seat);
    NET_FIELD(QString, PE_Sign_Fee);
};
