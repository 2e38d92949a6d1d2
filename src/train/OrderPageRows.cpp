/*
 * Builds the table, cells and tap actions for pages that show a train order. A page lays out its
 * sections by an OrderPlan: rowsIn counts a section's rows, orderCell picks the builder for its
 * kind, and openRow answers a tap. They read the same TrainOrderDetail, so a page must reload its
 * table when the detail or plan changes. Each cell is made new, with no lookup of one to reuse.
 */
#include "OrderPageRows.h"

#include "TrainOrderTexts.h"
#include "TrainPassengers_TableViewCell.h"
#include "Train_passengerViewController.h"
#include "booking/train_OrderThreeTableViewCell.h"
#include "confirm_OrderTwoTableViewCell.h"
#include "train_OrderOneTableViewCell.h"
#include "train_PriceTableViewCell.h"
#include "train_numViewController.h"

#include "orders/OrderCellKit.h"
#include "orders/OrderRules.h"
#include "orders/detailsOneTableViewCell.h"
#include "pickers/approInformationTableViewCell.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"
#include "ui/Push.h"
#include "ui/ValueCell.h"
#include "ui/readMassageViewController.h"

#include <QLabel>
#include <QPointer>

namespace train {

platform::TableView *orderTable(QWidget *parent)
{
    const int W = platform::Screen::width();
    auto *table = new platform::TableView(platform::TableView::Style::Grouped, parent);
    table->setBackgroundColor(QColor(235, 235, 235));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(QColor(199, 199, 199));
    // Scaled from a width of 375, where the separator keeps 10 free on the left and 15 on the
    // right; at 750 it is 20 and 30.
    table->setSeparatorInset(QMargins(qRound(W * 10.0 / 375), 0, qRound(W * 15.0 / 375), 0));
    return table;
}

// Passengers take a row each, so three give 3 and an empty list gives 0. Other planned sections
// have one row, and a section outside the plan has none.
int rowsIn(const OrderPlan &plan, int section, const TrainOrderDetail &detail)
{
    const std::optional<OrderPlan::Ref> row = plan.at(section);
    if (!row)
        return 0;
    return row->kind == OrderSection::Passengers ? int(detail.passengers.size()) : 1;
}

// The ticket number comes apart from the order, so a caller can head the page with another number
// than the order's TR_NO, which orderCell passes.
platform::TableViewCell *headCell(const Train_OrderListModel &order, const QString &ticketNo)
{
    auto *head = new detailsOneTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("detailsOneCell"));
    head->apply(orders::trainOrderHeader(order.TR_STATES, order.TR_PAY_STATES, order.TR_PAY_MENTT, order.TR_ISWEB,
                                         order.TR_CODE, ticketNo));
    head->setBorder(0.6, QColor(199, 199, 199));
    return head;
}

// The caller picks how amounts are written, and the one function formats all three, so they look
// alike.
platform::TableViewCell *priceCell(const Train_OrderListModel &order, QString (*amountText)(const QString &))
{
    auto *price = new train_PriceTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("priceCell"));
    price->train_pariceLab->setText(amountText(order.TR_FEE));
    price->service_PariceLab->setText(amountText(order.TR_SERVICE_FEE));
    price->allMoneyLab->setText(amountText(order.TR_SHOULD_FEE));
    return price;
}

platform::TableViewCell *journeyCell(const Train_OrderListModel &order, platform::ViewController *page)
{
    auto *cell = new train_OrderOneTableViewCell(QStringLiteral("train"));
    // Without a page the cell shows the journey but its stops can't be opened. With one, the page
    // is the connection's context, so the lambda never runs on a deleted page.
    if (page)
        QObject::connect(cell, &train_OrderOneTableViewCell::trainStopping_Action, page,
                         [page](const QString &number) { train_numViewController::open(page, number); });
    // left(10) keeps the length of a yyyy-MM-dd date and drops a time that follows it; a shorter
    // text stays whole.
    cell->showJourney({order.TR_NUMBER, order.TR_FNAME, order.TR_TNAME, order.TR_FTIME, order.TR_TTIME,
                       order.TR_FDATE.left(10), order.TR_DURATION},
                      platform::Clock::today());
    return cell;
}

platform::TableViewCell *valueCell(const ValueRow &row, const QColor &title, const QColor &value, const QFont &font)
{
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("valueCell"));
    ui::fillValueCell(cell, row.icon, row.title, row.value, font);
    // fillValueCell is given a font but no colours, so the title's and the value's are set on the
    // labels here.
    orders::setTextColor(cell->textLabel(), title);
    orders::setTextColor(cell->detailTextLabel(), value);
    return cell;
}

