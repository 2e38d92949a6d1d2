#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One of the user's mileage cards; the airline travels as its name.
struct CardMileageCellModel
{
    NET_RECORD(CardMileageCellModel)

    NET_FIELD(QString, UM_TYPE);
    NET_FIELD(QString, UM_NO);
};
