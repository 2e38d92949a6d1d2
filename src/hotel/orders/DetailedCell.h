#pragma once

#include "Hotel_OrderModel.h"

#include "platform/TableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

// The state row of a hotel order: its state, its total with "明细" for the
// nights, and a note while the order is being processed.
class DetailedCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("DetailedCell");
    DetailedCell();

    void setOrderModel(const Hotel_OrderModel &order);
    const Hotel_OrderModel &orderModel() const { return m_orderModel; }

    QLabel *label1 = nullptr;
    QLabel *dingdan = nullptr;
    QLabel *label2 = nullptr;
    QLabel *price = nullptr;
    QLabel *describe = nullptr;
    QPushButton *detailed = nullptr;
    std::function<void()> detailedBlock;

protected:
    void layoutSubviews() override;

private:
    Hotel_OrderModel m_orderModel;
};
