#pragma once

#include "ui/ViewController.h"

// The root of the "我的" tab.
class AP_MyCenterViewController : public ViewController
{
    Q_OBJECT
public:
    explicit AP_MyCenterViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
