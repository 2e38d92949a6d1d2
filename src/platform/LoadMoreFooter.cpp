/*
 * Runs the footer through its idle, loading and no-more-data states, whose integer values key the
 * titles given to PullControl. Changes pass through setState(), which repaints and signals only
 * when the state differs.
 */
#include "LoadMoreFooter.h"

namespace platform {

LoadMoreFooter::LoadMoreFooter(QWidget *parent)
    : PullControl({{int(State::Idle), QStringLiteral("点击或上拉加载更多")},
                   {int(State::Loading), QStringLiteral("加载中...")},
                   {int(State::NoMoreData), QStringLiteral("没有更多数据了")}},
                  parent)
{
}

void LoadMoreFooter::triggerLoadMore()
{
    if (m_state != State::Idle)
        return;
    // Set before the callback, so that an onLoadMore that calls endLoadingMore() at once still
    // ends in idle.
    setState(State::Loading);
    if (onLoadMore)
        onLoadMore();
}

void LoadMoreFooter::endLoadingMore()
{
    // When setNoMoreData(true) came during the load, this leaves that state alone.
    if (m_state == State::Loading)
        setState(State::Idle);
}

void LoadMoreFooter::setNoMoreData(bool noMoreData)
{
    if (noMoreData)
        setState(State::NoMoreData);
    else if (m_state == State::NoMoreData)
        setState(State::Idle);
}

void LoadMoreFooter::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
    emit stateChanged(state);
}

} // namespace platform
