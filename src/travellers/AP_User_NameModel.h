/*
 * Maps one traveller record from the server to named fields, which the picker's rows and the
 * returned travellers are made from.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QJsonArray>
#include <QString>

// A person who can travel on a company booking, as "Sys_Link_User_Data" lists them.
struct AP_User_NameModel
{
    NET_RECORD(AP_User_NameModel)

    NET_FIELD(QString, USER_UID);
    NET_FIELD(QString, USER_NO);
    NET_FIELD(QString, USER_EMAIL);
    NET_FIELD(QString, USER_PHONE);
    NET_FIELD(QString, USER_CONSTCENTERNAME);
    NET_FIELD(QString, USER_ORGID);
    NET_FIELD(QString, USER_ORGNAME);
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(QString, USER_GJ);
    // Packed text: the picker's cell splits it and shows field 2 and, when present, field 3.
    NET_FIELD(QString, Sys_User_NO);
    NET_FIELD(QString, USER_CONSTCENTERID);
    NET_FIELD(QString, Sys_User_Mileage);
    NET_FIELD(QJsonArray, oSys_User_NOList);
    NET_FIELD(QString, USER_SUBTYPE);

    bool isTemporary() const { return USER_SUBTYPE == QLatin1String("3"); }
};
