/*
 * Lays out a single line for a refund application in progress, working from the right edge
 * inwards: badge first, then the date beside it. The date label starts empty and is public for the
 * owner to fill.
 */
#include "reundingTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

constexpr qreal FontPoints = 0.0373 * 375;
constexpr int RowHeight = 35;

} // namespace

reundingTableViewCell::reundingTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    using namespace orders;
    const int W = platform::Screen::width();
    QWidget *c = contentView();
    // Centres the texts in a row of RowHeight: (35 - 18) / 2 is 8 in whole pixels. A row given
    // another height would leave them off centre.
    const int textY = (RowHeight - 18) / 2;
    label(c, QRect(15, textY, qRound(0.1733 * W), 18), QStringLiteral("退票申请"), QStringLiteral("#333333"),
          FontPoints);
    const int badgeWidth = qRound(0.24 * W);
    const int badgeX = W - 15 - badgeWidth;
    reunding_Status = label(c, QRect(badgeX, (RowHeight - 26) / 2, badgeWidth, 26), QStringLiteral("退票申请中"),
                            QStringLiteral("#ffffff"), FontPoints, Qt::AlignCenter);
    reunding_Status->setStyleSheet(QStringLiteral("background-color: #FD8231; color: white; border-radius: 10px;"));
    // The date ends about 0.02 of the width before the badge. On a screen 400 wide the badge
    // starts at 289, and the date runs from 121 to 281.
    ereunding_Date = label(c, QRect(badgeX - qRound(0.42 * W), textY, qRound(0.4 * W), 18), {},
                           QStringLiteral("#333333"), FontPoints, Qt::AlignRight | Qt::AlignVCenter);
}
