/*
 * Lets the base draw the flight approval card, then points this class's own names at the labels it
 * made.
 */
#include "ApprovalOneTableViewCell.h"

ApprovalOneTableViewCell::ApprovalOneTableViewCell(Style style, const QString &reuseIdentifier,
                                                   const ApprovalModel &model, int checkStats, QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orders::flightApprovalCard(model, checkStats != 0), parent)
    , m_cellModel(model)
    , m_seleCheckTypeStats(checkStats)
{
    // Qualified, because this class has a stateLabel of its own that hides the base's.
    ApprovalTimer = OrderCardCell::stateLabel;
    approvalMoney = amountLabel;
    ApprovalAmount = lineViews.first().value;
    for (qsizetype i = 1; i + 1 < lineViews.size(); ++i)
        segmentLines << lineViews[i].row;
    approvalName = lineViews.last().value;
    stateLabel = lineViews.last().aside;
}
