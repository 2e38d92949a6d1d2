/*
 * Declares a table cell whose labels are public, so that whoever holds the cell can write the
 * amounts; the members beginning with "what" take the amounts, and the label paired with each
 * carries its fixed caption.
 */
#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// The order's total and its four parts.
class PriceTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    PriceTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    platform::ImageView *moneyImageView = nullptr;
    QLabel *theTotalAmount = nullptr;
    QLabel *whatTotalAmount = nullptr;
    QLabel *ticket = nullptr;
    QLabel *whatTicket = nullptr;
    QLabel *infrastructureOrFuel = nullptr;
    QLabel *whatInfrastructureOrFuel = nullptr;
    QLabel *boatIdea = nullptr;
    QLabel *whatBoatIdea = nullptr;
    QLabel *serviceFee = nullptr;
    QLabel *whatServiceFee = nullptr;

private:
    void createUI();
};
