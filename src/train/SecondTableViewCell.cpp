/*
 * Turns a booking result into a generic order card and passes its two buttons' taps to a delegate.
 * orderCard() prepares the card before the base class is constructed, and the constructor then
 * points the cell's named members at the views the base made from it.
 */
#include "SecondTableViewCell.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The order must match card.actions in orderCard(): these values index actionButtons and are
// compared with the tapped index.
enum ActionIndex { Cancel, Pay };

orders::OrderCard orderCard(const train::ResultCard &result)
{
    orders::OrderCard card;
    card.state = result.state;
    card.stateColor = QColor(QStringLiteral("#333333"));
    card.statePoints = 14;
    card.amount = result.amount;
    card.amountPoints = 14;
    card.amountColor = QColor(QStringLiteral("#fd8231"));
    // The lines carry their captions in their texts.
    card.lines = {{QString(), result.number}, {QString(), result.payType}};
    card.actions = {{QStringLiteral("取消订单"), result.cancelShown, true}, {result.payTitle, result.payShown}};
    card.height = result.height;
    return card;
}

} // namespace

SecondTableViewCell::SecondTableViewCell(Style style, const QString &reuseIdentifier, const train::ResultCard &card,
                                         QWidget *parent)
    : OrderCardCell(style, reuseIdentifier, orderCard(card), parent)
{
    setSelectionStyle(SelectionStyle::None);
    statesLab = stateLabel;
    amountLab = amountLabel;
    // The indexes follow card.lines: 0 is the order number, 1 the payment method.
    OrderNumLab = lineViews[0].value;
    payTypeLab = lineViews[1].value;
    cancelBtn = actionButtons[Cancel];
    payBtn = actionButtons[Pay];
    // Before the order arrives the button has no title; it still pays.
    if (card.payTitle.isEmpty())
        payBtn->setAccessibleName(QStringLiteral("支付"));
    connect(this, &OrderCardCell::actionTapped, this, [this](int index) {
        // Checked at tap time, so the delegate may be set after construction.
        if (!delegate)
            return;
        if (index == Cancel)
            delegate->Train_CancellAction();
        else
            delegate->Train_PayBtnAction();
    });
}
