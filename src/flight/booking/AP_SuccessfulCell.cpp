/*
 * Shows one order in two stacked blocks and turns taps on its buttons into notifications carrying
 * the order number. setModel stores the order, fills the texts and resets the buttons; showState
 * then hides or moves what the order's state rules out and lays the row out again. Call them in
 * that order whenever a row gets an order, because showState hides the buttons but never shows
 * them again.
 */
#include "AP_SuccessfulCell.h"

#include "ResultCellKit.h"
#include "ResultOrderNotifications.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/TextNumbers.h"

#include <QLabel>
#include <QPushButton>

using namespace flightbooking;

AP_SuccessfulCell::AP_SuccessfulCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *c = contentView();
    view1 = new QWidget(c);
    view2 = new QWidget(c);
    headerTypeLabel = label(view1, QStringLiteral("原始"), QStringLiteral("color: #333333;"));
    headerTypeLabel->setObjectName(QStringLiteral("headerTypeLabel"));
    price = label(view1, QStringLiteral("¥0"), QStringLiteral("color: rgb(255, 128, 0);"));
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    go = label(view2, QStringLiteral("去        程:"), QStringLiteral("color: #6d6d6d;"));
    goToCity = label(view2, QStringLiteral("北京——上海"), QStringLiteral("color: #333333;"));
    m_orderCaption = label(view2, QStringLiteral("订单号:"), QStringLiteral("color: #6d6d6d;"));
    m_paymentCaption = label(view2, QStringLiteral("支付方式:"), QStringLiteral("color: #6d6d6d;"));
    orderNumber = label(view2, QString(), QStringLiteral("color: #333333;"));
    payment = label(view2, QString(), QStringLiteral("color: #333333;"));
    isPay = new QPushButton(view1);
    isPay->setObjectName(QStringLiteral("isPay"));
    isPay->setFlat(true);
    isPay->setFocusPolicy(Qt::NoFocus);
    isPay->setFont(platform::Fonts::system(12));
    isPay->setStyleSheet(QStringLiteral("QPushButton { color: #079ceb; border: none; background: transparent; }"));

    m_topLine = line(view1, 204, 204, 204);
    footerView = line(view2, 199, 199, 199);
    // Both buttons are children of the cell and not of view2, so layoutSubviews places them in
    // cell coordinates.
    payBtn = flightbooking::payButton(this);
    button = cancelButton(this);
    connect(payBtn, &QPushButton::clicked, this, [this] { payBtnClick(); });
    connect(button, &QPushButton::clicked, this, [this] { buttonClick(); });
    setCornerRadius(5);
}

void AP_SuccessfulCell::setModel(const AP_SccessfulModel &order)
{
    m_model = order;
    orderNumber->setText(order.ORDER_ID);
    payment->setText(order.ORDER_SUBPMTYPE);
    price->setText(QStringLiteral("¥%1").arg(order.ORDER_SHOULD_FEE));
    // ORDER_SAIL is read as comma-separated fields: "1,北京,上海" gives the outbound title and 北京——上海.
    // value() yields an empty string for a missing field, so a short text leaves a city blank
    // instead of failing.
    const QStringList fields = order.ORDER_SAIL.split(QLatin1Char(','));
    goToCity->setText(QStringLiteral("%1——%2").arg(fields.value(1), fields.value(2)));
    go->setText(ui::integerValue(fields.value(0)) == 1 ? QStringLiteral("去        程:")
                                                       : QStringLiteral("返        程:"));
    isPay->setText(order.ORDER_PAYSTATIS);
    // A row handed a new order starts from what a new one shows.
    headerTypeLabel->setText(order.ORDER_PAYSTATIS);
    payBtn->show();
    button->show();
    button->setEnabled(true);
    footerView->show();
    m_cancelInPayPlace = false;
}

// Later checks override earlier ones. A monthly order in state 原始 shows 原始, with the cancel button
// in the pay button's place. An unpaid online order in that state shows its payment state and both
// buttons. Any other state replaces the line and hides both buttons, whatever was paid.
void AP_SuccessfulCell::showState()
{
    const AP_SccessfulModel &o = m_model;
    if (o.ORDER_SUBPMTYPE == QStringLiteral("月结")) {
        payBtn->hide();
        m_cancelInPayPlace = true;
        headerTypeLabel->setText(o.ORDER_STATES);
    } else {
        headerTypeLabel->setText(o.ORDER_PAYSTATIS);
    }
    if (o.ORDER_PAYSTATIS == QStringLiteral("已付款")) {
        payBtn->hide();
        m_cancelInPayPlace = true;
    }
    if (o.ORDER_STATES != QStringLiteral("原始")) {
        headerTypeLabel->setText(o.ORDER_STATES);
        payBtn->hide();
        button->hide();
    }
    if (o.isCancelled())
        footerView->hide();
    // The payment state once: beside a state line that already reads it, it would say it twice.
    isPay->setVisible(isPay->text() != headerTypeLabel->text());
    // m_cancelInPayPlace takes effect only in the layout, so the layout must run after the checks
    // above.
    layoutSubviews();
}

void AP_SuccessfulCell::payBtnClick()
{
    flightbooking::post(flightbooking::kPayNotification, m_model.ORDER_ID);
}

void AP_SuccessfulCell::buttonClick()
{
    // Disabled before posting so that a second tap cannot post the cancellation again; within this
    // class only setModel enables it.
    button->setEnabled(false);
    flightbooking::post(flightbooking::kCancelNotification, m_model.ORDER_ID);
}

void AP_SuccessfulCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    const int w = width();
    const int h = height();
    view1->setGeometry(0, 0, w, 46);
    headerTypeLabel->setGeometry(15, 15, 120, 16);
    isPay->setGeometry(140, 15, 80, 16);
    price->setGeometry(w - 135, 15, 120, 16);
    m_topLine->setGeometry(0, 45, w, 1);
    view2->setGeometry(0, 46, w, qMax(0, h - 46));
    go->setGeometry(15, 10, 90, 16);
    goToCity->setGeometry(105, 10, qMax(0, w - 120), 16);
    m_orderCaption->setGeometry(15, 36, 90, 16);
    orderNumber->setGeometry(105, 36, qMax(0, w - 120), 16);
    m_paymentCaption->setGeometry(15, 62, 90, 16);
    payment->setGeometry(105, 62, qMax(0, w - 120), 16);
    // view2 starts at 46, so in a tall enough row this line lies at h - 41 of the cell, 5 above
    // the buttons at h - 36.
    footerView->setGeometry(0, qMax(0, h - 46 - 41), w, 1);
    payBtn->setGeometry(W - 105, h - 36, 80, 31);
    // Beside the pay button, cancel spans W - 195 to W - 115, which leaves a gap of 10 before the
    // pay button at W - 105.
    if (m_cancelInPayPlace)
        button->setGeometry(W - 105, h - 36, 80, 26);
    else
        button->setGeometry(W - 195, h - 36, 80, 31);
}
