#pragma once

#include "CardMileageCellModel.h"
#include "CertificateCellModel.h"
#include "SysOrgModel.h"
#include "SysUserModel.h"

#include "net/RecordMapping.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What "Get_User" answers under "RET": the user, the department, the
// company's name and the user's documents and mileage cards.
struct UserInformationModel
{
    using Self = UserInformationModel;

    QJsonObject Sys_User;
    QJsonObject Sys_Org;
    QList<CertificateCellModel> Sys_User_NO;
    QList<CardMileageCellModel> Sys_User_Mileage;
    QString ENAME;

    SysUserModel user() const { return net::recordFrom<SysUserModel>(Sys_User); }
    SysOrgModel org() const { return net::recordFrom<SysOrgModel>(Sys_Org); }

    // The "RET" of a reply; an empty record without one.
    static UserInformationModel fromReply(const std::optional<QJsonObject> &dic);

    static const net::Fields<UserInformationModel> &fields();
};
