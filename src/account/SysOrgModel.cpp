/*
 * Builds the record's field table once, on the first call.
 */
#include "SysOrgModel.h"

const net::Fields<SysOrgModel> &SysOrgModel::fields()
{
    static const auto f = net::Fields<Self>()
        .NET_FIELD(O_NAME)
        .NET_FIELD(O_NO);
    return f;
}
