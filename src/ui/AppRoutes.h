#pragma once

#include <functional>

namespace platform {
class ViewController;
}

namespace ui {

// The jumps from one subsystem to a page of another that it cannot include.
// The app delegate fills them; a test sets only the ones it watches. Each
// subsystem adds its members under its own heading.
struct AppRoutes
{
    static AppRoutes &shared();
    // Every route empty again.
    static void reset();

    // --- app shell
    // A tab root's menu button: the side menu opens.
    std::function<void()> openSideMenu;
    // A sign-in the service took: the main interface replaces the login page.
    std::function<void()> showMainInterface;

    // --- account
    // The home page's "帮助" tile: the help page to push.
    std::function<platform::ViewController *()> makeHelpPage;
    // The side menu's head: the personal data page to present.
    std::function<platform::ViewController *()> makePersonalDataPage;
};

} // namespace ui
