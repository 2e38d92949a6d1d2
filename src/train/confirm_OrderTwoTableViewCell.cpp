/*
 * Draws one seat row as three labels side by side, with the price in the middle as rich text. The
 * constructor fixes fonts, colours and places from the screen width, and show() only swaps the
 * texts, so one cell can be reused for different orders.
 */
#include "confirm_OrderTwoTableViewCell.h"

#include "TrainOrderTexts.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

QLabel *label(QWidget *parent, const QString &name, const QString &color, Qt::Alignment alignment)
{
    auto *out = new QLabel(parent);
    out->setObjectName(name);
    out->setFont(platform::Fonts::system(14));
    // Callers pass only the horizontal part; vertical centring is added for all three labels.
    out->setAlignment(alignment | Qt::AlignVCenter);
    out->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return out;
}

} // namespace

confirm_OrderTwoTableViewCell::confirm_OrderTwoTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    // Leaves 15 free on each side. At a width of 375, inner is 345, split 24%, 48% and 28% into
    // about 83, 166 and 97.
    const qreal inner = platform::Screen::width() - 30;
    QWidget *content = contentView();
    confirm_OrderTwo_seatLab =
        label(content, QStringLiteral("confirm_OrderTwo_seatLab"), QStringLiteral("#333333"), Qt::AlignLeft);
    confirm_OrderTwo_seatLab->setGeometry(QRectF(15, 0, inner * 0.24, 44).toRect());
    confirm_OrderTwo_moneyLab =
        label(content, QStringLiteral("confirm_OrderTwo_moneyLab"), QStringLiteral("#fd8231"), Qt::AlignHCenter);
    // The text set in show() is markup, so the format is fixed here and not left to Qt's
    // detection.
    confirm_OrderTwo_moneyLab->setTextFormat(Qt::RichText);
    confirm_OrderTwo_moneyLab->setGeometry(QRectF(15 + inner * 0.24, 0, inner * 0.48, 44).toRect());
    confirm_OrderTwo_numLab =
        label(content, QStringLiteral("confirm_OrderTwo_numLab"), QStringLiteral("#333333"), Qt::AlignRight);
    // 0.72 is the sum of the two shares before it, so changing either means changing this offset
    // too.
    confirm_OrderTwo_numLab->setGeometry(QRectF(15 + inner * 0.72, 0, inner * 0.28, 44).toRect());
}

void confirm_OrderTwoTableViewCell::show(const QString &seat, const QString &price, const QString &count)
{
    confirm_OrderTwo_seatLab->setText(seat);
    confirm_OrderTwo_moneyLab->setText(train::seatPriceMarkup(price));
    // Keeps the price without markup, so that tags don't end up in the accessible name.
    confirm_OrderTwo_moneyLab->setAccessibleName(price);
    confirm_OrderTwo_numLab->setText(count);
}
