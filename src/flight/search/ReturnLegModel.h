#pragma once

#include "net/RecordMapping.h"

// What registering a leg answers ("RET" of "Add_Ticket_Sail"): a message,
// and for the outbound leg of a return trip the search data of the return leg.
struct ReturnLegModel
{
    NET_RECORD(ReturnLegModel)
    NET_FIELD(QString, DATA);
    NET_FIELD(QString, StartCityCode);
    NET_FIELD(QString, StartCityName);
    NET_FIELD(QString, EndCityCode);
    NET_FIELD(QString, EndCityName);
    NET_FIELD(QString, DATE);
    NET_FIELD(QString, No);
};
