#pragma once

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// The confirm page's rows, drawn from the row the sections give (none: an empty row).
namespace hotel {

struct ConfirmRow;

// A guest: the name, and the department under it.
platform::TableViewCell *confirmGuestCell(platform::TableView *table, const ConfirmRow *row);
// Any other row: icon, title and the value on the right.
platform::TableViewCell *confirmValueCell(platform::TableView *table, const ConfirmRow *row);

} // namespace hotel
