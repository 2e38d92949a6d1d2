#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One agreement room ("Sys_Hotel_Rooms_Sign"). Its nights are those of its
// HR_NO on the page, those of its HR_GUID when handed on to be booked.
struct SysRoomsModel
{
    NET_RECORD(SysRoomsModel)
    NET_FIELD(QString, HR_GUID);
    NET_FIELD(QString, HR_ID);
    NET_FIELD(QString, HR_NO);
    NET_FIELD(QString, HR_NAME);
    NET_FIELD(QString, HR_AREA);
    NET_FIELD(QString, HR_FLOOR);
    NET_FIELD(QString, HR_BEDTYPE);
    NET_FIELD(QString, HR_DESCRIPTION);
    NET_FIELD(QString, HR_AMOUNT);
    NET_FIELD(QString, HR_BROADNETACCESS);
    NET_FIELD(QString, HR_BROADNETFEE);
    NET_FIELD(QString, HR_COMMENTS);
    NET_FIELD(QString, HR_CAPACITY);
    NET_FIELD(QString, HR_FACILITIES);
    NET_FIELD(QString, HR_HD_GUID);
    NET_FIELD(QString, HR_E_ID);
    NET_FIELD(QString, HR_S_ID);
};
