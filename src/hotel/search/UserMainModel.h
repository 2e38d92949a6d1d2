#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The signed-in user of a hotel fill-in page ("Sys_User"); further keys, the password's among them, are not kept.
struct UserMainModel
{
    NET_RECORD(UserMainModel)
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(QString, USER_PHONE);
    NET_FIELD(QString, USER_EMAIL);
    NET_FIELD(QString, USER_NO);
    NET_FIELD(QString, USER_SEX);
    NET_FIELD(QString, UC_COUNTRY);
    NET_FIELD(QString, USER_LOGINID);
    NET_FIELD(QString, USER_STATES);
    NET_FIELD(QString, USER_POSITION);
};
