/*
 * Holds an agreement hotel's values as text, the dates and day count included, and its rooms as a
 * raw JSON array. InformationCell copies the record and draws icons from Hotel_SS.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QJsonArray>
#include <QString>

// The agreement hotel of a detail reply: the whole "RET".
struct RoomModel
{
    NET_RECORD(RoomModel)
    NET_FIELD(QString, Hotel_ID);
    NET_FIELD(QString, Hotel_Name);
    NET_FIELD(QString, Hotel_Address);
    NET_FIELD(QString, Hotel_Picture);
    NET_FIELD(QString, Hotel_SS);
    NET_FIELD(QString, Hotel_Gread);
    NET_FIELD(QString, Hotel_In_Date);
    NET_FIELD(QString, Hotel_Out_Date);
    NET_FIELD(QString, Hotel_Date_Count);
    NET_FIELD(QJsonArray, Sys_Hotel_Rooms_Sign);
};
