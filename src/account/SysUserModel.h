#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The signed-in user's own record, as far as the personal data page shows and edits it.
struct SysUserModel
{
    using Self = SysUserModel;

    QString USER_UID;
    QString USER_NAME;
    QString USER_SEX;
    QString USER_PHONE;
    QString USER_EMAIL;

    static const net::Fields<SysUserModel> &fields();
};
