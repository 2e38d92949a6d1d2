#pragma once

#include "Train_PassengersModel.h"

#include "platform/TableViewCell.h"

class QLabel;

// A ticket of the train order detail: traveller, department, price, seat
// and, once asked for, the refund state.
class TrainPassengers_TableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    TrainPassengers_TableViewCell(Style style, const QString &reuseIdentifier, const Train_PassengersModel &OrderModel,
                                  QWidget *parent = nullptr);

    QLabel *nameLabel = nullptr;
    QLabel *departmentLabel = nullptr;
    QLabel *priceLabel = nullptr;
    QLabel *refundLabel = nullptr; // only for a refund applied for or made
    QLabel *seatLabel = nullptr;

private:
    void loadUI(const Train_PassengersModel &ticket);
};
