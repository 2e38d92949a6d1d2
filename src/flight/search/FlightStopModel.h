#pragma once

#include "net/RecordMapping.h"

// The stop-overs of one flight ("RET" of "Get_Flight_Stop"): lines separated
// by ",", label and value by "&".
struct FlightStopModel
{
    NET_RECORD(FlightStopModel)
    NET_FIELD(QString, Message);
};
