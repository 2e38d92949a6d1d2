#pragma once

#include "ui/ViewController.h"

// The root of the home tab.
class AP_HomePageViewController : public ViewController
{
    Q_OBJECT
public:
    explicit AP_HomePageViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
