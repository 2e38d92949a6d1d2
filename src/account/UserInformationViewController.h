#pragma once

#include "ui/NoNavViewController.h"

// The user's own data; only its frame lives here so far.
class UserInformationViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit UserInformationViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
