#pragma once

#include <QString>

#include <functional>

class ApproverLevels;
class HotelFillInSetup;
namespace platform {
class TableView;
class TableViewCell;
struct IndexPath;
} // namespace platform

// The hotel fill-in form's cells: what each row of the set-up's form draws,
// and where what is typed or tapped in it goes. The form takes the values
// itself; only the room count goes back to the page, which may refuse it.
namespace hotel::fillin {

platform::TableViewCell *formCell(platform::TableView *table, HotelFillInSetup *setup, const ApproverLevels &levels,
                                  bool agreement, const platform::IndexPath &indexPath,
                                  std::function<void(const QString &count)> roomsChosen);

} // namespace hotel::fillin
