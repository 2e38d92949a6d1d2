#pragma once

#include <functional>

class QString;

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
    // The home tile "国内机票": a new flight search page.
    std::function<platform::ViewController *()> makeFlightSearch;

    // --- flight search
    // The flight fill-in page of a booking whose legs are registered; type
    // "1" after a one-way outbound cabin, "2" after a return cabin.
    std::function<platform::ViewController *(const QString &type)> makeFlightFillIn;
};

} // namespace ui
