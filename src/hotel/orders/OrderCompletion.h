#pragma once

#include "ui/NoNavViewController.h"

// The hotel order-submitted page.
class OrderCompletion : public NoNavViewController
{
    Q_OBJECT
public:
    explicit OrderCompletion(QObject *parent = nullptr);

    // The page's button: the order is done, show the orders.
    void finish();

protected:
    void viewDidLoad() override;
};
