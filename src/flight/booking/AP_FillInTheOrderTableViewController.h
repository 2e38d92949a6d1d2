#pragma once

#include "ui/NoNavViewController.h"

// The flight fill-in page.
class AP_FillInTheOrderTableViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AP_FillInTheOrderTableViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
