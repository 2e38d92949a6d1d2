/*
 * Holds the booked room's values as plain text, the amount and area included, so code that
 * calculates with them has to convert them first. It has no behaviour of its own.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The booked agreement room of a fill-in reply ("Sys_Hotel_Rooms_Sign").
struct Rooms_SignModel
{
    NET_RECORD(Rooms_SignModel)
    NET_FIELD(QString, HR_ID);
    NET_FIELD(QString, HR_NAME);
    NET_FIELD(QString, HR_BEDTYPE);
    NET_FIELD(QString, HR_AMOUNT);
    NET_FIELD(QString, HR_AREA);
    NET_FIELD(QString, HR_FLOOR);
    NET_FIELD(QString, HR_DESCRIPTION);
    NET_FIELD(QString, HR_COMMENTS);
    NET_FIELD(QString, HR_GUID);
    NET_FIELD(QString, HR_HD_GUID);
    NET_FIELD(QString, HR_S_ID);
    NET_FIELD(QString, HR_E_ID);
};
