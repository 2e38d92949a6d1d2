#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A guest of a cached hotel order, as the confirm pages read it back.
struct Hotel_UserModel
{
    NET_RECORD(Hotel_UserModel)
    NET_FIELD(QString, HP_USER_NAME);
    NET_FIELD(QString, HP_USER_ORG);
};
