/*
 * Lays out two date lines on the left and the night count on the right. It sets no text itself, so
 * the owner fills the public labels.
 */
#include "ReturnCell.h"

#include "BookingWidgets.h"

#include <QLabel>

ReturnCell::ReturnCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    startDate = hotel::detailLabel(contentView(), QStringLiteral("startDate"), QStringLiteral("#333333"), 14);
    endDate = hotel::detailLabel(contentView(), QStringLiteral("endDate"), QStringLiteral("#333333"), 14);
    numberDay = hotel::detailLabel(contentView(), QStringLiteral("numberDay"), QStringLiteral("#fd8231"), 14);
    numberDay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ReturnCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = width();
    startDate->setGeometry(15, 12, w - 110, 22);
    endDate->setGeometry(15, 41, w - 110, 22);
    // Starts where the date labels end, as 15 + (w - 110) = w - 95, and sits midway between the
    // two lines.
    numberDay->setGeometry(w - 95, 26, 80, 22);
}
