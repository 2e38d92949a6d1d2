#pragma once

namespace ui {

// Which list the orders tab shows when it next appears: 0 no request,
// 1 hotel orders, 2 train orders, 3 flight orders from their first page.
// The booking result pages set it before they post that the order is done;
// the orders tab clears it when a row or its filter button is tapped. Main
// thread only.
constexpr int FlightOrdersAfresh = 3;
int orderSegmentIndex();
void setOrderSegmentIndex(int index);

} // namespace ui
