/*
 * Lays out one text line with a price at its right. It sets no text itself, so the owner fills
 * both public labels.
 */
#include "SelfSignedHotelCell.h"

#include "BookingWidgets.h"

#include <QLabel>

SelfSignedHotelCell::SelfSignedHotelCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(QStringLiteral("#f4f5f6")));
    title = hotel::detailLabel(contentView(), QStringLiteral("title"), QStringLiteral("#6d6d6d"), 13);
    pric = hotel::detailLabel(contentView(), QStringLiteral("pric"), QStringLiteral("#fd8231"), 14);
    pric->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SelfSignedHotelCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    title->setGeometry(15, 0, qMax(0, w - 110), 44);
    // Starts where the title ends: at width 375 the title spans 15 to 280 and the price 280 to
    // 360.
    pric->setGeometry(w - 95, 0, 80, 44);
}
