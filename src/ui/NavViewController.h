#pragma once

#include "platform/NavigationController.h"

// A portrait-only navigation controller whose pops are always animated.
class NavViewController : public platform::NavigationController
{
    Q_OBJECT
public:
    using platform::NavigationController::NavigationController;

    platform::ViewController *popViewControllerAnimated(bool animated);
};
