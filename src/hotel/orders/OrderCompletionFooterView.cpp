/*
 * Lays out two buttons and turns their clicks into a number passed to block, leaving the action to
 * the page. The cancel button has two kinds of off: busy, which can be undone, and cancelled,
 * which m_cancelled makes final for this view.
 */
#include "OrderCompletionFooterView.h"

#include "platform/Fonts.h"
#include "ui/Button.h"

OrderCompletionFooterView::OrderCompletionFooterView(QWidget *parent)
    : platform::ColorView(Qt::transparent, parent)
{
    setObjectName(QStringLiteral("OrderCompletionFooterView"));
    orderDetails = new ui::Button(this);
    orderDetails->setObjectName(QStringLiteral("orderDetails"));
    orderDetails->setTitle(QStringLiteral("取消订单"));
    orderDetails->setTitleColor(Qt::black);
    orderDetails->setFont(platform::Fonts::system(15));
    orderDetails->setStyleSheet(
        QStringLiteral("QPushButton{background:#f4f5f6;border:1px solid #C7C7C7;border-radius:5px;}"));
    connect(orderDetails, &QPushButton::clicked, this, [this] { details(); });

    myOrder = new ui::Button(this);
    myOrder->setObjectName(QStringLiteral("myOrder"));
    myOrder->setTitle(QStringLiteral("订单列表"));
    myOrder->setTitleColor(Qt::white);
    myOrder->setFont(platform::Fonts::system(15));
    myOrder->setStyleSheet(QStringLiteral("QPushButton{background:#079ceb;border:none;border-radius:5px;}"));
    connect(myOrder, &QPushButton::clicked, this, [this] { myOrderClick(); });
}

void OrderCompletionFooterView::details()
{
    // Checked at the click, so the block may be set after construction; without one the click does
    // nothing.
    if (block)
        block(1);
}

void OrderCompletionFooterView::myOrderClick()
{
    if (block)
        block(2);
}

void OrderCompletionFooterView::disableCancel()
{
    // Set so that a later setCancelBusy(false) cannot switch the button on again for a cancelled
    // order.
    m_cancelled = true;
    orderDetails->setEnabled(false);
    orderDetails->setTitleColor(QColor(QStringLiteral("#6d6d6d")));
    orderDetails->setStyleSheet(
        QStringLiteral("QPushButton{background:rgb(199,199,199);border:1px solid #C7C7C7;border-radius:5px;}"));
}

void OrderCompletionFooterView::setCancelBusy(bool busy)
{
    // After a cancel this call has no effect in either direction.
    if (!m_cancelled)
        orderDetails->setEnabled(!busy);
}

// Two buttons side by side with a margin of 15 around and between them.
void OrderCompletionFooterView::resizeEvent(QResizeEvent *event)
{
    platform::ColorView::resizeEvent(event);
    const int gap = 15;
    // Three gaps leave the rest for two equal widths: at 375 each button gets 165, and the second
    // runs from 195 to 360. An odd remainder loses one pixel to the integer division.
    const int w = (width() - 3 * gap) / 2;
    orderDetails->setGeometry(gap, 0, w, height());
    myOrder->setGeometry(2 * gap + w, 0, w, height());
}
