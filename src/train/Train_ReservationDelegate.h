#pragma once

// Hears the booking result card's two buttons.
class Train_ReservationDelegate
{
public:
    virtual ~Train_ReservationDelegate() = default;
    virtual void Train_CancellAction() = 0;
    virtual void Train_PayBtnAction() = 0;
};
