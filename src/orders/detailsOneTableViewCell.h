#pragma once

#include "OrderRules.h"

#include "platform/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
}

// The first row of every order detail page: order state, payment state and
// order number with their icons. Each page fills it from its record,
// through apply() with the look of its family (see OrderRules.h).
class detailsOneTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    detailsOneTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QLabel *orderDetailsStatus = nullptr;
    QLabel *orderPayStatus = nullptr;
    platform::ImageView *orderPayTypImage = nullptr;
    QLabel *DetailsAmountLabel = nullptr;
    platform::ImageView *ORDER_ISWEBImage = nullptr;
    QLabel *orderDetailsAmount = nullptr;
    QLabel *ticketNumberLabel = nullptr; // the train order detail's fourth line

    // Texts, colours and icons of one order; the fourth line when the look has one.
    void apply(const orders::HeaderLook &look);

private:
    void loadUI();
};
