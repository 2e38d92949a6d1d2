/*
 * Plain text record of a passenger, which the heads of a segment row copy and hand back when
 * tapped.
 */
#pragma once

#include "net/RecordMapping.h"

// One passenger on one segment of a flight order.
struct passengersModel
{
    NET_RECORD(passengersModel)
    NET_FIELD(QString, PE_NAME);
    // Ties the passenger to a segment; the refund page compares it together with PE_ID to
    // recognise a passenger already chosen.
    NET_FIELD(QString, SAIL_ID);
    NET_FIELD(QString, PE_Sign_States);
    NET_FIELD(QString, PE_SERVICE_MONEY_FEE);
    NET_FIELD(QString, PE_SALE_FEE);
    NET_FIELD(QString, PE_PLANE_FEE);
    NET_FIELD(QString, PE_FUEL_FEE);
    NET_FIELD(QString, PE_SAFETY_FEE);
    NET_FIELD(QString, PE_ID);
    NET_FIELD(QString, ORDER_ID);
    NET_FIELD(QString, PE_USER_ID);
    NET_FIELD(QString, PE_NO);
    NET_FIELD(QString, PE_CLASS);
    NET_FIELD(QString, PE_PHONE);
    NET_FIELD(QString, PE_Org_Name);
    NET_FIELD(QString, PE_PROJECTNO);
    NET_FIELD(QString, PE_UATP_CARDNO);
    NET_FIELD(QString, PE_REFOUND);
    NET_FIELD(QString, PE_Cost_Name);
};
