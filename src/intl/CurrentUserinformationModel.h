#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The signed-in user as "Get_User" gives it; the password it may carry is not kept.
struct CurrentUserinformationModel
{
    NET_RECORD(CurrentUserinformationModel)

    NET_FIELD(QString, USER_SEX);
    NET_FIELD(QString, USER_NO);
    NET_FIELD(QString, UC_VIP);
    NET_FIELD(QString, UC_CONTENT);
    NET_FIELD(QString, USER_STATES);
    NET_FIELD(QString, USER_EMAIL);
    NET_FIELD(QString, USER_PHONE);
    NET_FIELD(QString, USER_LOGINID);
    NET_FIELD(QString, USER_POSITION);
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(QString, UC_COUNTRY);
    NET_FIELD(QString, UC_BIRTHDAY);
};
