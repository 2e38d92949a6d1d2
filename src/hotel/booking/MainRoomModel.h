#pragma once

#include "net/RecordMapping.h"

#include <QJsonArray>
#include <QString>

// The ordinary hotel of a detail reply: the whole "RET". Its two lists are
// read into records of their own and never through this one.
struct MainRoomModel
{
    NET_RECORD(MainRoomModel)
    NET_FIELD(QString, Hotel_ID);
    NET_FIELD(QString, Hotel_Name);
    NET_FIELD(QString, Hotel_Address);
    NET_FIELD(QString, Hotel_Picture); // addresses joined by ","
    NET_FIELD(QString, Hotel_SS);      // service codes joined by ","
    NET_FIELD(QString, Hotel_Gread);
    NET_FIELD(QString, Hotel_In_Date);
    NET_FIELD(QString, Hotel_Out_Date);
    NET_FIELD(QString, Hotel_Date_Count);
    NET_FIELD(QJsonArray, Hotel_Room_Plans);
    NET_FIELD(QJsonArray, Hotel_Rooms);
};
