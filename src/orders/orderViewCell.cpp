#include "orderViewCell.h"

#include "OrderCellKit.h"
#include "OrderRules.h"
#include "orderPathView.h"
#include "orderTabdelegate.h"

#include "platform/ImageView.h"

#include <QLabel>
#include <QPushButton>

using namespace orders::kit;

orderViewCell::orderViewCell(Style style, const QString &reuseIdentifier, const orderModel &model, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_cellModel(model)
{
    loadUI();
}

void orderViewCell::loadUI()
{
    QWidget *content = contentView();
    const orderModel &m = m_cellModel;
    const int W = screenWidth();
    const int right = contentRight();

    const int stateWidth = qMin(textWidth(m.ORDER_STATES, 17.5) + 5, int(W * 0.4));
    orderStatus = label(content, QRect(15, 15, stateWidth, 20), m.ORDER_STATES, QStringLiteral("#333333"), 16);
    const orders::PayStatusArea area =
        orders::flightPayStatusArea(m.ORDER_STATES, m.ORDER_SUBPMTYPE, m.ORDER_PAYSTATIS);
    statusPayImge = icon(content, QRect(15 + stateWidth, 18, 14, 14), area.image);
    statusPayLabel = label(content, QRect(15 + stateWidth + 17, 16, textWidth(area.text, 14) + 4, 18), area.text,
                           QStringLiteral("#333333"), 14);
    statusPayImge->setVisible(area.visible);
    statusPayLabel->setVisible(area.visible);
    const int amountLeft = statusPayLabel->geometry().right() + 5;
    Amount = label(content, QRect(amountLeft, 15, qMax(0, right - amountLeft), 20), QString(),
                   QStringLiteral("#FD8231"), 17.5, Qt::AlignRight | Qt::AlignVCenter);

    const int separatorTop = qRound(35 + usableHeight(7.5));
    separator(content, QRect(15, separatorTop, rowWidth() - 40, 1));

    const int numberTop = separatorTop + 10;
    const int captionWidth = textWidth(QStringLiteral("订单号"), 14) + 2;
    label(content, QRect(15, numberTop, captionWidth, 18), QStringLiteral("订单号"), QStringLiteral("#6d6d6d"), 14);
    PublicImageView = icon(content, QRect(15 + captionWidth + 5, numberTop + 2, 14, 14),
                           orders::flightTripNatureImage(m.ORDER_ISWEB));
    orderAmount = label(content, QRect(15 + captionWidth + 24, numberTop, W * 2 / 3, 18), QString(),
                        QStringLiteral("#333333"), 14);

    for (int i = 0; i < m.pathModelArr.size(); ++i) {
        const orders::SegmentLine line = orders::segmentLine(m.pathModelArr[i], i);
        segmentLines << new orderPathView(QRect(0, numberTop + 28 + 28 * i, rowWidth(), 18), line.number, line.date,
                                          line.route, content);
    }

    const int passengerTop = numberTop + 28 + 28 * int(m.pathModelArr.size());
    const int passengerCaption = textWidth(QStringLiteral("乘机人"), 14) + 2;
    label(content, QRect(15, passengerTop, passengerCaption, 18), QStringLiteral("乘机人"), QStringLiteral("#6d6d6d"),
          14);
    name = label(content, QRect(15 + passengerCaption + 5, passengerTop, W * 2 / 5, 18), QString(),
                 QStringLiteral("#333333"), 14);
    orderDate = label(content, QRect(right - W * 2 / 5, passengerTop, W * 2 / 5, 18), QString(),
                      QStringLiteral("#333333"), 12, Qt::AlignRight | Qt::AlignVCenter);

    if (orders::flightPayRule(m)) {
        payBtn = actionButton(content, QRect(right - 80, passengerTop + 23, 80, 30), QStringLiteral("立即支付"));
        connect(payBtn, &QPushButton::clicked, this, &orderViewCell::payACT);
    }
}

void orderViewCell::payACT()
{
    if (delegate)
        delegate->payTabeleViewClick(m_cellModel.ORDER_ID, m_cellModel.ORDER_SUBPMTYPE);
}
