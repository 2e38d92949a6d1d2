/*
 * Builds the field table once; the editor pages look values up by these names.
 */
#include "SysUserModel.h"

const net::Fields<SysUserModel> &SysUserModel::fields()
{
    static const auto f = net::Fields<Self>()
        .NET_FIELD(USER_UID)
        .NET_FIELD(USER_NAME)
        .NET_FIELD(USER_SEX)
        .NET_FIELD(USER_PHONE)
        .NET_FIELD(USER_EMAIL);
    return f;
}
