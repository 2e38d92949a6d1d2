#pragma once

#include "NoNavViewController.h"

// The "历史记录" page; it shows nothing else.
class HistoryController : public NoNavViewController
{
    Q_OBJECT

public:
    using NoNavViewController::NoNavViewController;

protected:
    void viewDidLoad() override;
};
