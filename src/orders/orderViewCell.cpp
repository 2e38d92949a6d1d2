/*
 * Has the base cell draw the flight card, then gives its widgets their own names by position and
 * passes a tap on the button to the delegate. The card must have at least one line.
 */
#include "orderViewCell.h"

#include "orderTabdelegate.h"

orderViewCell::orderViewCell(Style style, const QString &reuseIdentifier, const orderModel &model,
                             orders::FlightRows rows, QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orders::flightCard(model, rows), parent)
    , m_cellModel(model)
{
    orderStatus = stateLabel;
    statusPayImge = badgeIcon;
    statusPayLabel = badgeLabel;
    Amount = amountLabel;
    PublicImageView = lineViews.first().icon;
    orderAmount = lineViews.first().value;
    // The first and last lines are left out: of four lines, 1 and 2 are segments.
    for (qsizetype i = 1; i + 1 < lineViews.size(); ++i)
        segmentLines << lineViews[i].row;
    name = lineViews.last().value;
    orderDate = lineViews.last().aside;
    payBtn = actionButtons.value(0);
    connect(this, &OrderCardCell::actionTapped, this, &orderViewCell::payACT);
}

void orderViewCell::payACT()
{
    if (delegate)
        delegate->payTabeleViewClick(m_cellModel.ORDER_ID, m_cellModel.ORDER_SUBPMTYPE);
}
