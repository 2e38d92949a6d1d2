#pragma once

#include "net/Reply.h"

#include <memory>

namespace ui {

// The "加载中..." overlay for as long as a scope holds it: shown when the
// first open scope begins, hidden when the last one ends, however it ends
// (an early return, a dropped reply, a page that is gone).
class LoadingScope
{
public:
    LoadingScope();
    ~LoadingScope();
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

    // Lets go of the overlay now; later calls and the destructor do nothing.
    void end();
    bool isOpen() const { return m_open; }

    // How many scopes hold the overlay.
    static int openCount();

private:
    bool m_open = true;
};

// A reply handler that holds the overlay while its reply is pending: shown
// now, let go just before `done` runs, or when the handler is dropped unrun.
net::ReplyHandler whileLoading(net::ReplyHandler done);

// The same for a scope a page opened itself (a chain of requests that keeps
// one overlay up): the scope ends just before `done` runs.
net::ReplyHandler endingLoading(std::shared_ptr<LoadingScope> scope, net::ReplyHandler done);

} // namespace ui
