/*
 * Shows one night as three labels on a transparent row, so the dark panel behind stays visible;
 * setNight fills them and layoutSubviews places them from both edges.
 */
#include "DetailedViewCell.h"

#include "BookingWidgets.h"

#include <QLabel>

DetailedViewCell::DetailedViewCell()
    : platform::TableViewCell(Style::Value1, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    date = hotel::detailLabel(contentView(), QStringLiteral("date"), QStringLiteral("white"), 14);
    numberRoom = hotel::detailLabel(contentView(), QStringLiteral("numberRoom"), QStringLiteral("white"), 14);
    price = hotel::detailLabel(contentView(), QStringLiteral("price"), QStringLiteral("#ff9500"), 14);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Rooms and price hang on the right edge: at width 375 the rooms start at 310 and the price runs
// from 205 to 305.
void DetailedViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    date->setGeometry(15, 0, 100, 44);
    numberRoom->setGeometry(w - 65, 0, 50, 44);
    price->setGeometry(numberRoom->x() - 105, 0, 100, 44);
}

// The parameters hide the labels of the same name, so those need this->.
void DetailedViewCell::setNight(const QString &date, const QString &price, const QString &rooms)
{
    this->date->setText(date);
    this->price->setText(QStringLiteral("¥ %1").arg(price));
    numberRoom->setText(QStringLiteral("X %1间").arg(rooms));
}
