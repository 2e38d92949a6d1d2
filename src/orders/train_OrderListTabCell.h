#pragma once

#include "Train_OrderListModel.h"

#include "platform/TableViewCell.h"

class QLabel;
class QPushButton;
class train_OrderListCellDelegate;

namespace platform {
class ImageView;
}

// A train order row of the orders tab; the list page recolours the state.
class train_OrderListTabCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    train_OrderListTabCell(Style style, const QString &reuseIdentifier, const Train_OrderListModel &model,
                           QWidget *parent = nullptr);

    const Train_OrderListModel &cellModel() const { return m_cellModel; }
    train_OrderListCellDelegate *delegate = nullptr;

    QLabel *Train_orderStatus = nullptr;
    platform::ImageView *Train_statusPayImge = nullptr;
    QLabel *Train_statusPayLabel = nullptr;
    QLabel *Train_Amount = nullptr;
    platform::ImageView *PublicImageView = nullptr;
    QLabel *Train_orderAmount = nullptr;
    QLabel *Train_orderGoDate = nullptr;
    QLabel *Train_planPath = nullptr;
    QLabel *Train_name = nullptr;
    QLabel *Train_orderDate = nullptr;
    QPushButton *Train_payBtn = nullptr;

    void payACT();

private:
    void loadUI();

    Train_OrderListModel m_cellModel;
};
