#pragma once

#include "net/ReplyReading.h"

#include <QJsonArray>

// What the pickers make of their replies.
namespace pickers {

// "Get_Org_Data": an answer without "Error" whose "RET"."Sys_Org" holds
// departments; otherwise the picker stays empty.
net::Result<QJsonArray> readDepartments(const net::Reply &reply);

// "Get_CostCenter_Data": an answer without "Error" whose "RET" has
// "Sys_CostCenter" (even an empty list).
net::Result<QJsonArray> readCostCentres(const net::Reply &reply);

// "Get_Org_Check_Data". Whether the approvers may be taken depends on the
// page that asks:
enum class ApproverRule {
    Flight,         // "FAG" 1, a filled "RET", no "Error", and approval asked for
    Hotel,          // "FAG" 1, a filled "RET", no "Error"
    AgreementHotel, // no "Error", and "FAG" 1 unless the user just chose
    Train,          // any "RET" at all
};
struct ApproverAsk
{
    ApproverRule rule = ApproverRule::Flight;
    bool afterChoice = false;      // the load follows the user's choice of approver
    bool approvalRequired = false; // the flight order asks for approval
};
// Taken: the approvers are read from "RET"."Sys_Org_Check". `Failed` tells
// the page whatever its rule: the reply had no "FAG" 1 and filled "RET"
// without "Error".
enum class ApproversOutcome {
    Refused,
    Taken,
};
struct Approvers
{
    bool failed = true;
    QJsonArray list;
};
net::Result<Approvers, ApproversOutcome> readApprovers(const net::Reply &reply, const ApproverAsk &ask);

} // namespace pickers
