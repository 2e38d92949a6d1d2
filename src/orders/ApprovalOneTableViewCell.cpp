#include "ApprovalOneTableViewCell.h"

#include "OrderCellKit.h"
#include "OrderRules.h"
#include "orderPathView.h"

#include <QLabel>

using namespace orders::kit;

ApprovalOneTableViewCell::ApprovalOneTableViewCell(Style style, const QString &reuseIdentifier,
                                                   const ApprovalModel &model, int checkStats, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_cellModel(model)
    , m_seleCheckTypeStats(checkStats)
{
    loadUI();
}

void ApprovalOneTableViewCell::loadUI()
{
    QWidget *content = contentView();
    const int W = screenWidth();
    const QString caption = QStringLiteral("#6d6d6d");
    const QString value = QStringLiteral("#333333");

    ApprovalTimer = label(content, QRect(15, 15, W * 32 / 75, 20), QString(), value, 16);
    // The content ends left of the disclosure indicator; the amount ends there too rather than under the indicator,
    // where its last digits would be cut off.
    const int moneyWidth = W * 4 / 15;
    approvalMoney = label(content, QRect(qMin(int(W * 0.64), contentRight() - moneyWidth), 15, moneyWidth, 20),
                          QString(), QStringLiteral("#FD8231"), 16, Qt::AlignRight | Qt::AlignVCenter);
    separator(content, QRect(15, 43, W - 40, 1));

    const int numberTop = 54;
    label(content, QRect(15, numberTop, W * 2 / 15, 18), QStringLiteral("订单号"), caption, 14);
    const int valueLeft = 15 + W * 2 / 15 + 5;
    ApprovalAmount = label(content, QRect(valueLeft, numberTop, W * 2 / 3, 18), QString(), value, 14);

    const QStringList &segments = m_cellModel.approModelArr;
    for (int i = 0; i < segments.size(); ++i) {
        const orders::SegmentLine line = orders::segmentLine(segments[i], i);
        segmentLines << new orderPathView(QRect(0, numberTop + 28 + 28 * i, rowWidth(), 18), line.number, line.date,
                                          line.route, content);
    }

    const int passengerTop = numberTop + 28 + 28 * int(segments.size());
    label(content, QRect(15, passengerTop, W * 4 / 25, 18), QStringLiteral("乘机人"), caption, 14);
    approvalName = label(content, QRect(valueLeft, passengerTop, W * 2 / 5, 18), QString(), value, 14);

    if (m_seleCheckTypeStats != 0) {
        const orders::StateLabel state = orders::flightApprovalState(m_cellModel.ORDER_CHECKSTATES);
        stateLabel = label(content, QRect(rowWidth() - 35 - W * 2 / 15, passengerTop, W * 2 / 15, 18), state.text,
                           value, 14, Qt::AlignCenter);
        orders::kit::setTextColor(stateLabel, state.color);
    }
}
