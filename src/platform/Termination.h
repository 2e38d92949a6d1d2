#pragma once

#include <functional>

namespace platform {

// Ending the app with an exit code. Tests replace the handler to record the
// request instead of leaving the event loop.
class Termination
{
public:
    using Handler = std::function<void(int exitCode)>;

    static void quit(int exitCode);

    // An empty handler restores leaving the event loop.
    static void setHandler(Handler handler);
};

} // namespace platform
