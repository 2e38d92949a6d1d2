#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One district tile of the keyword page ("Get_Districts_Data").
struct AdminiModel
{
    NET_RECORD(AdminiModel)
    NET_FIELD(QString, HT_NO);
    NET_FIELD(QString, HT_NAME);
};
