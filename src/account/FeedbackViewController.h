#pragma once

#include "ui/NoNavViewController.h"

// The feedback form; only its frame lives here so far.
class FeedbackViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit FeedbackViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
