/*
 * Lists the sections of an order page in display order and gives the height of each row, with a
 * row's index picking its segment.
 */
#include "OrderDetailPlan.h"

#include "FlightOrderRules.h"

namespace flightorders {

DetailPlan detailPlan(const OrderDetail &detail, const DetailPlanParts &parts)
{
    DetailPlan plan;
    // A count of 0 stands for a section without rows, which is how the optional message and
    // approval are switched off.
    plan.add(DetailSection::Header)
        .add(DetailSection::Fee, parts.fees)
        .add(DetailSection::Segment, int(detail.segments.size()))
        .add(DetailSection::Price)
        .add(DetailSection::Contact)
        .add(DetailSection::Message, parts.message ? 1 : 0)
        .add(DetailSection::Reason, parts.reasons)
        .add(DetailSection::Approval, parts.approval ? 1 : 0);
    return plan;
}

qreal detailRowHeight(const DetailPlan::Ref &row, const OrderDetail &detail, int approvalHead)
{
    switch (row.kind) {
    case DetailSection::Header:
        return 95;
    case DetailSection::Fee:
        return 143;
    case DetailSection::Segment:
        // value() gives an empty segment for an index out of range, so the height falls back to
        // 270.
        return segmentCardHeight(int(detail.segments.value(row.index).passengerModelArr.size()));
    case DetailSection::Price:
        return 160;
    case DetailSection::Approval:
        // With a head of 50, three steps give 50 + 3 * 65 = 245.
        return approvalHead + 65 * detail.checkSteps.size();
    case DetailSection::Contact:
    case DetailSection::Message:
    case DetailSection::Reason:
        break;
    }
    return 40;
}

} // namespace flightorders
