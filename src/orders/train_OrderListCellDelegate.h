#pragma once

struct Train_OrderListModel;

// The list page behind a train order row's pay button.
class train_OrderListCellDelegate
{
public:
    virtual ~train_OrderListCellDelegate() = default;
    virtual void payTrainOrderListCell(const Train_OrderListModel &model) = 0;
};
