#pragma once

#include "net/Reply.h"

#include <QString>

#include <optional>

// The pickers' operations on the general endpoint.
namespace pickers {

// "Get_Org_Data": the company's departments under "Sys_Org".
void getOrgData(QObject *context, net::ReplyHandler done);
// "Get_CostCenter_Data": the company's cost centres under "Sys_CostCenter".
void getCostCenterData(QObject *context, net::ReplyHandler done);
// "Get_Org_Check_Data": a department's approvers under "Sys_Org_Check";
// "DATA" is left out when there is no department.
void getOrgCheckData(const std::optional<QString> &department, QObject *context, net::ReplyHandler done);

} // namespace pickers
