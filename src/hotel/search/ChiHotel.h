#pragma once

#include "ui/NoNavViewController.h"

// The hotel search page.
class ChiHotel : public NoNavViewController
{
    Q_OBJECT
public:
    explicit ChiHotel(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
