#include "SecondTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *whiteLabel(QWidget *parent, const QRectF &frame, const QString &text, const QString &color,
                   Qt::Alignment alignment)
{
    QLabel *label = orders::label(parent, frame.toRect(), text, color, 14, alignment | Qt::AlignVCenter);
    label->setStyleSheet(label->styleSheet() + QStringLiteral(" background-color: #FFFFFF;"));
    return label;
}

QPushButton *cardButton(QWidget *parent, const QRectF &frame, const QString &title, const QString &color,
                        const QString &fill)
{
    auto *button = new QPushButton(title, parent);
    button->setGeometry(frame.toRect());
    button->setFont(platform::Fonts::system(orders::scaled(14)));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background-color: %2; border: none; border-radius: 8px; }")
            .arg(color, fill));
    return button;
}

} // namespace

SecondTableViewCell::SecondTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    layoutView();
}

void SecondTableViewCell::layoutView()
{
    const qreal W = platform::Screen::width();
    const qreal C = W - 20;
    // The card lies on the row itself, over the disclosure indicator's column.
    auto *card = new QWidget(this);
    card->setGeometry(0, 0, qRound(C), 250);
    statesLab = whiteLabel(card, {15, 5, 150, 32}, QString(), QStringLiteral("#333333"), Qt::AlignLeft);
    orders::separator(card, QRectF(15, 37, C - 20, 0.6).toAlignedRect());
    const qreal amountWidth = orders::scaled(155);
    amountLab = whiteLabel(card, {W - amountWidth - 30, 5, amountWidth, 32}, QStringLiteral("￥"),
                           QStringLiteral("#fd8231"), Qt::AlignRight);
    OrderNumLab = whiteLabel(card, {15, 37.6, C - 32, 32}, QStringLiteral("订 单  号：  "), QStringLiteral("#333333"),
                             Qt::AlignLeft);
    payTypeLab = whiteLabel(card, {15, 69.6, C - 130, 32}, QStringLiteral("支付方式： "), QStringLiteral("#333333"),
                            Qt::AlignLeft);
    orders::separator(card, QRectF(15, 106.6, C - 20, 0.6).toAlignedRect());
    cancelBtn = cardButton(card, {C / 2 - 50, 112.2, C / 4, 30}, QStringLiteral("取消订单"), "#000000",
                           QStringLiteral("#ebebeb"));
    payBtn = cardButton(card, {3 * C / 4 - 20, 112.2, C / 4, 30}, QString(), "#FFFFFF", QStringLiteral("#fd8231"));
    connect(cancelBtn, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->Train_CancellAction();
    });
    connect(payBtn, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->Train_PayBtnAction();
    });
}

void SecondTableViewCell::apply(const train::ResultCard &card)
{
    statesLab->setText(card.state);
    amountLab->setText(card.amount);
    OrderNumLab->setText(card.number);
    payTypeLab->setText(card.payType);
    payBtn->setText(card.payTitle);
    // Before the order arrives the button has no title; it still pays.
    payBtn->setAccessibleName(card.payTitle.isEmpty() ? QStringLiteral("支付") : QString());
    cancelBtn->setVisible(card.cancelShown);
    payBtn->setVisible(card.payShown);
}
