#pragma once

#include "ui/NoNavViewController.h"

// The flight booking result page.
class AP_MakeSureTheOrder : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_MakeSureTheOrder(QObject *parent = nullptr);

    // The booking is made: going back would show its forms again.
    bool blocksSwipeBack() const override { return true; }

    // The page's button: the order is done, show the orders.
    void finish();

protected:
    void viewDidLoad() override;
};
