#pragma once

#include "Train_PassengersModel.h"

#include <QString>

class QLabel;
class QWidget;

// The parts the two ticket rows (order detail, refund application) share.
namespace train {

struct TicketHead
{
    QLabel *name = nullptr;
    QLabel *department = nullptr;
};
// The portrait, the name and, 5 points right of it, the department.
TicketHead ticketHead(QWidget *content, const Train_PassengersModel &ticket);

// The badge of a refund applied for or made on the price line at y; null for any other state.
QLabel *refundBadge(QWidget *content, const QString &refundState, int y);

// The seat text, as wide as it is, ending at right; the seat class in front is bold grey.
QLabel *seatLabel(QWidget *content, const QString &seat, const QString &seatName, int right);

} // namespace train
