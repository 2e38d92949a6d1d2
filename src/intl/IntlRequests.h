#pragma once

#include "Sys_InternationalApply.h"

#include "net/Reply.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QObject;

// The operations of the international flight application. None carries a
// "Version"; all but "Get_User" go to the international endpoint.
namespace intl {

// "Get_User" on the general endpoint: its service takes "Params" as an
// empty text, not a dictionary, beside the signed-in user's Right_ID.
void currentUser(QObject *context, net::ReplyHandler done);

// "Add_Order_Data" {"Sys_InternationalApply", "Sys_International_Passengers"}.
void addApplication(const Sys_InternationalApply &apply, const QJsonArray &passengers, QObject *context,
                    net::ReplyHandler done);

// "Get_Order_Detail" {"DATA"}: one application by its identifier.
void applicationDetail(const QString &id, QObject *context, net::ReplyHandler done);

// "Get_Order_DataList": a page of six of the applications filed in the 180
// days before now.
void applicationList(int pageIndex, const QDateTime &now, QObject *context, net::ReplyHandler done);
// The ten keys of that request.
QJsonObject applicationListParams(int pageIndex, const QDateTime &now);

// A traveller dictionary as "Add_Order_Data" carries it: all eleven keys,
// "IP_UID" empty for one entered by hand, the birth day the editor shows
// ("UC_BIRTHDAY") or else the one the look-up gave ("IP_BIRTHDAY").
QJsonObject passengerOnWire(const QJsonObject &traveller);

} // namespace intl
