/*
 * Shows one guest as two stacked lines of text with a disclosure arrow, keeping a copy of the
 * guest for whoever handles the tap.
 */
#include "PeopleCell.h"

#include "hotel/booking/BookingWidgets.h"

#include <QLabel>

PeopleCell::PeopleCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    name = hotel::detailLabel(contentView(), QStringLiteral("name"), QStringLiteral("#333333"), 15);
    org = hotel::detailLabel(contentView(), QStringLiteral("org"), QStringLiteral("#6d6d6d"), 13);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

// Both labels are overwritten, so an empty organisation also clears the text of a reused cell.
void PeopleCell::setPeopleModel(const People_Model &guest)
{
    m_peopleModel = guest;
    name->setText(guest.HP_USER_NAME);
    org->setText(guest.HP_USER_ORG);
}

void PeopleCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    // Runs from the left margin of 15 to 15 before the content's right edge.
    name->setGeometry(15, 10, w - 30, 20);
    org->setGeometry(15, 33, w - 30, 17);
}
