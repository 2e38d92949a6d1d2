/*
 * Takes over page: it goes onto the navigation stack or, without one, is deleted, so callers must
 * not use it afterwards.
 */
#include "Push.h"

#include "platform/NavigationController.h"
#include "platform/ViewController.h"

namespace ui {

void push(platform::ViewController *from, platform::ViewController *page)
{
    if (platform::NavigationController *navigation = from->navigationController())
        navigation->pushViewController(page, true);
    else
        delete page;
}

} // namespace ui
