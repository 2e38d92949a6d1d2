#pragma once

#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"

#include <QColor>
#include <QFont>

class QWidget;
class approTabVdelegate;

namespace platform {
class TableView;
class TableViewCell;
class ViewController;
}

// The rows the train order detail and the approver's page build alike.
namespace train {

// The grouped grey table of the order pages, with its separators.
platform::TableView *orderTable(QWidget *parent);

// Rows of a section: one per ticket in the tickets' section, else one; none outside the plan.
int rowsIn(const OrderPlan &plan, int section, const TrainOrderDetail &detail);

// The head row (state, payment, order number) with the pick-up line when ticketNo is not empty.
platform::TableViewCell *headCell(const Train_OrderListModel &order, const QString &ticketNo);

// The price row with each amount written by amountText.
platform::TableViewCell *priceCell(const Train_OrderListModel &order, QString (*amountText)(const QString &));

// The journey of the order (train, stations, times, day, travel time); its
// stops button opens the timetable from the page, or does nothing without one.
platform::TableViewCell *journeyCell(const Train_OrderListModel &order, platform::ViewController *page);

// An image-title-value row in the page's colours and font.
platform::TableViewCell *valueCell(const ValueRow &row, const QColor &title, const QColor &value, const QFont &font);

// The approving department and the steps, outlined.
platform::TableViewCell *approvalCell(const TrainOrderDetail &detail, approTabVdelegate *delegate);

// What the order detail and the approver's page draw differently: the value
// rows' colours and font, and the passengers as tickets (with their state)
// or as travellers. The journey's stops open from the page.
struct OrderCells
{
    enum class Passengers { Tickets, Travellers };

    QColor title;
    QColor value;
    QFont font;
    Passengers passengers = Passengers::Tickets;
    platform::ViewController *page = nullptr;
    approTabVdelegate *steps = nullptr;
};

// The cell of a row of the order's plan, without a selection highlight.
platform::TableViewCell *orderCell(OrderSection kind, int row, const TrainOrderDetail &detail, const OrderCells &look);

// A tap on a row of the order: a message opens on its own page, a ticket
// opens the passenger page; anything else does nothing.
void openRow(platform::ViewController *from, const OrderPlan::Ref &row, const TrainOrderDetail &detail,
             int ticketIndex);

// A step's remark on its own page.
void openStepRemark(platform::ViewController *from, const approInforModel &step);

} // namespace train
