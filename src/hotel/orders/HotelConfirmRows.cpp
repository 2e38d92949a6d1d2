/*
 * Fills the confirm table's cells, taking a used cell from the table's queue when there is one and
 * building it otherwise. What stays the same is set once at creation, and what depends on the row
 * is written afterwards. Guests and other rows queue under separate identifiers, so the two
 * layouts don't mix.
 */
#include "HotelConfirmRows.h"

#include "HotelConfirmSections.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "platform/Fonts.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"
#include "ui/ValueCell.h"

#include <QLabel>

namespace hotel {

namespace {

const QString kPlainCell = QStringLiteral("HotelConfirmRow");
const QString kGuestCell = QStringLiteral("HotelConfirmGuest");

} // namespace

platform::TableViewCell *confirmGuestCell(platform::TableView *table, const ConfirmRow *row)
{
    auto *cell = qobject_cast<AP_User_NameTableViewCell *>(table->dequeueReusableCellWithIdentifier(kGuestCell));
    if (!cell) {
        cell = new AP_User_NameTableViewCell(kGuestCell);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        // The cell class has more parts than this page shows. Hiding them at creation is enough,
        // as nothing here shows them again on reuse.
        for (QWidget *hidden : std::initializer_list<QWidget *>{cell->casualty, cell->insurance, cell->returnTrip,
                                                                cell->department, cell->typeNo, cell->deleter})
            hidden->hide();
        cell->showInsurance(false, 1);
    }
    // Written for a null row too: a reused cell still holds the previous guest's texts, and the
    // empty strings clear them.
    cell->name->setText(row ? row->value : QString());
    cell->typeNumber->setText(row ? row->title : QString());
    cell->setAccessibleName(row ? row->value : QString());
    return cell;
}

platform::TableViewCell *confirmValueCell(platform::TableView *table, const ConfirmRow *row)
{
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(kPlainCell);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, kPlainCell);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    }
    if (row)
        ui::fillValueCell(cell, row->img, row->title, row->value, platform::Fonts::system(14));
    cell->setAccessibleName(row ? row->title : QString());
    return cell;
}

} // namespace hotel
