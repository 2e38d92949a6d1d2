/*
 * Builds the table of the record's six text fields on the first call; each later call returns that
 * same table by reference.
 */
#include "MessageDataModel.h"

const net::Fields<MessageDataModel> &MessageDataModel::fields()
{
    static const auto f = net::Fields<Self>()
                              .NET_FIELD(CheckCount)
                              .NET_FIELD(TicketCount)
                              .NET_FIELD(Sign_Pay_Count)
                              .NET_FIELD(CheckValue)
                              .NET_FIELD(TicketValue)
                              .NET_FIELD(Sign_Pay_Value);
    return f;
}
