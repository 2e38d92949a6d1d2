#pragma once

#include "Train_PassengersModel.h"

class QAbstractButton;

namespace train {

// Hears a ticket chosen on the refund application. In the folder's namespace:
// the flight refund page has a protocol of the same name.
class refundTabdelegate
{
public:
    virtual ~refundTabdelegate() = default;
    virtual void refundTabVClick(const Train_PassengersModel &model, QAbstractButton *seleBtn) = 0;
};

} // namespace train
