/*
 * Passes true to the base pop, ignoring the caller's flag.
 */
#include "NavViewController.h"

platform::ViewController *NavViewController::popViewControllerAnimated(bool)
{
    return platform::NavigationController::popViewControllerAnimated(true);
}
