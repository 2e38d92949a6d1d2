#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One stop of a train's timetable ("RET"."Train_Station").
struct wayToSiteModel
{
    NET_RECORD(wayToSiteModel)
    NET_FIELD(QString, stationno);
    NET_FIELD(QString, name);
    NET_FIELD(QString, arrtime);
    NET_FIELD(QString, starttime);
    NET_FIELD(QString, interval);
};
