#pragma once

#include "passengersModel.h"

#include "net/RecordMapping.h"

#include <QList>

// One flight segment of an order, with the passengers tied to it.
struct pathModel
{
    NET_RECORD(pathModel)
    NET_FIELD(QString, SAIL_ECITYAIRPORT);
    NET_FIELD(QString, SAIL_ENDTERMINAL);
    NET_FIELD(QString, SAIL_TERMINAL);
    NET_FIELD(QString, SAIL_SCITYAIRPORT);
    NET_FIELD(QString, SAIL_ETIME);
    NET_FIELD(QString, SAIL_SDATE);
    NET_FIELD(QString, SAIL_ACFLIGHTNO);
    NET_FIELD(QString, SAIL_ACNAME);
    NET_FIELD(QString, SAIL_STIME);
    NET_FIELD(QString, SAIL_PLANE_FEE);
    NET_FIELD(QString, SAIL_SEAT);
    NET_FIELD(QString, SAIL_SCITYNAME);
    NET_FIELD(QString, SAIL_ECITYNAME);
    NET_FIELD(QString, SAIL_ID);
    NET_FIELD(QString, SAIL_TIME);
    NET_FIELD(QString, SAIL_T_MINFEE);
    NET_FIELD(QString, SAIL_EDATE);
    NET_FIELD(QString, SAIL_END_SAIL_REBATE);
    NET_FIELD(QString, SAIL_AC);

    // Set by the reader: the passengers whose SAIL_ID is this segment's.
    QList<passengersModel> passengerModelArr;
};
