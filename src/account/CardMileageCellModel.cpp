/*
 * Maps a mileage card's two fields, in a table built once.
 */
#include "CardMileageCellModel.h"

const net::Fields<CardMileageCellModel> &CardMileageCellModel::fields()
{
    static const auto f = net::Fields<Self>()
        .NET_FIELD(UM_TYPE)
        .NET_FIELD(UM_NO);
    return f;
}
