#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One night of an agreement room ("Sys_Hotel_Rooms_Sign_DaysList").
struct DaysListModel
{
    NET_RECORD(DaysListModel)
    NET_FIELD(QString, HR_GUID);
    NET_FIELD(QString, HR_NO);
    NET_FIELD(QString, HR_DATE);
    NET_FIELD(QString, HR_WEEK);
    NET_FIELD(QString, HR_AMOUNT);
};
