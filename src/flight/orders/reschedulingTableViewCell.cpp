/*
 * Lays out an unpaid rebooking fee with a pay button and reports taps on that button to a
 * delegate. The constructor runs loadUI once, which leaves the date, name, path and button texts
 * empty for the owner to set. The button's title goes through setMoneyTitle, which also resizes
 * the button.
 */
#include "reschedulingTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

reschedulingTableViewCell::reschedulingTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    loadUI();
}

void reschedulingTableViewCell::loadUI()
{
    using namespace orders;
    const int W = platform::Screen::width();
    QWidget *c = contentView();
    const int left = 15;
    label(c, QRect(left, 10, 60, 20), QStringLiteral("改签费"), QStringLiteral("#6d6d6d"), 14);
    QLabel *badge = label(c, QRect(left + 60, 10, 50, 20), QStringLiteral("未支付"), QStringLiteral("#FD8231"), 14,
                          Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("color: #FD8231; border: 1px solid #FD8231; border-radius: 5px;"));
    sign_date = label(c, QRect(W / 2, 10, W / 2 - left, 20), {}, QStringLiteral("#6d6d6d"), 14,
                      Qt::AlignRight | Qt::AlignVCenter);
    sign_name = label(c, QRect(left, 40, 70, 20), {}, QStringLiteral("#333333"), 14);
    // Both path labels start at 15 + 75 = 90, 5 past the end of the name label, and run to the
    // right margin.
    sing_path = label(c, QRect(left + 75, 40, W - left * 2 - 75, 20), {}, QStringLiteral("#333333"), 14);
    singed_path = label(c, QRect(left + 75, 66, W - left * 2 - 75, 20), {}, QStringLiteral("#333333"), 14);
    sign_money = actionButton(c, QRect(W - int(0.04 * W) - 120, 96, 120, 35), {});
    connect(sign_money, &QPushButton::clicked, this, [this] { payMoy(); });
}

void reschedulingTableViewCell::setMoneyTitle(const QString &title)
{
    const int W = platform::Screen::width();
    sign_money->setText(title);
    // The button is the measured text plus 20, and its right edge stays put: on a screen 375 wide
    // it ends at 360, so a text 100 wide gives a button of 120 at x = 240. The text is measured at
    // size 16, so the fit depends on the button's font matching that.
    const int width = orders::textWidth(title, 16) + 20;
    sign_money->setGeometry(W - int(0.04 * W) - width, 96, width, 35);
}

void reschedulingTableViewCell::payMoy()
{
    // Without a delegate the tap does nothing.
    if (delegate)
        delegate->payChangeTabVClick(this);
}
