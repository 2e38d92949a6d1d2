#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The department the signed-in user belongs to.
struct SysOrgModel
{
    using Self = SysOrgModel;

    QString O_NAME;
    QString O_NO;

    static const net::Fields<SysOrgModel> &fields();
};
