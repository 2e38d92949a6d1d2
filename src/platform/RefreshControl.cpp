/*
 * Runs the states of the pull header: the pull distance switches between Idle and Pulling, and
 * beginRefreshing holds Refreshing until endRefreshing. Changes go through setState, which
 * repaints and signals.
 */
#include "RefreshControl.h"

namespace platform {

RefreshControl::RefreshControl(QWidget *parent)
    : PullControl({{int(State::Idle), QStringLiteral("下拉刷新")},
                   {int(State::Pulling), QStringLiteral("释放更新")},
                   {int(State::Refreshing), QStringLiteral("加载中...")}},
                  parent)
{
}

void RefreshControl::setFadesWithPull(bool fades)
{
    m_fadesWithPull = fades;
    update();
}

void RefreshControl::beginRefreshing()
{
    if (isRefreshing())
        return;
    // The state changes before the callback, so onRefresh may call endRefreshing straight away.
    setState(State::Refreshing);
    if (onRefresh)
        onRefresh();
}

void RefreshControl::endRefreshing()
{
    if (isRefreshing())
        setState(State::Idle);
}

void RefreshControl::setPullDistance(qreal distance)
{
    m_pullDistance = qMax<qreal>(0, distance);
    if (!isRefreshing())
        setState(m_pullDistance >= Threshold ? State::Pulling : State::Idle);
    update();
}

qreal RefreshControl::titleOpacity() const
{
    if (!m_fadesWithPull || isRefreshing())
        return 1;
    // With a threshold of 60, a pull of 30 gives 0.5, and 60 or more gives full opacity.
    return qBound<qreal>(0, m_pullDistance / Threshold, 1);
}

void RefreshControl::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
    emit stateChanged(state);
}

} // namespace platform
