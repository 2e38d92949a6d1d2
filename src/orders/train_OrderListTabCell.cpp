/*
 * Has the base cell draw the train card, names the resulting widgets by position, and answers the
 * action button by handing the stored order to the delegate.
 */
#include "train_OrderListTabCell.h"

#include "train_OrderListCellDelegate.h"

train_OrderListTabCell::train_OrderListTabCell(Style style, const QString &reuseIdentifier,
                                               const Train_OrderListModel &model, QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orders::trainCard(model), parent)
    , m_cellModel(model)
{
    Train_orderStatus = stateLabel;
    Train_statusPayImge = badgeIcon;
    Train_statusPayLabel = badgeLabel;
    Train_Amount = amountLabel;
    // The lines are read by fixed index, so the train card must supply at least three, in this
    // order.
    PublicImageView = lineViews[0].icon;
    Train_orderAmount = lineViews[0].value;
    Train_orderGoDate = lineViews[1].lead;
    Train_planPath = lineViews[1].value;
    Train_name = lineViews[2].value;
    Train_orderDate = lineViews[2].aside;
    Train_payBtn = actionButtons.value(0);
    connect(this, &OrderCardCell::actionTapped, this, &train_OrderListTabCell::payACT);
}

void train_OrderListTabCell::payACT()
{
    if (delegate)
        delegate->payTrainOrderListCell(m_cellModel);
}
