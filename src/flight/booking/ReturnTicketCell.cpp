/*
 * Shows a round-trip order and turns taps on its buttons into notifications. The constructor fills
 * the labels with placeholder texts; setModel() replaces the values, works out from the order
 * which buttons may show, and lays the row out again. layoutSubviews() acts on those stored flags,
 * so they must be set before it runs. The buttons call pay() and cancelOrder(), which post the
 * order's ID and leave the order itself untouched.
 */
#include "ReturnTicketCell.h"

#include "ResultCellKit.h"
#include "ResultOrderNotifications.h"

#include "platform/ImageView.h"

#include <QLabel>
#include <QPushButton>

using namespace flightbooking;

ReturnTicketCell::ReturnTicketCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *c = contentView();
    state = label(c, QStringLiteral("原始"));
    price = label(c, QStringLiteral("¥0"), QStringLiteral("color: rgb(255, 128, 0);"));
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    goTitle = label(c, QStringLiteral("去        程："));
    goCity = label(c, QStringLiteral("北京-上海"));
    toTitle = label(c, QStringLiteral("返        程："));
    toCity = label(c, QStringLiteral("上海-北京"));
    orderTitle = label(c, QStringLiteral("订  单  号："));
    orderNumber = label(c, QStringLiteral("0"));
    paymentTitle = label(c, QStringLiteral("支付方式："));
    payment = label(c, QStringLiteral("网上支付"));
    line_1 = line(c, 199, 199, 199);
    line_2 = line(c, 199, 199, 199);
    // Qualified because inside the class the member payButton hides the function of that name.
    payButton = flightbooking::payButton(c);
    cancel = cancelButton(c);
    arrowImg = new platform::ImageView(c);
    arrowImg->setImageNamed(QStringLiteral("icon_mingxizhedie"));
    connect(payButton, &QPushButton::clicked, this, [this] { pay(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancelOrder(); });
}

void ReturnTicketCell::setModel(const AP_SccessfulModel &order)
{
    m_model = order;
    state->setText(order.ORDER_STATES);
    price->setText(QStringLiteral("¥%1").arg(order.ORDER_SHOULD_FEE));
    orderNumber->setText(order.ORDER_ID);
    payment->setText(order.ORDER_SUBPMTYPE);
    // Legs are separated by "|" and their fields by ",", and the second field is the city shown.
    // "1,北京|2,上海" gives 北京-上海 out and 上海-北京 back; value() turns a missing leg or field into empty
    // text.
    const QStringList legs = order.ORDER_SAIL.split(QLatin1Char('|'));
    const QStringList a = legs.value(0).split(QLatin1Char(','));
    const QStringList b = legs.value(1).split(QLatin1Char(','));
    goCity->setText(QStringLiteral("%1-%2").arg(a.value(1), b.value(1)));
    toCity->setText(QStringLiteral("%1-%2").arg(b.value(1), a.value(1)));
    // Payment is offered just for an order still in state 原始 that is neither settled monthly (月结)
    // nor already paid (已付款).
    m_payShown = order.ORDER_SUBPMTYPE != QStringLiteral("月结") && order.ORDER_PAYSTATIS != QStringLiteral("已付款")
        && order.ORDER_STATES == QStringLiteral("原始");
    m_cancelled = order.isCancelled();
    m_ticketed = order.isTicketed();
    // Undoes the lock from cancelOrder(), as a reused cell may now show another order.
    cancel->setEnabled(true);
    // The state label's width and the flags may have changed, so positions and visibility are
    // redone at once.
    layoutSubviews();
}

void ReturnTicketCell::pay()
{
    flightbooking::post(flightbooking::kPayNotification, m_model.ORDER_ID);
}

void ReturnTicketCell::cancelOrder()
{
    // Stops a second tap from posting the cancellation twice; the button stays off until the next
    // setModel().
    cancel->setEnabled(false);
    flightbooking::post(flightbooking::kCancelNotification, m_model.ORDER_ID);
}

void ReturnTicketCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int right = w - 15;
    state->setGeometry(15, 15, qMax(0, state->sizeHint().width()), 16);
    // QRect::right() is left + width - 1, hence the extra 1. A 28 wide state in a 320 wide row has
    // right() 42, so the amount runs from 58 to 305.
    price->setGeometry(state->geometry().right() + 1 + 15, 15, qMax(0, right - state->geometry().right() - 16), 16);
    line_1->setGeometry(15, 15 + 16 + 10, right - 15, 1);
    const int titleWidth = goTitle->sizeHint().width();
    const int valueLeft = 15 + titleWidth + 15;
    int y = line_1->geometry().bottom() + 1 + 10;
    const QList<std::pair<QLabel *, QLabel *>> pairs{
        {goTitle, goCity}, {toTitle, toCity}, {orderTitle, orderNumber}, {paymentTitle, payment}};
    for (const auto &[title, value] : pairs) {
        title->setGeometry(15, y, titleWidth, 16);
        value->setGeometry(valueLeft, y, qMax(0, right - 20 - valueLeft), 16);
        y += 16 + 10;
    }
    line_2->setGeometry(15, y, right - 15, 1);
    // The text rows start at 52 and take 26 each, which puts the rule at 156 and the buttons at
    // 162; a 200 high row leaves them a height of 33.
    const int buttonTop = y + 1 + 5;
    const int buttonHeight = qMax(0, h - 5 - buttonTop);
    payButton->setVisible(m_payShown);
    // Cancel moves into the right-hand place when there is nothing to pay.
    if (m_payShown) {
        payButton->setGeometry(right - 80, buttonTop, 80, buttonHeight);
        cancel->setGeometry(right - 80 - 15 - 80, buttonTop, 80, buttonHeight);
    } else {
        cancel->setGeometry(right - 80, buttonTop, 80, buttonHeight);
    }
    cancel->setVisible(!m_cancelled && !m_ticketed);
    line_2->setVisible(!m_cancelled);
    const QSize arrow = arrowImg->image().deviceIndependentSize().toSize();
    arrowImg->setGeometry(right - arrow.width(), (h - arrow.height()) / 2, arrow.width(), arrow.height());
}
