#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The department the signed-in user belongs to.
struct SysOrgModel
{
    NET_RECORD(SysOrgModel)

    NET_FIELD(QString, O_NAME);
    NET_FIELD(QString, O_NO);
};
