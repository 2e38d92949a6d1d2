/*
 * Draws a hotel approval row through the base's card and then gives the finished labels their
 * names. The fixed indexes rely on hotelLines returning number, hotel, stay and guests in that
 * order.
 */
#include "Hotel_ApprovalTableViewCell.h"

#include "OrderRules.h"

Hotel_ApprovalTableViewCell::Hotel_ApprovalTableViewCell(Style style, const QString &reuseIdentifier,
                                                         const Hotel_OrderListModel &model, int checkStats,
                                                         QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orders::hotelApprovalCard(model, checkStats != 0), parent)
    , m_cellModel(model)
    , m_seleCheckTypeStats(checkStats)
{
    // On approval cards the base's state label carries the time the order was added, not a state.
    ApprovalTimer = OrderCardCell::stateLabel;
    hotel_ListAmount = amountLabel;
    hotel_ListNumber = lineViews[0].value;
    hotel_ListName = lineViews[1].value;
    hotel_ListDetail = lineViews[2].value;
    hotel_ListPersonName = lineViews[3].value;
    // The approval state shares the guests' line, at its side.
    stateLabel = lineViews[3].aside;
}

QString Hotel_ApprovalTableViewCell::forInDate(const QString &date)
{
    return orders::forInDate(date);
}
