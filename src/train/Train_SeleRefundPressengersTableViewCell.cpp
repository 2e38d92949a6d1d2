/*
 * Builds one selectable ticket row from a copy of the ticket and the chosen flag it is constructed
 * with. The row keeps no selection state of its own: a tap is handed to the delegate, and the mark
 * drawn here stays as built unless code outside the cell changes it.
 */
#include "Train_SeleRefundPressengersTableViewCell.h"

#include "TicketRowParts.h"
#include "TrainOrderRules.h"

#include "orders/OrderCellKit.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QLabel>
#include <QPushButton>

Train_SeleRefundPressengersTableViewCell::Train_SeleRefundPressengersTableViewCell(
    Style style, const QString &reuseIdentifier, const Train_PassengersModel &RefundOrderModel, bool chosen,
    QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_model(RefundOrderModel)
{
    loadUI(chosen);
}

void Train_SeleRefundPressengersTableViewCell::loadUI(bool chosen)
{
    const int W = platform::Screen::width();
    const int unit100 = qRound(orders::scaled(100));
    QWidget *content = contentView();
    const train::TicketHead head = train::ticketHead(content, m_model);
    nameLabel = head.name;
    departmentLabel = head.department;
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge and 5
    // for the gap: a name label at y 10 and 16 high has its bottom at 25, which puts the prices at
    // 31.
    const int priceY = head.name->geometry().bottom() + 1 + 5;
    priceLabel = orders::label(content, QRect(60, priceY, W - 53 - unit100, 16),
                               QStringLiteral("票价 ¥%1").arg(m_model.TP_PRICE), QStringLiteral("#6d6d6d"), 12);
    serviceFeeLabel = orders::label(content, QRect(W - 42 - unit100, priceY, unit100, 16),
                                    QStringLiteral("服务费 ¥%1").arg(m_model.TP_PE_SERVICE_FEE),
                                    QStringLiteral("#6d6d6d"), 12, Qt::AlignRight | Qt::AlignVCenter);
    seatLabel = train::seatLabel(content, train::refundSeat(m_model), m_model.TP_SEATNAME, W - 40);

    // Refundability outranks the choice: a ticket that can't be refunded gets the blocked mark
    // even when chosen is true, and its button is left unconnected below.
    const bool open = train::refundable(m_model);
    markImage = !open ? QStringLiteral("icon_bukexuan")
                      : (chosen ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber"));
    auto *button = new ui::Button(content);
    // The button spans the row with its image at the right end, so a tap on the traveller's name
    // counts as well as one on the mark.
    button->setGeometry(15, 0, W - 30, 65);
    button->setContentHorizontalAlignment(Qt::AlignRight);
    button->setImage(platform::Images::named(markImage));
    seleBtn = button;
    // Read by the traveller, as a check box whose state is the mark's.
    seleBtn->setAccessibleName(m_model.TP_PE_NAME);
    if (open)
        connect(seleBtn, &QPushButton::clicked, this, [this] { refundBtn(); });
}

void Train_SeleRefundPressengersTableViewCell::refundBtn()
{
    // The button goes along with the ticket so that the receiver can tell which row's mark was
    // tapped.
    if (delegate)
        delegate->refundTabVClick(m_model, seleBtn);
}
