/*
 * Builds the price row once, in the constructor: the captions are fixed, and the three amounts
 * stay blank until the code that uses the row sets the public labels.
 */
#include "train_PriceTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/LineView.h"

#include <QLabel>

train_PriceTableViewCell::train_PriceTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    loadUI();
}

void train_PriceTableViewCell::loadUI()
{
    using orders::scaled;
    const int W = platform::Screen::width();
    QWidget *content = contentView();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    pariceIconImageView = orders::icon(content, QRect(qRound(scaled(17.5)), 10, 18, 18), QStringLiteral("icon_price"));
    // QRect::right() is the last column inside the icon, hence the + 1: an icon at x 18 has
    // right() 35, and the captions start at 51.
    const int captionX = pariceIconImageView->geometry().right() + 1 + 15;
    const int captionWidth = qRound(scaled(60));
    const int valueWidth = qRound(scaled(175));
    // Counted back from the right margin, so the amounts end 15 points from the edge on every
    // width.
    const int valueX = W - 15 - valueWidth;
    orders::label(content, QRect(captionX, 10, captionWidth, 18), QStringLiteral("总金额"), QStringLiteral("#6d6d6d"),
                  14);
    allMoneyLab =
        orders::label(content, QRect(valueX, 10, valueWidth, 18), QString(), QStringLiteral("#fd8231"), 14, right);
    // The total ends at 28; the line lies 10 points below it, and the ticket amount starts 10
    // points under the line, at 49.
    ui::lineView(QRectF(15, 38, W - 30, 0.6).toAlignedRect(), content);
    orders::label(content, QRect(captionX, 49, captionWidth, 18), QStringLiteral("车票"), QStringLiteral("#6d6d6d"),
                  14);
    train_pariceLab =
        orders::label(content, QRect(valueX, 49, valueWidth, 18), QString(), QStringLiteral("#333333"), 14, right);
    orders::label(content, QRect(captionX, 77, captionWidth, 18), QStringLiteral("服务费"), QStringLiteral("#6d6d6d"),
                  14);
    service_PariceLab =
        orders::label(content, QRect(valueX, 77, valueWidth, 18), QString(), QStringLiteral("#333333"), 14, right);
}
