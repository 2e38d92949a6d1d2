#pragma once

#include "TrainOrderRules.h"
#include "Train_ReservationDelegate.h"

#include "orders/OrderCardCell.h"

class QLabel;
class QPushButton;

// The booking result's order card: state, amount, order number, payment
// method and the buttons "取消订单" and pay.
class SecondTableViewCell : public OrderCardCell
{
    Q_OBJECT
public:
    SecondTableViewCell(Style style, const QString &reuseIdentifier, const train::ResultCard &card,
                        QWidget *parent = nullptr);

    QLabel *statesLab = nullptr;
    QLabel *amountLab = nullptr;
    QLabel *OrderNumLab = nullptr;
    QLabel *payTypeLab = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *payBtn = nullptr;
    Train_ReservationDelegate *delegate = nullptr;
};
