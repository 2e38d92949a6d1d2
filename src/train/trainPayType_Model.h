#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A way the company lets a train order be paid ("RET"."Sys_PayMent" of the fill-in reply).
struct trainPayType_Model
{
    NET_RECORD(trainPayType_Model)
    NET_FIELD(QString, PT_STATES);
    NET_FIELD(QString, PT_S_ID);
    NET_FIELD(QString, PT_TYPE);
    NET_FIELD(QString, PT_NAME);
    NET_FIELD(QString, PT_OPSTIME);
    NET_FIELD(QString, PT_ID);
    NET_FIELD(QString, PT_RE_ID);
    NET_FIELD(QString, PT_G_OR_S);
    NET_FIELD(QString, PT_IS_ALL);
    NET_FIELD(QString, PT_OPSUSER);
};
