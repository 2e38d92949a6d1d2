#pragma once

#include <QUrl>

#include <functional>

namespace platform {

// Addresses the app hands to the system to open outside itself (a page in
// the browser or the store). Tests replace the handler to record the
// addresses instead of handing them to the desktop.
class LinkOpener
{
public:
    using Handler = std::function<void(const QUrl &address)>;

    // False for an address that is empty or not valid.
    static bool open(const QUrl &address);

    // An empty handler restores the desktop's.
    static void setHandler(Handler handler);
};

} // namespace platform
