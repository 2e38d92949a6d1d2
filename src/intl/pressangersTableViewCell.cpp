/*
 * Shows two lines of text for a traveller in a cell with a disclosure arrow. The constructor only
 * creates and styles the labels; whoever uses the cell sets their texts, and layoutSubviews places
 * them by the current content width.
 */
#include "pressangersTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>

pressangersTableViewCell::pressangersTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(AccessoryType::DisclosureIndicator);
    passengerName = new QLabel(contentView());
    passengerName->setFont(platform::Fonts::system(16));
    passengerName->setStyleSheet(QStringLiteral("color:#333333;"));
    nationalityLab = new QLabel(contentView());
    nationalityLab->setFont(platform::Fonts::system(14));
    nationalityLab->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
}

void pressangersTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // Setting up the cell in the constructor may already cause a layout. nationalityLab is created
    // last, so once it exists passengerName does too.
    if (!nationalityLab)
        return;
    const int left = qRound(platform::Screen::width() * 17.5 / 375);
    // The margin is 18 on a screen 375 wide, so a content width of 20 would give -8; the floor
    // keeps the width from going negative.
    const int w = qMax(0, contentView()->width() - left - 10);
    passengerName->setGeometry(left, 12, w, 22);
    nationalityLab->setGeometry(left, 38, w, 20);
}
