#pragma once

#include "ui/ViewController.h"

// The root of the approval tab.
class AP_ApprovalViewController : public ViewController
{
    Q_OBJECT
public:
    explicit AP_ApprovalViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
