/*
 * Lays out a title over a line of two buttons, which are made without captions and show none until
 * the owner sets them.
 */
#include "DetailsCell.h"

#include "BookingWidgets.h"

#include "ui/Button.h"

#include <QLabel>

DetailsCell::DetailsCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    title = hotel::detailLabel(contentView(), QStringLiteral("title"), QStringLiteral("#333333"), 15);
    address = hotel::detailButton(contentView(), QStringLiteral("address"), QString(), QStringLiteral("#6d6d6d"), 13);
    allHotelImage =
        hotel::detailButton(contentView(), QStringLiteral("allHotelImage"), QString(), QStringLiteral("#079ceb"), 13);
}

void DetailsCell::add() {}

// The address stops 5 short of the right-hand button: at width 375 it runs from 15 to 280 and the
// button from 285 to 360.
void DetailsCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    title->setGeometry(15, 5, qMax(0, w - 30), 20);
    address->setGeometry(15, 28, qMax(0, w - 110), 20);
    allHotelImage->setGeometry(w - 90, 28, 75, 20);
}
