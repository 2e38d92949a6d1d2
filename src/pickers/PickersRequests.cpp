/*
 * Sends the pickers' three requests through one helper that fixes the endpoint, handing the
 * caller's context and handler on to the network layer.
 */
#include "PickersRequests.h"

namespace pickers {

namespace {

void sendGeneral(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::General, funName, params, context, std::move(done));
}

} // namespace

void getOrgData(QObject *context, net::ReplyHandler done)
{
    sendGeneral(QStringLiteral("Get_Org_Data"), {}, context, std::move(done));
}

void getCostCenterData(QObject *context, net::ReplyHandler done)
{
    sendGeneral(QStringLiteral("Get_CostCenter_Data"), {}, context, std::move(done));
}

void getOrgCheckData(const std::optional<QString> &department, QObject *context, net::ReplyHandler done)
{
    QJsonObject params;
    // Absent and empty differ: an empty department text is still sent as "DATA".
    if (department)
        params.insert(QStringLiteral("DATA"), *department);
    sendGeneral(QStringLiteral("Get_Org_Check_Data"), params, context, std::move(done));
}

} // namespace pickers
