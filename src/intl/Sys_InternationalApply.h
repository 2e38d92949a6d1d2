#pragma once

#include "Sys_International_Passengers.h"

#include "net/RecordMapping.h"

#include <QList>
#include <QString>

// An international flight application: what the form sends and what the
// submitted page, the detail and the list read back.
struct Sys_InternationalApply
{
    NET_RECORD(Sys_InternationalApply)

    NET_FIELD(QString, IA_GUIDID);
    NET_FIELD(QString, IA_ID);
    NET_FIELD(QString, IA_AIRTYPE);
    NET_FIELD(QString, IA_SCITYCODE);
    NET_FIELD(QString, IA_SCITYNAME);
    NET_FIELD(QString, IA_ECITYCODE);
    NET_FIELD(QString, IA_ECITYNAME);
    NET_FIELD(QString, IA_SDATE);
    NET_FIELD(QString, IA_EDATE);
    NET_FIELD(QString, IA_CONTENT);
    NET_FIELD(QString, IA_LINKNAME);
    NET_FIELD(QString, IA_LINKPHONE);
    NET_FIELD(QString, IA_LINKTEL);
    NET_FIELD(QString, IA_LINKEMAIL);
    NET_FIELD(QString, IA_LINKYJ);
    NET_FIELD(QString, IA_LINKAD);
    NET_FIELD(QString, IA_LINKCONTENT);
    NET_FIELD(QString, IA_S_ID);
    NET_FIELD(QString, IA_E_ID);
    NET_FIELD(QString, IA_OPSTIME);
    NET_FIELD(QString, IA_STATES);
    NET_FIELD(QString, IA_OPSUSER);
    NET_FIELD(QString, IA_TYPE);
    NET_FIELD(QString, IA_ENDOPSTIME);
    NET_FIELD(QString, IA_ENDUSER);
    NET_FIELD(QString, IA_COUNT);
    NET_FIELD(QString, IA_SEATE);
    NET_FIELD(QString, IA_ENDTIME);

    // The list's rows carry their travellers; never sent.
    NET_FIELD_KEY(QList<Sys_International_Passengers>, passengerModel_Arr, "oSys_International_PassengersList");

    // The 28 keys as the form sends them: every one, empty ones as "".
    QJsonObject requestDictionary() const;
};
