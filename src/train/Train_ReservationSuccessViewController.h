#pragma once

#include "ui/NoLeftSlidViewController.h"

// The train booking result page; it sets its own left bar button.
class Train_ReservationSuccessViewController : public NoLeftSlidViewController
{
    Q_OBJECT
public:
    explicit Train_ReservationSuccessViewController(QObject *parent = nullptr);

    // The placed order's identifier, as the confirm page received it.
    QString contentStr;

    // The page's button: the order is done, show the orders.
    void finish();

    // The booking is made: going back would show its forms again.
    bool blocksSwipeBack() const override { return true; }

protected:
    void viewDidLoad() override;
};
