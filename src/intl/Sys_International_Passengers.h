#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A traveller of an international flight application as the service keeps it.
struct Sys_International_Passengers
{
    NET_RECORD(Sys_International_Passengers)

    NET_FIELD(QString, IP_PID);
    NET_FIELD(QString, IP_UID);
    NET_FIELD(QString, IP_PENAME);
    NET_FIELD(QString, IP_BIRTHDAY);
    NET_FIELD(QString, IP_SEX);
    NET_FIELD(QString, IP_ID);
    NET_FIELD(QString, IP_USEDAY);
    NET_FIELD(QString, IP_COUNTRY);
    NET_FIELD(QString, IP_PECLASS);
    NET_FIELD(QString, IP_GUID);
    NET_FIELD(QString, IP_PENO);
};
