/*
 * Draws a hotel order row through the base's card and names its labels afterwards. The indexes
 * follow the order of the four lines that hotelLines returns.
 */
#include "Hotel_OrderListTableViewCell.h"

#include "OrderRules.h"

Hotel_OrderListTableViewCell::Hotel_OrderListTableViewCell(Style style, const QString &reuseIdentifier,
                                                           const Hotel_OrderListModel &model, QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orders::hotelCard(model), parent)
    , m_cellModel(model)
{
    hotel_ListStatus = stateLabel;
    hotel_ListAmount = amountLabel;
    // Only the first line is given a picture by hotelCard.
    PublicImageView = lineViews[0].icon;
    hotel_ListNumber = lineViews[0].value;
    hotel_ListName = lineViews[1].value;
    hotel_ListDetail = lineViews[2].value;
    hotel_ListPersonName = lineViews[3].value;
    // The time the order was added stands on the guests' line.
    hotel_ListDate = lineViews[3].aside;
}

QString Hotel_OrderListTableViewCell::forInDate(const QString &date)
{
    return orders::forInDate(date);
}
