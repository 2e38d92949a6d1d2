#pragma once

#include "FlightOrderDetail.h"

#include "ui/SectionPlan.h"

namespace flightorders {

// The sections the order detail page and the approver's page show, one row
// each: header, [rebooking fees], segments, price, contact, [message],
// reasons, [approval steps].
enum class DetailSection { Header, Fee, Segment, Price, Contact, Message, Reason, Approval };
using DetailPlan = ui::SectionPlan<DetailSection>;

struct DetailPlanParts
{
    int fees = 0;
    int reasons = 0;
    bool message = true;  // the message to the approver
    bool approval = true; // the approval steps
};
DetailPlan detailPlan(const OrderDetail &detail, const DetailPlanParts &parts);

// The approval steps' row is 65 points a step below a head of its own height.
qreal detailRowHeight(const DetailPlan::Ref &row, const OrderDetail &detail, int approvalHead);

} // namespace flightorders
