/*
 * Builds the address and stay rows of the hotel detail pages. Each function asks the table for a
 * reusable cell under its identifier, makes one when there is none, and then writes the current
 * texts into it. What is fixed at creation, such as geometry and the map handler, is thus kept
 * apart from what changes with every call.
 */
#include "HotelDetailRows.h"

#include "BookingWidgets.h"
#include "HotelDetailTexts.h"
#include "ReturnCell.h"

#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"

#include <QLabel>

namespace hotel {

namespace {

// Used both to make the cell and to ask the table for it; the two must agree or no address cell
// would be found for reuse.
const QString kAddressCell = QStringLiteral("HotelAddressCell");

// Made once per cell; a reused cell keeps the handler of the page that made it.
platform::TableViewCell *newAddressCell(int width, const std::function<void()> &onMap)
{
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kAddressCell);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    auto *pin = new platform::ImageView(cell->contentView());
    pin->setImageNamed(QStringLiteral("icon_hotel_adress"));
    pin->setContentMode(platform::ImageView::ScaleAspectFit);
    pin->setGeometry(15, 13, 20, 18);
    QLabel *address = detailLabel(cell->contentView(), QStringLiteral("address"), QStringLiteral("#333333"), 14);
    // The label runs from 45 to width - 50 and the button starts at width - 45, which leaves 5
    // between them. Both are laid out once, for the width given at creation.
    address->setGeometry(45, 13, width - 95, 18);
    ui::Button *map =
        detailButton(cell->contentView(), QStringLiteral("map"), QStringLiteral("地图"), QStringLiteral("#fd8231"), 14);
    map->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    map->setGeometry(width - 45, 0, 30, 44);
    // With the cell as context the connection ends when the cell is destroyed. The handler is held
    // by value, and an empty one makes the tap do nothing.
    QObject::connect(map, &QPushButton::clicked, cell, [onMap] {
        if (onMap)
            onMap();
    });
    return cell;
}

} // namespace

// On reuse width and onMap are ignored and only the address is written.
platform::TableViewCell *addressCell(platform::TableView *table, int width, const QString &address,
                                     const std::function<void()> &onMap)
{
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(kAddressCell);
    if (!cell)
        cell = newAddressCell(width, onMap);
    // Finds the label by the name it was given in newAddressCell, so the name must change in both
    // places together.
    cell->contentView()->findChild<QLabel *>(QStringLiteral("address"))->setText(address);
    return cell;
}

platform::TableViewCell *stayCell(platform::TableView *table, const QString &start, const QString &end, int nights)
{
    // The cast holds as long as no other cell class uses ReturnCell's identifier in this table.
    auto *cell = static_cast<ReturnCell *>(table->dequeueReusableCellWithIdentifier(ReturnCell::Identifier));
    if (!cell)
        cell = new ReturnCell;
    // An unreadable day gives an empty text, leaving just the leading word in the label.
    cell->startDate->setText(QStringLiteral("入住  %1").arg(stayDayText(start)));
    cell->endDate->setText(QStringLiteral("离店  %1").arg(stayDayText(end)));
    cell->numberDay->setText(QStringLiteral("共%1晚").arg(nights));
    return cell;
}

} // namespace hotel
