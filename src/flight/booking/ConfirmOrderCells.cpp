/*
 * Turns an already read and summed-up order into finished widgets for the confirm page: plain
 * rows, the price row, traveller rows and the travellers' header. Nothing is kept between calls;
 * texts and amounts are put into labels and the widget goes back to the caller. Plain and price
 * rows are made anew at every call, while a traveller row first asks the table for a reusable cell
 * and fills it again. Sizes follow the screen, from a base of 375 by 667.
 */
#include "ConfirmOrderCells.h"

#include "AP_PriceTableViewCell.h"
#include "booking/AP_User_NameTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"

#include <QLabel>
#include <QPushButton>

namespace flightbooking {

namespace {

// A style sheet colour survives the page's own style sheet, which a palette does not.
void paint(QLabel *label, const QString &hex)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(hex));
}

// Border width, 0.5 on a 667-high screen and 1.0 on a 1334-high one. Starting with 0.5 keeps the
// product fractional before the division.
qreal hairline()
{
    return 0.5 * platform::Screen::height() / 667;
}

} // namespace

QString amountText(double amount)
{
    return QStringLiteral("¥%1").arg(amount, 0, 'f', 1);
}

// The icon shown is the separate argument; row.headImg is not read here, so a caller that wants it
// has to pass it.
platform::TableViewCell *plainRow(const ConfirmRow &row, const QString &icon, bool redCaption)
{
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBorder(hairline(), QColor(199, 199, 199));
    cell->textLabel()->setFont(platform::Fonts::system(14));
    cell->detailTextLabel()->setFont(platform::Fonts::system(14));
    cell->imageView()->setPixmap(platform::Images::named(icon));
    cell->textLabel()->setText(row.title);
    cell->detailTextLabel()->setText(row.subTitle);
    paint(cell->textLabel(), redCaption ? QStringLiteral("#FF0000") : QStringLiteral("#6d6d6d"));
    paint(cell->detailTextLabel(), QStringLiteral("#333333"));
    return cell;
}

platform::TableViewCell *priceRow(const ConfirmOrderSections &order)
{
    auto *cell = new AP_PriceTableViewCell;
    cell->whatTicket->setText(amountText(order.priceTicket));
    cell->whatInfrastructureOrFuel->setText(amountText(order.priceFuel));
    cell->whatBoatIdea->setText(amountText(order.priceAccident));
    cell->whatServiceFee->setText(amountText(order.priceCharge));
    cell->whatTotalAmount->setText(amountText(order.total()));
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBorder(hairline(), QColor(199, 199, 199));
    return cell;
}

platform::TableViewCell *travellerRow(platform::TableView *tableView, const ConfirmOrderSections &order, int row,
                                      const TravellerLook &look)
{
    const Get_Order_DataModel &traveller = order.userArr.at(row);
    // The cast gives null both when the table has no cell to reuse and when it returns one of
    // another class; a new cell is made in either case.
    auto *cell = qobject_cast<AP_User_NameTableViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("AP_User_NameTableViewCell")));
    if (!cell)
        cell = new AP_User_NameTableViewCell;
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->name->setText(traveller.PE_NAME);
    cell->department->setText(traveller.PE_Org_Name);
    cell->typeNumber->setText(traveller.PE_CLASS);
    cell->typeNo->setText(DatePoor::stringNSMakeRange(traveller.PE_NO));
    // Travellers are reviewed here, not removed, and their insurance is not changed.
    cell->deleter->hide();
    cell->deleter->setProperty("tag", row);
    // The tag carries the traveller's row and the leg: row 2 gives 9302 here and 9402 for the
    // return trip. The two ranges stay apart for up to 100 travellers.
    cell->insurance->setProperty("tag", row + 9300);
    cell->returnTrip->setProperty("tag", row + 9400);
    const int legs = int(order.seatArr.size());
    cell->showInsurance(look.insuranceOffered, legs);
    // Legs are split by '|' and their fields by ','. From "A,2,60|A,1,30" the first leg's title
    // takes "A" and "2", the second "A" and "1". value() yields an empty text for a missing leg or
    // field, so short content leaves gaps instead of reading out of range.
    const QStringList parts = traveller.PE_BX_CONTENT.split(QLatin1Char('|'));
    const auto copies = [&](int leg) {
        const QStringList fields = parts.value(leg).split(QLatin1Char(','));
        return QStringLiteral(" %1%2 %3份X30元▼").arg(order.seatArr.value(leg).a2, fields.value(0), fields.value(1));
    };
    cell->insurance->setTitle(copies(0));
    if (legs >= 2)
        cell->returnTrip->setTitle(copies(1));
    return cell;
}

QWidget *travellerHeader(int travellers)
{
    const int W = platform::Screen::width();
    const qreal s = W / 375.0;
    const qreal height = 44.0 * platform::Screen::height() / 667;
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("travellerHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("QWidget#travellerHeader { background-color: white; }"));
    header->resize(W, qRound(height));
    auto *button = new QPushButton(QStringLiteral("  乘机人"), header);
    button->setIcon(platform::Images::icon(QStringLiteral("ioc_passenger")));
    button->setFlat(true);
    button->setFont(platform::Fonts::system(14));
    button->setStyleSheet(QStringLiteral("QPushButton { color: #6D6D6D; border: none; text-align: left; }"));
    button->setGeometry(W == 414 ? 20 : 15, 0, qRound(100 * s), qRound(height));
    auto *count = new QLabel(QStringLiteral("X %1").arg(travellers), header);
    count->setObjectName(QStringLiteral("travellerCount"));
    count->setFont(platform::Fonts::system(14));
    paint(count, QStringLiteral("#6D6D6D"));
    // right() is the last column inside the button, hence the + 1. At width 375 the button spans
    // 15 to 114 and the count starts at 125.
    count->setGeometry(button->geometry().right() + 1 + qRound(10 * s), 0, qRound(44 * s), qRound(44 * s));
    return header;
}

} // namespace flightbooking
