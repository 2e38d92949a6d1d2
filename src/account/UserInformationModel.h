#pragma once

#include "CardMileageCellModel.h"
#include "CertificateCellModel.h"
#include "SysOrgModel.h"
#include "SysUserModel.h"

#include "net/RecordMapping.h"

#include <QList>
#include <QString>

// What "Get_User" answers under "RET": the user, the department, the
// company's name and the user's documents and mileage cards.
struct UserInformationModel
{
    NET_RECORD(UserInformationModel)

    NET_FIELD(SysUserModel, Sys_User);
    NET_FIELD(SysOrgModel, Sys_Org);
    NET_FIELD(QList<CertificateCellModel>, Sys_User_NO);
    NET_FIELD(QList<CardMileageCellModel>, Sys_User_Mileage);
    NET_FIELD(QString, ENAME);
};
