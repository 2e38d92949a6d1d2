/*
 * Builds a fixed layout once, in the constructor: an icon and the total line, a thin rule, then
 * one caption and amount pair for each part of the price. The amount labels start empty; nothing
 * here fills them, and they are public members.
 */
#include "PriceTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>

PriceTableViewCell::PriceTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    createUI();
}

void PriceTableViewCell::createUI()
{
    using namespace orders;
    const int W = platform::Screen::width();
    QWidget *c = contentView();
    const QString caption = QStringLiteral("#6D6D6D");
    const QString amount = QStringLiteral("#FD8231");
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const int amountWidth = int(0.4 * W);
    // At W = 375 an amount is 150 wide and starts at 210, so its right-aligned text ends 15 short
    // of the screen's edge.
    const int amountX = W - 15 - amountWidth;
    moneyImageView = icon(c, QRect(10, 10, 18, 18), QStringLiteral("icon_price"));
    theTotalAmount = label(c, QRect(36, 9, 100, 20), QStringLiteral("总金额"), caption, 14);
    whatTotalAmount = label(c, QRect(amountX, 9, amountWidth, 20), {}, amount, 14, right);
    ui::lineView(QRect(10, 38, W - 20, 1), c);
    // Holds the addresses of the member pointers, so the loop sets the members themselves; titles
    // must keep the same order.
    QLabel **rows[][2] = {{&ticket, &whatTicket},
                          {&infrastructureOrFuel, &whatInfrastructureOrFuel},
                          {&boatIdea, &whatBoatIdea},
                          {&serviceFee, &whatServiceFee}};
    const QString titles[] = {QStringLiteral("机票"), QStringLiteral("基建/燃油"), QStringLiteral("航意险"),
                              QStringLiteral("服务费")};
    for (int i = 0; i < 4; ++i) {
        const int y = 48 + i * 28;
        *rows[i][0] = label(c, QRect(36, y, 120, 18), titles[i], caption, 14);
        *rows[i][1] = label(c, QRect(amountX, y, amountWidth, 18), {}, amount, 14, right);
    }
}
