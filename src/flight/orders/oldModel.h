#pragma once

#include "net/RecordMapping.h"

// A passenger's flight as booked, before any rebooking.
struct oldModel
{
    NET_RECORD(oldModel)
    NET_FIELD(QString, PE_Sign_Date);
    NET_FIELD(QString, PE_Sign_S_Time);
    NET_FIELD(QString, PE_Sign_E_Time);
    NET_FIELD(QString, PE_Sign_FlightNo);
    NET_FIELD(QString, PE_Sign_Seat);
};
