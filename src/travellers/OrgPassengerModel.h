#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One employee as the employee look-up hands it back; eight fields travel
// under the look-up's own keys, both ways.
struct OrgPassengerModel
{
    NET_RECORD(OrgPassengerModel)

    NET_FIELD_KEY(QString, USER_PHONE, "user_Phone");
    NET_FIELD_KEY(QString, USER_GJ, "IP_COUNTRY");
    NET_FIELD_KEY(QString, USER_NAME, "IP_PENAME");
    NET_FIELD_KEY(QString, USER_NO, "user_NO");
    NET_FIELD_KEY(QString, USER_UID, "IP_UID");
    NET_FIELD_KEY(QString, USER_EMAIL, "user_email");
    NET_FIELD_KEY(QString, USER_ORGNAME, "user_ORG");
    NET_FIELD(QString, Sys_User_NO);
    NET_FIELD(QString, USER_CONSTCENTERNAME);
    NET_FIELD_KEY(QString, USER_ORGID, "user_ORGID");
    NET_FIELD(QString, Sys_User_Mileage);
    NET_FIELD(QString, IP_PECLASS);
    NET_FIELD(QString, IP_PENO);
};
