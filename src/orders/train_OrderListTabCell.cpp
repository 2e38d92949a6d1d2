#include "train_OrderListTabCell.h"

#include "OrderCellKit.h"
#include "OrderRules.h"
#include "train_OrderListCellDelegate.h"

#include "platform/ImageView.h"

#include <QLabel>
#include <QPushButton>

using namespace orders::kit;

train_OrderListTabCell::train_OrderListTabCell(Style style, const QString &reuseIdentifier,
                                               const Train_OrderListModel &model, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_cellModel(model)
{
    loadUI();
}

void train_OrderListTabCell::loadUI()
{
    QWidget *content = contentView();
    const Train_OrderListModel &m = m_cellModel;
    const int W = screenWidth();
    const int right = contentRight();
    const QString caption = QStringLiteral("#6d6d6d");
    const QString value = QStringLiteral("#333333");

    const QString state = orders::trainStateText(m);
    const int stateWidth = textWidth(state, 17.5) + 5;
    Train_orderStatus = label(content, QRect(15, 15, stateWidth, 20), state, value, 16);
    const orders::TrainPayState pay = orders::trainPayState(m);
    Train_statusPayImge = icon(content, QRect(15 + stateWidth, 18, 14, 14), pay.statusImage);
    Train_statusPayLabel = label(content, QRect(15 + stateWidth + 17, 16, textWidth(pay.statusText, 14) + 4, 18),
                                 pay.statusText, value, 14);
    Train_statusPayImge->setVisible(pay.statusVisible);
    Train_statusPayLabel->setVisible(pay.statusVisible);
    Train_Amount = label(content, QRect(right - W * 7 / 15, 15, W * 7 / 15, 20), orders::trainAmount(m.TR_SHOULD_FEE),
                         QStringLiteral("#fd8231"), 16, Qt::AlignRight | Qt::AlignVCenter);

    const int separatorTop = qRound(35 + usableHeight(7.5));
    separator(content, QRect(15, separatorTop, rowWidth() - 40, 1));

    const int captionWidth = textWidth(QStringLiteral("订单号"), 14) + 2;
    const int valueLeft = 15 + captionWidth + 5;
    int top = separatorTop + 10;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("订单号"), caption, 14);
    PublicImageView = icon(content, QRect(valueLeft, top + 2, 14, 14), orders::flightTripNatureImage(m.TR_ISWEB));
    Train_orderAmount = label(content, QRect(valueLeft + 19, top, W * 2 / 3, 18), m.TR_CODE, value, 14);

    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("行   程"), caption, 14);
    const QString day = m.TR_FDATE.mid(5, 5);
    const int dayWidth = textWidth(day, 14) + 4;
    Train_orderGoDate = label(content, QRect(valueLeft, top, dayWidth, 18), day, QStringLiteral("#FD8231"), 14);
    Train_planPath =
        label(content, QRect(valueLeft + dayWidth, top, qMax(0, right - valueLeft - dayWidth), 18),
              QStringLiteral("%1-%2 (%3张)").arg(m.TR_FNAME, m.TR_TNAME, m.Train_Passenger_Count), value, 14);

    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("乘车人"), caption, 14);
    Train_name = label(content, QRect(valueLeft, top, W * 2 / 5, 18), m.Train_Passenger_Content, value, 14);
    Train_orderDate = label(content, QRect(right - W * 2 / 5, top, W * 2 / 5, 18), orders::first16(m.TR_ADD_TIME),
                            value, 12, Qt::AlignRight | Qt::AlignVCenter);

    Train_payBtn = actionButton(content, QRect(right - 90, top + 23, 90, 30), pay.buttonTitle);
    Train_payBtn->setVisible(pay.buttonVisible);
    connect(Train_payBtn, &QPushButton::clicked, this, &train_OrderListTabCell::payACT);
}

void train_OrderListTabCell::payACT()
{
    if (delegate)
        delegate->payTrainOrderListCell(m_cellModel);
}
