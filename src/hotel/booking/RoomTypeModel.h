#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One room type of an ordinary hotel ("Hotel_Rooms"); its plans share its Room_ID.
struct RoomTypeModel
{
    NET_RECORD(RoomTypeModel)
    NET_FIELD(QString, Room_ID);
    NET_FIELD(QString, Room_Name);
    NET_FIELD(QString, Description);
    NET_FIELD(QString, Comments);
};
