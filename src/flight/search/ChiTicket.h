#pragma once

#include "ui/NoNavViewController.h"

// The domestic flight search page.
class ChiTicket : public NoNavViewController
{
    Q_OBJECT
public:
    explicit ChiTicket(QObject *parent = nullptr);
    int inter = 0;

protected:
    void viewDidLoad() override;
};
