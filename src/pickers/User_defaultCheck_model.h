#pragma once

#include "net/RecordMapping.h"

// An approver of a department at one level (train fill-in page).
struct User_defaultCheck_model
{
    NET_RECORD(User_defaultCheck_model)
    NET_FIELD(QString, ORG_CHECKUSER_NAME);
    NET_FIELD(QString, ORG_CHECK_NO);
    NET_FIELD(QString, ORG_ISDEFAULT);
    NET_FIELD(QString, ORG_CHECKUSER);
    NET_FIELD(QString, ORG_ID);
    NET_FIELD(QString, ORG_RUL);
};
