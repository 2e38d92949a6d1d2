/*
 * Displays one ticket, m_SelePassengerModel, as a table: six rows about the traveller and, when
 * the ticket's refund state calls for them, a second section about the refund. The page requests
 * nothing and only reads the ticket, which therefore has to be set before the table asks for its
 * rows. cellForRowAtIndexPath() lets personalCell() or refundCell() fill a row and then applies
 * the look the rows share.
 */
#include "Train_passengerViewController.h"

#include "TrainOrderRules.h"

#include "orders/OrderCellKit.h"
#include "orders/OrderRules.h"
#include "platform/Dialler.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/DatePoor.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Indexed by the row of the first section, with the traveller's name at 0.
const QStringList kIcons{"ico_user_logo", "ico_certificate_type", "ico_certificate",
                         "ico_dep",       "ico_number",           "ico_phone"};
// Starts at row 1, since row 0 shows the name without a title; the order must match the values
// array in personalCell().
const QStringList kPersonalTitles{"证件类型", "证件号", "成本中心", "项目编号", "手机号"};
// Indexed by the row of the refund section and matched by the switch in refundCell(). A row count
// below five drops titles from the end.
const QStringList kRefundTitles{"退票申请", "退款状态", "票价", "退票费", "实退金额"};

QFont arial()
{
    return platform::Fonts::named(QStringLiteral("Arial"), orders::scaled(14));
}

} // namespace

Train_passengerViewController::Train_passengerViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_passengerViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("乘车人信息"));
    const int W = platform::Screen::width();
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    // Takes 64 off the screen height and then 598/603 of the rest: on a screen 667 high, 603
    // remain and the table gets 598.
    m_table->setGeometry(0, 0, W, qRound((platform::Screen::height() - 64) * 598.0 / 603));
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(QColor(199, 199, 199));
    m_table->setSeparatorInset(QMargins(qRound(orders::scaled(10)), 0, qRound(orders::scaled(15)), 0));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

int Train_passengerViewController::numberOfSections(platform::TableView *)
{
    // Asks the same rule as the row count, so the refund heading never stands above an empty
    // section.
    return train::passengerRefundRows(m_SelePassengerModel.TP_REFOUND_STATES) > 0 ? 2 : 1;
}

int Train_passengerViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    // Six is the name row plus the five entries of kPersonalTitles; a new title needs a new value,
    // an icon and a higher count here.
    return section == 0 ? 6 : train::passengerRefundRows(m_SelePassengerModel.TP_REFOUND_STATES);
}

qreal Train_passengerViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    // The name row's 65 matches the height of the call button placed in it.
    return indexPath.section == 0 && indexPath.row == 0 ? 65 : 40;
}

qreal Train_passengerViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    // Scaled from a layout 603 high below the bar: at a screen height of 667 the headers are 5 and
    // 30, and they grow with taller screens.
    return (platform::Screen::height() - 64) * (section == 0 ? 5.0 : 30.0) / 603;
}

QWidget *Train_passengerViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    if (section == 0)
        return nullptr;
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    auto *header = new QWidget;
    // Unlike the header's own height, these scale with the full screen height: at 667 the heading
    // sits at y 10 and is 16 high, inside a header of 30.
    orders::label(header, QRect(0, qRound(H * 10.0 / 667), W / 6, qRound(H * 16.0 / 667)), QStringLiteral("退票"),
                  QStringLiteral("#6D6D6D"), 14, Qt::AlignCenter);
    return header;
}

platform::TableViewCell *Train_passengerViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                              const platform::IndexPath &indexPath)
{
    platform::TableViewCell *cell = indexPath.section == 0 ? personalCell(indexPath.row) : refundCell(indexPath.row);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    // Both builders leave the font and colours of these two labels to this place, so the sections
    // look alike. The refund state label is a separate one and keeps the colour and size
    // refundCell() gives it.
    for (QLabel *label : {cell->textLabel(), cell->detailTextLabel()})
        label->setFont(arial());
    orders::setTextColor(cell->textLabel(), QColor(109, 109, 109));
    orders::setTextColor(cell->detailTextLabel(), QColor(51, 51, 51));
    // The blanks after the refund time alone leave too little room for the state label beside it.
    if (indexPath.section == 1 && indexPath.row == 0)
        cell->detailTextLabel()->setStyleSheet(
            cell->detailTextLabel()->styleSheet()
            + QStringLiteral(" padding-right: %1px;").arg(qRound(orders::scaled(30))));
    return cell;
}

