#pragma once

#include "net/RecordMapping.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One flight order of the order lists ("Sys_Order" of the list replies).
struct orderModel
{
    NET_RECORD(orderModel)
    NET_FIELD(QString, ORDER_STATES);
    NET_FIELD(QString, ORDER_SHOULD_FEE);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, ORDER_TRAVELCONTENT);
    NET_FIELD(QString, ORDER_ACCEPTDATE);
    NET_FIELD(QString, ORDER_OPSDATE);
    NET_FIELD(QString, ORDER_ISWEB);
    NET_FIELD(QString, ORDER_PE);
    NET_FIELD(QString, ORDER_PAYSTATIS);
    NET_FIELD(QString, ORDER_LINKPHONE);
    NET_FIELD(QString, ORDER_SUPPLIER);
    NET_FIELD(QString, ORDER_NDPCONTENT);
    NET_FIELD(QString, ORDER_APCONTENT);
    NET_FIELD(QString, ORDER_NPCONTENT);
    NET_FIELD(QString, ORDER_NSAILCONTENT);
    NET_FIELD(QString, ORDER_APTYPE);
    NET_FIELD(QString, ORDER_SUBPMTYPE);
    NET_FIELD(QString, ORDER_TRAVELNO);
    NET_FIELD(QString, ORDER_SUBPMTYPE_ID);
    NET_FIELD(QString, ORDER_SAIL);

    // ORDER_SAIL split at "|": one text per segment; none without ORDER_SAIL.
    QStringList pathModelArr;

    // Maps one reply element and splits its segments once.
    static orderModel from(const QJsonObject &element);
};