// The steps go in through the constructor, while the delegate is set afterwards; it hears the taps
// on steps, as in AP_Train_OrderViewController::approTabVClick.
platform::TableViewCell *approvalCell(const TrainOrderDetail &detail, approTabVdelegate *delegate)
{
    auto *cell = new approInformationTableViewCell(platform::TableViewCell::Style::Default,
                                                   QStringLiteral("approInformationCell"), detail.steps);
    cell->approDepartment->setText(detail.check.CHECK_ORG_NAME);
    cell->delegate = delegate;
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

// Picks the cell by the section's kind; the row matters only for Passengers. Each branch must set
// cell, because the selection style is set on it after the switch.
platform::TableViewCell *orderCell(OrderSection kind, int row, const TrainOrderDetail &detail, const OrderCells &look)
{
    const Train_OrderListModel &order = detail.order;
    platform::TableViewCell *cell = nullptr;
    switch (kind) {
    case OrderSection::Head:
        cell = headCell(order, order.TR_NO);
        break;
    case OrderSection::Journey:
        cell = journeyCell(order, look.page);
        break;
    case OrderSection::Seat: {
        auto *seat = new confirm_OrderTwoTableViewCell(QStringLiteral("seat"));
        // The first passenger's seat and price stand for the whole order, with the number of
        // passengers as the count: two give "x 2张". With no passengers the cell is left unfilled,
        // since first() may not be called on an empty list.
        if (!detail.passengers.isEmpty()) {
            const Train_PassengersModel &first = detail.passengers.first();
            seat->show(first.TP_SEATNAME, approvalSeatPrice(first),
                       QStringLiteral("x %1张").arg(detail.passengers.size()));
        }
        cell = seat;
        break;
    }
    case OrderSection::Passengers: {
        // value() gives a default passenger for a row out of range, where at() would assert.
        const Train_PassengersModel ticket = detail.passengers.value(row);
        if (look.passengers == OrderCells::Passengers::Tickets) {
            cell = new TrainPassengers_TableViewCell(platform::TableViewCell::Style::Default,
                                                     QStringLiteral("passengerCell"), ticket);
            break;
        }
        auto *traveller = new train_OrderThreeTableViewCell;
        // The cell has a delete button, which has no use on an order that is only shown.
        traveller->train_orderTree_deleteBtn->hide();
        // Masked like every document number of the app.
        traveller->show(ticket.TP_PE_NAME, ticket.TP_ORG_NAME, documentLine(ticket.TP_PE_CLASS, ticket.TP_PE_NO));
        cell = traveller;
        break;
    }
    case OrderSection::Price:
        cell = priceCell(order, amount);
        break;
    case OrderSection::Approval:
        cell = approvalCell(detail, look.steps);
        break;
    default:
        // Kinds without a case of their own are title-and-value rows. If valueRow has nothing for
        // the kind, an empty row is shown, so the table still gets a cell.
        cell = valueCell(valueRow(kind, detail).value_or(ValueRow{}), look.title, look.value, look.font);
        break;
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

// ticketIndex counts only for Passengers; for other kinds the plan's entry alone decides what
// opens.
void openRow(platform::ViewController *from, const OrderPlan::Ref &row, const TrainOrderDetail &detail, int ticketIndex)
{
    if (row.kind == OrderSection::Passengers) {
        // Checked before at(), which requires an index within the list; a tap outside it does
        // nothing.
        if (ticketIndex < 0 || ticketIndex >= detail.passengers.size())
            return;
        auto *page = new Train_passengerViewController;
        page->setSelePassengerModel(detail.passengers.at(ticketIndex));
        ui::push(from, page);
        return;
    }
    const std::optional<ValueRow> value = valueRow(row.kind, detail);
    // Opens only a row that exists and is marked as opening; a tap on another kind of row ends
    // here without effect.
    if (value && value->opens)
        readMassageViewController::showText(from, value->title, value->value);
}

// Uses the same reader page as the value rows in openRow, under a fixed title; the remark is
// passed on as it is, even when empty.
void openStepRemark(platform::ViewController *from, const approInforModel &step)
{
    readMassageViewController::showText(from, QStringLiteral("审批备注"), step.CHECKEX_HF_CHECK_CONTENT);
}

} // namespace train
