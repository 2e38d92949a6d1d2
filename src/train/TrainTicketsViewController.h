#pragma once

#include "ui/NoNavViewController.h"

// The train search page.
class TrainTicketsViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit TrainTicketsViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
