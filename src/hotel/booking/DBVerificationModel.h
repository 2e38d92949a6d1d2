#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The answer of a guarantee check ("Right_DB"): whether a card is needed,
// for how much, and the rule text.
struct DBVerificationModel
{
    NET_RECORD(DBVerificationModel)
    NET_FIELD(QString, Is_DB);
    NET_FIELD(QString, DB_FEE);
    NET_FIELD(QString, DB_Content);
};
