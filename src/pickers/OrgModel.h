#pragma once

#include "net/RecordMapping.h"

// An approver of a department at one level.
struct OrgModel
{
    NET_RECORD(OrgModel)
    NET_FIELD(QString, ORG_CHECKUSER_NAME);
    NET_FIELD(QString, ORG_CHECK_NO);
    NET_FIELD(QString, ORG_ISDEFAULT);
    NET_FIELD(QString, ORG_CHECKUSER);
    NET_FIELD(QString, ORG_ID);
    NET_FIELD(QString, ORG_RUL);
};
