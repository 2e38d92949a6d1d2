/*
 * Lists one department's fields for the record mapping, all of them strings; O_ID is the
 * department's own identifier and O_PID that of its parent.
 */
#pragma once

#include "net/RecordMapping.h"

// A department of the company (flight fill-in page, organisation rows).
struct AP_Sys_OrgModel
{
    NET_RECORD(AP_Sys_OrgModel)
    NET_FIELD(QString, O_ID);
    NET_FIELD(QString, O_OPSUSER);
    NET_FIELD(QString, O_NAME);
    NET_FIELD(QString, O_PID);
    NET_FIELD(QString, O_CONTENT);
    NET_FIELD(QString, O_ISDELETE);
    NET_FIELD(QString, O_CHECKSET);
    NET_FIELD(QString, O_CHECKCOUNT);
    NET_FIELD(QString, O_TYPE);
    NET_FIELD(QString, O_OPSTIME);
    NET_FIELD(QString, O_NO);
    NET_FIELD(QString, O_CODE);
};
