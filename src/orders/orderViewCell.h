#pragma once

#include "OrderCardCell.h"
#include "orderModel.h"

class QLabel;
class QPushButton;
class orderTabdelegate;

// A flight order row of the orders tab and of the rebooked list, drawn from
// its order card.
class orderViewCell : public OrderCardCell
{
    Q_OBJECT
public:
    orderViewCell(Style style, const QString &reuseIdentifier, const orderModel &model,
                  orders::FlightRows rows = orders::FlightRows::Orders, QWidget *parent = nullptr);

    const orderModel &cellModel() const { return m_cellModel; }
    orderTabdelegate *delegate = nullptr;

    QLabel *orderStatus = nullptr;
    platform::ImageView *statusPayImge = nullptr;
    QLabel *statusPayLabel = nullptr;
    QLabel *Amount = nullptr;
    platform::ImageView *PublicImageView = nullptr;
    QLabel *orderAmount = nullptr; // the order number
    QLabel *name = nullptr;
    QLabel *orderDate = nullptr;
    QPushButton *payBtn = nullptr; // only with the pay rule
    QList<QWidget *> segmentLines;

    void payACT();

private:
    orderModel m_cellModel;
};
