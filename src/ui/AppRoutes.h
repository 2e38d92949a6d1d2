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

    // --- flight search
    // The flight fill-in page that the search button opens until the flight lists land.
    std::function<platform::ViewController *()> makeFlightFillInPage;
};

} // namespace ui
