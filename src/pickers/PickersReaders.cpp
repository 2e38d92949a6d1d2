/*
 * Turns the replies for departments, cost centres and approvers into results for the pickers. The
 * first two give a default result when a condition fails. Approvers carry two separate answers:
 * whether the list was taken, by the asking page's rule, and whether the reply failed by one
 * common test.
 */
#include "PickersReaders.h"

namespace pickers {

net::Result<QJsonArray> readDepartments(const net::Reply &reply)
{
    const QJsonArray departments = reply.ret().toObject().value(QStringLiteral("Sys_Org")).toArray();
    // A missing or mistyped "Sys_Org" reads as an empty array, so it is refused here too.
    if (!reply.isAnswered() || !reply.errorIsEmpty() || departments.isEmpty())
        return {};
    return {net::Outcome::Succeeded, {}, departments};
}

net::Result<QJsonArray> readCostCentres(const net::Reply &reply)
{
    const QJsonObject ret = reply.ret().toObject();
    if (!reply.isAnswered() || !reply.errorIsEmpty() || !ret.contains(QStringLiteral("Sys_CostCenter")))
        return {};
    return {net::Outcome::Succeeded, {}, ret.value(QStringLiteral("Sys_CostCenter")).toArray()};
}

net::Result<Approvers, ApproversOutcome> readApprovers(const net::Reply &reply, const ApproverAsk &ask)
{
    const bool fagOne = reply.fagIsOne();
    const bool filled = reply.hasPayload();
    Approvers approvers;
    approvers.failed = !(reply.isAnswered() && fagOne && filled && reply.errorIsEmpty());
    bool taken = false;
    if (reply.isAnswered()) {
        switch (ask.rule) {
        case ApproverRule::Flight:
            taken = !approvers.failed && (ask.afterChoice || ask.approvalRequired);
            break;
        case ApproverRule::Hotel:
            taken = !approvers.failed;
            break;
        case ApproverRule::AgreementHotel:
            // After a choice the "FAG" is ignored, so a list can be taken while `failed` is true.
            taken = reply.errorIsEmpty() && (ask.afterChoice || fagOne);
            break;
        case ApproverRule::Train:
            // An absent "RET" is undefined and an explicit one can be null; both are refused, but
            // an "Error" is not looked at.
            taken = !reply.ret().isNull() && !reply.ret().isUndefined();
            break;
        }
    }
    if (taken)
        approvers.list = reply.ret().toObject().value(QStringLiteral("Sys_Org_Check")).toArray();
    return {taken ? ApproversOutcome::Taken : ApproversOutcome::Refused, {}, approvers};
}

} // namespace pickers
