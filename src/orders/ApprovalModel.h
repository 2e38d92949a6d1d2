#pragma once

#include "net/RecordMapping.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One flight order of the approval lists.
struct ApprovalModel
{
    NET_RECORD(ApprovalModel)
    NET_FIELD(QString, ORDER_ACCEPTDATE);
    NET_FIELD(QString, ORDER_SHOULD_FEE);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, ORDER_PE);
    NET_FIELD(QString, ORDER_SAIL);
    NET_FIELD(QString, ORDER_CHECKSTATES);

    // ORDER_SAIL split at "|"; none without ORDER_SAIL.
    QStringList approModelArr;

    static ApprovalModel from(const QJsonObject &element);
};
