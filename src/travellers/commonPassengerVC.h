#pragma once

#include "ui/NoNavViewController.h"

// The traveller-management page.
class commonPassengerVC : public NoNavViewController
{
    Q_OBJECT
public:
    explicit commonPassengerVC(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
