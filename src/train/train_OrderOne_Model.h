#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The journey of an order being made: the fill-in and confirm replies carry it at the top of "RET".
struct train_OrderOne_Model
{
    NET_RECORD(train_OrderOne_Model)
    NET_FIELD(QString, F_time);
    NET_FIELD(QString, T_time);
    NET_FIELD(QString, F_name);
    NET_FIELD(QString, T_name);
    NET_FIELD(QString, number);
    NET_FIELD(QString, duration);
    NET_FIELD(QString, IDATE);
};
