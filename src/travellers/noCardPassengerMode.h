#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The part of a passenger that the temporary-passenger editor changes and sends back.
struct noCardPassengerMode
{
    NET_RECORD(noCardPassengerMode)

    NET_FIELD(QString, USER_UID);
    NET_FIELD(QString, USER_EMAIL);
    NET_FIELD(QString, USER_RELATION);
    NET_FIELD(QString, USER_ORIGIN);
    NET_FIELD(QString, USER_PHONE);
};
