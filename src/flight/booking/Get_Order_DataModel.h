/*
 * Holds a saved order's traveller as seven QString fields, declared through the NET_RECORD and
 * NET_FIELD macros rather than as plain members.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One traveller of a saved flight order.
struct Get_Order_DataModel
{
    NET_RECORD(Get_Order_DataModel)
    NET_FIELD(QString, PE_CLASS);
    NET_FIELD(QString, PE_NAME);
    NET_FIELD(QString, PE_Org_Name);
    NET_FIELD(QString, PE_PHONE);
    NET_FIELD(QString, PE_EMAIL);
    NET_FIELD(QString, PE_NO);
    NET_FIELD(QString, PE_BX_CONTENT);
};
