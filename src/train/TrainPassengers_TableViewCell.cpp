/*
 * Builds the labels of one ticket row when the cell is constructed. The order of the calls
 * matters: the price is placed from the name label, and the refund badge from the price label.
 * loadUI runs only in the constructor, so the cell is not refilled for another ticket.
 */
#include "TrainPassengers_TableViewCell.h"

#include "TicketRowParts.h"
#include "TrainOrderRules.h"

#include "orders/OrderCellKit.h"
#include "platform/Screen.h"

#include <QLabel>

TrainPassengers_TableViewCell::TrainPassengers_TableViewCell(Style style, const QString &reuseIdentifier,
                                                             const Train_PassengersModel &OrderModel, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    loadUI(OrderModel);
}

void TrainPassengers_TableViewCell::loadUI(const Train_PassengersModel &ticket)
{
    const int W = platform::Screen::width();
    QWidget *content = contentView();
    const train::TicketHead head = train::ticketHead(content, ticket);
    nameLabel = head.name;
    departmentLabel = head.department;
    // bottom() is the last pixel row inside the name label, so adding 1 and 5 leaves a gap of five
    // pixels.
    priceLabel = orders::label(
        content, QRect(60, head.name->geometry().bottom() + 1 + 5, W - 53 - qRound(orders::scaled(100)), 16),
        train::ticketPrice(ticket), QStringLiteral("#6d6d6d"), 12);
    refundLabel = train::refundBadge(content, ticket.TP_REFOUND_STATES, priceLabel->y());
    seatLabel = train::seatLabel(content, train::detailSeat(ticket), ticket.TP_SEATNAME, W - 15);
}
