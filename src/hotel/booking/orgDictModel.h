#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A department reference by its identifier alone; nothing fills it yet.
struct orgDictModel
{
    NET_RECORD(orgDictModel)
    NET_FIELD(QString, ORG_ID);
};
