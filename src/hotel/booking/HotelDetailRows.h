#pragma once

#include <QString>

#include <functional>

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// The rows of the hotel detail pages' top that take no page state: drawn
// from what the page hands in, reused from the table when they can be.
namespace hotel {

// The address row: the pin, the hotel's address and "地图", which calls onMap.
platform::TableViewCell *addressCell(platform::TableView *table, int width, const QString &address,
                                     const std::function<void()> &onMap);
// The stay row: "入住  …" and "离店  …" of two "yyyy-MM-dd" days, and "共%d晚".
platform::TableViewCell *stayCell(platform::TableView *table, const QString &start, const QString &end, int nights);

} // namespace hotel
