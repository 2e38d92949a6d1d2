/*
 * Builds the header row of an order once, in the constructor, and refills it from a HeaderLook
 * each time apply() is called. The titles and icons have fixed places, and only texts, colours and
 * images change. The ticket number line is the exception: it is created when a look brings a text
 * for it and deleted when a look has none, so a reused cell keeps no line from another order.
 */
#include "detailsOneTableViewCell.h"

#include "OrderCellKit.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QLabel>

namespace {

QLabel *plainLabel(QWidget *parent, const QRect &frame, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(frame);
    l->setFont(platform::Fonts::system(14));
    orders::setTextColor(l, QColor(0x33, 0x33, 0x33));
    return l;
}

void recolour(QLabel *label, const QColor &color)
{
    orders::setTextColor(label, color);
}

} // namespace

detailsOneTableViewCell::detailsOneTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
{
    loadUI();
}

void detailsOneTableViewCell::loadUI()
{
    QWidget *content = contentView();
    const int W = orders::screenWidth();
    // The left margin, title width and gap put the values at 85. Values behind a 14 wide icon
    // start 19 further on, at 104. The lines stand 28 apart: 15, 43, 71 and, for the ticket
    // number, 99.
    const int valueLeft = 15 + 65 + 5;
    plainLabel(content, QRect(15, 15, 65, 18), QStringLiteral("订单状态:"));
    orderDetailsStatus = plainLabel(content, QRect(valueLeft, 15, int(W * 0.4), 18), QString());
    plainLabel(content, QRect(15, 43, 65, 18), QStringLiteral("支付状态:"));
    orderPayTypImage = orders::icon(content, QRect(valueLeft, 45, 14, 14), QString());
    orderPayStatus = plainLabel(content, QRect(valueLeft + 19, 43, int(W * 0.4), 18), QString());
    DetailsAmountLabel = plainLabel(content, QRect(15, 71, 65, 18), QStringLiteral("订  单  号:"));
    ORDER_ISWEBImage = orders::icon(content, QRect(valueLeft, 73, 14, 14), QString());
    orderDetailsAmount = plainLabel(content, QRect(valueLeft + 19, 71, 250, 18), QString());
    setBorder(0.6, QColor(199, 199, 199));
    setSelectionStyle(SelectionStyle::None);
}

void detailsOneTableViewCell::apply(const orders::HeaderLook &look)
{
    orderDetailsStatus->setText(look.statusText);
    recolour(orderDetailsStatus, look.statusColor);
    orderPayStatus->setText(look.payText);
    recolour(orderPayStatus, look.payColor);
    orderPayTypImage->setImageNamed(look.payTypeImage);
    ORDER_ISWEBImage->setImageNamed(look.natureImage);
    orderDetailsAmount->setText(look.number);
    if (look.ticketNumberLine.isEmpty()) {
        // The pointer is cleared with the label, because the test below relies on null to create
        // it again.
        delete ticketNumberLabel;
        ticketNumberLabel = nullptr;
        return;
    }
    if (!ticketNumberLabel)
        ticketNumberLabel = plainLabel(contentView(), QRect(15, 99, orders::rowWidth() - 30, 18), QString());
    ticketNumberLabel->setText(look.ticketNumberLine);
}
