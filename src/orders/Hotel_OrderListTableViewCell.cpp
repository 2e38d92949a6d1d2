#include "Hotel_OrderListTableViewCell.h"

#include "OrderCellKit.h"
#include "OrderRules.h"

#include "platform/ImageView.h"

#include <QLabel>

using namespace orders::kit;

Hotel_OrderListTableViewCell::Hotel_OrderListTableViewCell(Style style, const QString &reuseIdentifier,
                                                           const Hotel_OrderListModel &model, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
    , m_cellModel(model)
{
    loadUI();
}

QString Hotel_OrderListTableViewCell::forInDate(const QString &date)
{
    return orders::forInDate(date);
}

void Hotel_OrderListTableViewCell::loadUI()
{
    QWidget *content = contentView();
    const Hotel_OrderListModel &m = m_cellModel;
    const int W = screenWidth();
    const int right = contentRight();
    const QString caption = QStringLiteral("#6d6d6d");
    const QString value = QStringLiteral("#333333");

    hotel_ListStatus =
        label(content, QRect(15, 15, textWidth(m.HO_STATES, 17.5) + 5, 20), m.HO_STATES, QStringLiteral("#333333"), 16);
    hotel_ListAmount =
        label(content, QRect(right - W * 7 / 15, 15, W * 7 / 15, 20), orders::hotelAmount(m.HO_TOTAL_FEE),
              QStringLiteral("#fd8231"), 16, Qt::AlignRight | Qt::AlignVCenter);

    const int separatorTop = qRound(35 + usableHeight(7.5));
    separator(content, QRect(15, separatorTop, rowWidth() - 40, 1));

    const int captionWidth = textWidth(QStringLiteral("入住信息"), 14) + 2;
    const int iconLeft = 15 + captionWidth + 5;
    int top = separatorTop + 10;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("订  单  号"), caption, 14);
    PublicImageView = icon(content, QRect(iconLeft, top + 2, 14, 14), orders::hotelTripNatureImage(m.HO_G_OR_S));
    hotel_ListNumber = label(content, QRect(iconLeft + 19, top, W * 2 / 3, 18), m.HO_ID, value, 14);

    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("酒       店"), caption, 14);
    hotel_ListName = label(content, QRect(iconLeft, top, right - iconLeft, 18), m.HO_HOTEL_NAME, value, 14);

    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("入住信息"), caption, 14);
    hotel_ListDetail = label(content, QRect(iconLeft, top, right - iconLeft, 18), orders::hotelStayText(m), value, 14);

    top += 28;
    label(content, QRect(15, top, captionWidth, 18), QStringLiteral("入  住  人"), caption, 14);
    hotel_ListPersonName = label(content, QRect(iconLeft, top, W * 2 / 5, 18), m.HO_PE_NAMEs, value, 14);
    hotel_ListDate = label(content, QRect(right - W * 2 / 5, top, W * 2 / 5, 18), orders::first16(m.HO_ADD_TIME), value,
                           12, Qt::AlignRight | Qt::AlignVCenter);
}
