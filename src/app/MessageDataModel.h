#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The order events of "Get_Message_Data_Ex": counts as texts, order numbers
// joined by "|" (an empty text when there are none).
struct MessageDataModel
{
    NET_RECORD(MessageDataModel)
    NET_FIELD(QString, CheckCount);
    NET_FIELD(QString, TicketCount);
    NET_FIELD(QString, Sign_Pay_Count);
    NET_FIELD(QString, CheckValue);
    NET_FIELD(QString, TicketValue);
    NET_FIELD(QString, Sign_Pay_Value);
};
