#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The signed-in user's own record, as far as the personal data page shows and edits it.
struct SysUserModel
{
    NET_RECORD(SysUserModel)

    NET_FIELD(QString, USER_UID);
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(QString, USER_SEX);
    NET_FIELD(QString, USER_PHONE);
    NET_FIELD(QString, USER_EMAIL);
};
