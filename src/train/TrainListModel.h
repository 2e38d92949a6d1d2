#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One train of a day's list ("RET"."Train_App"); without a seat class ("name") it is sold out.
struct TrainListModel
{
    NET_RECORD(TrainListModel)
    NET_FIELD(QString, name);
    NET_FIELD(QString, price);
    NET_FIELD(QString, trainName);
    NET_FIELD(QString, F_first);
    NET_FIELD(QString, T_last);
    NET_FIELD(QString, code);
    NET_FIELD(QString, qty);
    NET_FIELD(QString, number);
    NET_FIELD(QString, duration);
    NET_FIELD(QString, F_time);
    NET_FIELD(QString, T_time);
    NET_FIELD(QString, F_name);
    NET_FIELD(QString, T_name);

    bool isSoldOut() const { return name.isEmpty(); }
};
