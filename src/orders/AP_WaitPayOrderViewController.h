#pragma once

#include "ui/NoNavViewController.h"

// Rebooked orders whose fee awaits payment.
class AP_WaitPayOrderViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_WaitPayOrderViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
