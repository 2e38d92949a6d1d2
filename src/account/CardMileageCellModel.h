#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One of the user's mileage cards; the airline travels as its name.
struct CardMileageCellModel
{
    using Self = CardMileageCellModel;

    QString UM_TYPE;
    QString UM_NO;

    static const net::Fields<CardMileageCellModel> &fields();
};
