#include "Hotel_ApprovalTableViewCell.h"

#include "OrderCellKit.h"
#include "OrderRules.h"

#include <QLabel>

using namespace orders::kit;

Hotel_ApprovalTableViewCell::Hotel_ApprovalTableViewCell(Style style, const QString &reuseIdentifier,
                                                         const Hotel_OrderListModel &model, int checkStats,
                                                         QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_cellModel(model)
    , m_seleCheckTypeStats(checkStats)
{
    loadUI();
}

QString Hotel_ApprovalTableViewCell::forInDate(const QString &date)
{
    return orders::forInDate(date);
}

void Hotel_ApprovalTableViewCell::loadUI()
{
    QWidget *content = contentView();
    const Hotel_OrderListModel &m = m_cellModel;
    const int W = screenWidth();
    const int right = contentRight();
    const QString caption = QStringLiteral("#6d6d6d");
    const QString value = QStringLiteral("#333333");

    ApprovalTimer = label(content, QRect(15, 15, W * 32 / 75, 20), orders::first16(m.HO_ADD_TIME), value, 16);
    hotel_ListAmount =
        label(content, QRect(right - W * 7 / 15, 15, W * 7 / 15, 20), orders::hotelAmount(m.HO_TOTAL_FEE),
              QStringLiteral("#fd8231"), 16, Qt::AlignRight | Qt::AlignVCenter);
    separator(content, QRect(15, 43, W - 40, 1));

    const int captionWidth = W * 4 / 25;
    const int valueLeft = 15 + captionWidth + 5;
    int top = 54;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("订  单  号"), caption, 14);
    hotel_ListNumber = label(content, QRect(valueLeft, top, W * 2 / 3, 18), m.HO_ID, value, 14);
    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("酒       店"), caption, 14);
    hotel_ListName = label(content, QRect(valueLeft, top, W * 13 / 25, 18), m.HO_HOTEL_NAME, value, 14);
    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("入住信息"), caption, 14);
    hotel_ListDetail = label(content, QRect(valueLeft, top, qMax(0, rowWidth() - 35 - valueLeft), 18),
                             orders::hotelStayText(m), value, 14);
    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("入  住  人"), caption, 14);
    hotel_ListPersonName = label(content, QRect(valueLeft, top, W * 2 / 5, 18), m.HO_PE_NAMEs, value, 14);

    if (m_seleCheckTypeStats != 0) {
        stateLabel = label(content, QRect(rowWidth() - 35 - W * 2 / 15, top, W * 2 / 15, 18), m.HO_CHECK_STATES, value,
                           14, Qt::AlignCenter);
        orders::kit::setTextColor(stateLabel, orders::hotelApprovalStateColor(m.HO_CHECK_STATES));
    }
}
