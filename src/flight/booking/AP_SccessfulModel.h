#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One flight order as the service describes it.
struct AP_SccessfulModel
{
    NET_RECORD(AP_SccessfulModel)
    NET_FIELD(QString, ORDER_SHOULD_FEE);
    NET_FIELD(QString, ORDER_SUBPMTYPE);
    NET_FIELD(QString, ORDER_SAIL);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, ORDER_PAYSTATIS);
    NET_FIELD(QString, ORDER_STATES);
    NET_FIELD(QString, ORDER_TBEFORE_FEE);
    NET_FIELD(QString, ORDER_ISOPEN_SAFETY);
    NET_FIELD(QString, ORDER_SAFETY_PRECE);
    NET_FIELD(QString, ORDER_SAFETY_FEE);
    NET_FIELD(QString, ORDER_PLANE_FEE);
    NET_FIELD(QString, ORDER_FUEL_FEE);
    NET_FIELD(QString, ORDER_TRAVELNO);
    NET_FIELD(QString, ORDER_TRAVELCONTENT);
    NET_FIELD(QString, ORDER_CONTENT);
    NET_FIELD(QString, ORDER_NDPCONTENT);
    NET_FIELD(QString, ORDER_NPTYPE);
    NET_FIELD(QString, ORDER_NPCONTENT);
    NET_FIELD(QString, ORDER_NSAILTYPE);
    NET_FIELD(QString, ORDER_NSAILCONTENT);
    NET_FIELD(QString, ORDER_APTYPE);
    NET_FIELD(QString, ORDER_APCONTENT);
    NET_FIELD(QString, ORDER_ACCEPTDATE);

    // Created and not yet paid online: monthly settlement never pays here.
    bool waitsForPayment() const
    {
        return ORDER_STATES == QStringLiteral("原始") && ORDER_SUBPMTYPE != QStringLiteral("月结")
            && ORDER_PAYSTATIS != QStringLiteral("已付款");
    }
    bool isCancelled() const { return ORDER_STATES == QStringLiteral("已取消"); }
    // Paid and ticketed: nothing is left to pay or to cancel here.
    bool isTicketed() const { return ORDER_STATES.contains(QStringLiteral("已出票")); }
    // Both legs of a return trip in one order.
    bool holdsTwoLegs() const { return ORDER_SAIL.split(QLatin1Char('|')).size() == 2; }
};
