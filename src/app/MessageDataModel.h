#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The order events of "Get_Message_Data_Ex": counts as texts, order numbers
// joined by "|" (an empty text when there are none).
struct MessageDataModel
{
    using Self = MessageDataModel;
    QString CheckCount;
    QString TicketCount;
    QString Sign_Pay_Count;
    QString CheckValue;
    QString TicketValue;
    QString Sign_Pay_Value;

    static const net::Fields<MessageDataModel> &fields();
};
