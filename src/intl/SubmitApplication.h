#pragma once

#include "ui/NoNavViewController.h"

// The international flight application form.
class SubmitApplication : public NoNavViewController
{
    Q_OBJECT
public:
    explicit SubmitApplication(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
