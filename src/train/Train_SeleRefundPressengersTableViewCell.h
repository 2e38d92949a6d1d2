#pragma once

#include "Train_PassengersModel.h"
#include "refundTabdelegate.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;

// A ticket on the refund application: traveller, prices, seat and the
// choice mark ("remember" chosen, "icon_log_unremeber" not, "icon_bukexuan"
// for a ticket already refunded or applied for, which takes no tap).
class Train_SeleRefundPressengersTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    Train_SeleRefundPressengersTableViewCell(Style style, const QString &reuseIdentifier,
                                             const Train_PassengersModel &RefundOrderModel, bool chosen,
                                             QWidget *parent = nullptr);

    QLabel *nameLabel = nullptr;
    QLabel *departmentLabel = nullptr;
    QLabel *priceLabel = nullptr;
    QLabel *serviceFeeLabel = nullptr;
    QLabel *seatLabel = nullptr;
    QPushButton *seleBtn = nullptr;
    QString markImage; // the image the choice button shows
    train::refundTabdelegate *delegate = nullptr;

private:
    void loadUI(bool chosen);
    void refundBtn();

    Train_PassengersModel m_model;
};
