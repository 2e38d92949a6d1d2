#pragma once

#include "orderModel.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;
class orderTabdelegate;

namespace platform {
class ImageView;
}

// A flight order row of the orders tab and of the rebooked list. The list
// page sets the texts of orderAmount, name, orderDate and Amount and the
// state colour; the row builds the rest from its record.
class orderViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    orderViewCell(Style style, const QString &reuseIdentifier, const orderModel &model, QWidget *parent = nullptr);

    const orderModel &cellModel() const { return m_cellModel; }
    orderTabdelegate *delegate = nullptr;

    QLabel *orderStatus = nullptr;
    platform::ImageView *statusPayImge = nullptr;
    QLabel *statusPayLabel = nullptr;
    QLabel *Amount = nullptr;
    platform::ImageView *PublicImageView = nullptr;
    QLabel *orderAmount = nullptr;
    QLabel *name = nullptr;
    QLabel *orderDate = nullptr;
    QPushButton *payBtn = nullptr; // only with the pay rule
    QList<QWidget *> segmentLines;

    void payACT();

private:
    void loadUI();

    orderModel m_cellModel;
};
