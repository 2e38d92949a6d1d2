#pragma once

#include "ConfirmOrderSections.h"

class QWidget;
namespace platform {
class TableView;
class TableViewCell;
}

// The rows of the confirm page that are not cells of their own: the plain
// caption-and-value rows, the price breakdown filled from the order, the
// traveller rows and the travellers' section header.
namespace flightbooking {

// "¥2000.0".
QString amountText(double amount);

platform::TableViewCell *plainRow(const ConfirmRow &row, const QString &icon, bool redCaption);
platform::TableViewCell *priceRow(const ConfirmOrderSections &order);

struct TravellerLook
{
    bool insuranceOffered = false;
};
platform::TableViewCell *travellerRow(platform::TableView *tableView, const ConfirmOrderSections &order, int row,
                                      const TravellerLook &look);

// "乘机人" with the number of travellers.
QWidget *travellerHeader(int travellers);

} // namespace flightbooking
