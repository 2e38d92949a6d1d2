#pragma once

#include "platform/ViewController.h"

// The base of a page that sets its own left bar button and has no swipe-back.
class NoLeftSlidViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit NoLeftSlidViewController(QObject *parent = nullptr);

    bool shouldAllowSwipeBack() const override { return false; }
    // Pops the page; for the page to wire to its own button.
    void buttonOF();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
