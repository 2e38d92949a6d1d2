/*
 * Gives a train order row named access to widgets that its base class builds, and keeps the order
 * so that a tap on pay can hand it on.
 */
#pragma once

#include "OrderCardCell.h"
#include "Train_OrderListModel.h"

class QLabel;
class QPushButton;
class train_OrderListCellDelegate;

// A train order row of the orders tab, drawn from its order card.
class train_OrderListTabCell : public OrderCardCell
{
    Q_OBJECT
public:
    train_OrderListTabCell(Style style, const QString &reuseIdentifier, const Train_OrderListModel &model,
                           QWidget *parent = nullptr);

    const Train_OrderListModel &cellModel() const { return m_cellModel; }
    // May stay null; a tap on pay then does nothing.
    train_OrderListCellDelegate *delegate = nullptr;

    // These pointers are set once in the constructor and name widgets of the base cell.
    QLabel *Train_orderStatus = nullptr;
    platform::ImageView *Train_statusPayImge = nullptr;
    QLabel *Train_statusPayLabel = nullptr;
    QLabel *Train_Amount = nullptr;
    platform::ImageView *PublicImageView = nullptr;
    QLabel *Train_orderAmount = nullptr; // the order code
    QLabel *Train_orderGoDate = nullptr;
    QLabel *Train_planPath = nullptr;
    QLabel *Train_name = nullptr;
    QLabel *Train_orderDate = nullptr;
    // Null when the card has no action button.
    QPushButton *Train_payBtn = nullptr;

    void payACT();

private:
    // The cell's own copy, which cellModel() and payACT() give out by reference.
    Train_OrderListModel m_cellModel;
};
