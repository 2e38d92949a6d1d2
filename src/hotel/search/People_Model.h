/*
 * A flat record in which every field is text, the user number and the states included; each is
 * declared through the mapping macro under its own name.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One guest of a hotel order ("Sys_Hotel_Passengers").
struct People_Model
{
    NET_RECORD(People_Model)
    NET_FIELD(QString, HP_GUID);
    NET_FIELD(QString, HP_USER_ID);
    NET_FIELD(QString, HP_USER_NAME);
    NET_FIELD(QString, HP_USER_ORG);
    NET_FIELD(QString, HP_USER_PHONE);
    NET_FIELD(QString, HP_USER_COUNTRY);
    NET_FIELD(QString, HP_USER_SEX);
    NET_FIELD(QString, HP_USER_EMAIL);
    NET_FIELD(QString, HP_USER_NO);
    NET_FIELD(QString, HP_STATES);
};