platform::TableViewCell *Train_passengerViewController::personalCell(int row)
{
    const Train_PassengersModel &ticket = m_SelePassengerModel;
    using Style = platform::TableViewCell::Style;
    // Subtitle puts the organisation under the name in the tall first row; Value1 sets title and
    // value side by side in the others.
    auto *cell = new platform::TableViewCell(row == 0 ? Style::Subtitle : Style::Value1, QStringLiteral("cellID"));
    cell->imageView()->setPixmap(platform::Images::named(kIcons.value(row)));
    if (row == 0) {
        cell->textLabel()->setText(ticket.TP_PE_NAME);
        cell->detailTextLabel()->setText(ticket.TP_ORG_NAME);
        auto *call = new QPushButton(cell->contentView());
        call->setGeometry(platform::Screen::width() - 80, 0, 65, 65);
        call->setIcon(QIcon(platform::Images::named(QStringLiteral("ico_call-contact-0"))));
        call->setIconSize(QSize(40, 40));
        call->setFlat(true);
        call->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        call->setAccessibleName(QStringLiteral("拨打电话"));
        connect(call, &QPushButton::clicked, this, [this] { telBtn(); });
        return cell;
    }
    // Row 1 reads entry 0, the last row 5 reads entry 4. Titles and icons are fetched with
    // value(), which gives an empty string beyond the end, but this plain array has no such check,
    // so the row count must not outgrow it.
    const QString values[] = {ticket.TP_PE_CLASS, DatePoor::stringNSMakeRange(ticket.TP_PE_NO), ticket.TP_COST_NAME,
                              ticket.TP_PROJECT_NO, ticket.TP_PE_PHONE};
    cell->textLabel()->setText(kPersonalTitles.value(row - 1));
    cell->detailTextLabel()->setText(values[row - 1]);
    return cell;
}

platform::TableViewCell *Train_passengerViewController::refundCell(int row)
{
    const Train_PassengersModel &ticket = m_SelePassengerModel;
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("cellID"));
    cell->textLabel()->setText(kRefundTitles.value(row));
    // An open application shows its time and a fixed orange text; any other state is printed in
    // red in the service's own words, without a time.
    const bool applied = ticket.TP_REFOUND_STATES == train::kRefundApplied;
    switch (row) {
    case 0: {
        if (applied)
            cell->detailTextLabel()->setText(ticket.TP_REFOUND_TIME + QStringLiteral("       "));
        const int W = platform::Screen::width();
        const int width = qRound(orders::scaled(60));
        // The label ends 20 short of the screen's right edge: with W 375 and a scaled width of 60
        // it runs from 295 to 355. Its height of 40 is that of the row.
        QLabel *state = orders::label(cell->contentView(), QRect(W - 20 - width, 0, width, 40),
                                      applied ? QStringLiteral("申请中") : ticket.TP_REFOUND_STATES,
                                      applied ? QStringLiteral("#fd8231") : orders::standardRed().name(), 14,
                                      Qt::AlignRight | Qt::AlignVCenter);
        state->setObjectName(QStringLiteral("refundState"));
        break;
    }
    case 1:
        cell->detailTextLabel()->setText(ticket.TP_TMONEY_STATES);
        break;
    case 2:
        cell->detailTextLabel()->setText(train::amountAsSent(ticket.TP_PRICE));
        break;
    case 3:
        cell->detailTextLabel()->setText(train::amountAsSent(ticket.TP_REFOUND_FEE));
        break;
    // Reached by row 4, the amount actually paid back.
    default:
        cell->detailTextLabel()->setText(train::amountAsSent(ticket.TP_TMONEY_FEE));
        break;
    }
    return cell;
}

void Train_passengerViewController::telBtn()
{
    // Only what can be dialled leaves the app; an empty number places no call.
    platform::Dialler::call(m_SelePassengerModel.TP_PE_PHONE);
}
