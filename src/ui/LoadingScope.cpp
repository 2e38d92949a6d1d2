/*
 * Counts the open scopes in s_open, so the overlay goes away only with the last one. The handler
 * wrappers tie a scope to a pending reply.
 */
#include "LoadingScope.h"

#include "LoadAnimation.h"

namespace ui {

namespace {

int s_open = 0;

} // namespace

LoadingScope::LoadingScope()
{
    ++s_open;
    // Shown again when something else took it down meanwhile.
    if (!LoadAnimation::isLoadAnimationShown())
        LoadAnimation::showLoadAnimation();
}

LoadingScope::~LoadingScope()
{
    end();
}

void LoadingScope::end()
{
    // Each scope lowers the count once, even when end() is followed by the destructor.
    if (!m_open)
        return;
    m_open = false;
    if (--s_open <= 0) {
        s_open = 0;
        LoadAnimation::hideLoadAnimation();
    }
}

int LoadingScope::openCount()
{
    return s_open;
}

net::ReplyHandler whileLoading(net::ReplyHandler done)
{
    return endingLoading(std::make_shared<LoadingScope>(), std::move(done));
}

net::ReplyHandler endingLoading(std::shared_ptr<LoadingScope> scope, net::ReplyHandler done)
{
    return [scope = std::move(scope), done = std::move(done)](const net::Reply &reply) {
        // Ended explicitly, as copies of the handler may keep the shared scope alive.
        scope->end();
        if (done)
            done(reply);
    };
}

} // namespace ui
