#pragma once

#include "Train_PassengersModel.h"

class QAbstractButton;

// Hears a ticket chosen on the refund application.
class refundTabdelegate
{
public:
    virtual ~refundTabdelegate() = default;
    virtual void refundTabVClick(const Train_PassengersModel &model, QAbstractButton *seleBtn) = 0;
};
