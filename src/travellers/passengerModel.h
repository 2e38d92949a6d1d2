#pragma once

#include "noCardPassengerMode.h"

#include "net/RecordMapping.h"

#include <QJsonObject>
#include <QString>

// One of the user's frequent or temporary passengers, as the passenger lists send them.
struct passengerModel
{
    NET_RECORD(passengerModel)

    NET_FIELD(QString, USER_PHONE);
    NET_FIELD(QString, USER_GJ);
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(QString, USER_NO);
    NET_FIELD(QString, USER_UID);
    NET_FIELD(QString, USER_EMAIL);
    NET_FIELD(QString, USER_ORGNAME);
    NET_FIELD(QString, Sys_User_NO);
    NET_FIELD(QString, USER_CONSTCENTERNAME);
    NET_FIELD(QString, USER_ORGID);
    NET_FIELD(QString, Sys_User_Mileage);
    NET_FIELD(QString, IP_PECLASS);
    NET_FIELD(QString, IP_PENO);
    NET_FIELD(QString, USER_RELATION);
    NET_FIELD(QString, USER_ORIGIN);
    NET_FIELD(noCardPassengerMode, noCardPassengerModel);

    // One list entry: the record and, from the same entry, its editable part.
    static passengerModel fromEntry(const QJsonObject &entry)
    {
        passengerModel model = net::recordFrom<passengerModel>(entry);
        model.noCardPassengerModel = net::recordFrom<noCardPassengerMode>(entry);
        return model;
    }
};
