#pragma once

#include "Hotel_OrderModel.h"

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

// The head row of a hotel order: hotel, address, room type, the stay's
// days with their weekdays and its nights; its map button calls listBlock.
class OrderListCellTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("OrderListCellTableViewCell");
    OrderListCellTableViewCell();

    void setOrderModel(const Hotel_OrderModel &order);
    const Hotel_OrderModel &orderModel() const { return m_orderModel; }

    QLabel *hotelName = nullptr;
    QLabel *address = nullptr;
    QLabel *roomType = nullptr;
    QLabel *startDate = nullptr;
    QLabel *endDate = nullptr;
    QLabel *startWeek = nullptr;
    QLabel *endWeek = nullptr;
    QLabel *numberDay = nullptr;
    QWidget *viewCenter = nullptr;
    QPushButton *mapButton = nullptr;
    std::function<void()> listBlock;

protected:
    void layoutSubviews() override;

private:
    Hotel_OrderModel m_orderModel;
    QWidget *m_line = nullptr;
};
