#pragma once

#include <QString>

namespace platform {
class TableViewCell;
}

namespace hotel {

// The keyword history and the filter page list their choices in one look:
// 14-point #333333 text on an unselectable row.
platform::TableViewCell *makePlainTextCell(const QString &identifier);

} // namespace hotel
