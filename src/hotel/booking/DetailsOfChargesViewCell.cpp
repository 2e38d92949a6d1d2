/*
 * Puts four labels into the content view of a price row and places them whenever the cell lays
 * itself out. Fonts, colours and texts are left to the code that creates and fills the cell.
 */
#include "DetailsOfChargesViewCell.h"

#include <QLabel>

namespace {

QLabel *rowLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

DetailsOfChargesViewCell::DetailsOfChargesViewCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    date = rowLabel(contentView(), QStringLiteral("date"));
    breakfast = rowLabel(contentView(), QStringLiteral("breakfast"));
    price = rowLabel(contentView(), QStringLiteral("price"));
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numberRoom = rowLabel(contentView(), QStringLiteral("numberRoom"));
    numberRoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DetailsOfChargesViewCell::layoutSubviews()
{
    // The base class goes first, so that its layout is done before the content view's size is
    // read.
    platform::TableViewCell::layoutSubviews();
    // Date and breakfast on the left; price and rooms kept to the right edge.
    const int w = contentView()->width();
    const int h = contentView()->height();
    date->setGeometry(15, 0, 100, h);
    numberRoom->setGeometry(w - 65, 0, 50, h);
    price->setGeometry(w - 65 - 90, 0, 85, h);
    // In a row 375 wide the price starts at 220, so breakfast gets 95 and ends at 215, 5 short of
    // it. A very narrow row gives it a width of 0, not a negative one.
    breakfast->setGeometry(120, 0, qMax(0, price->x() - 125), h);
}
