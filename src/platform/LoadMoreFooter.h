#pragma once

#include "PullControl.h"

#include <functional>

namespace platform {

// The load-more footer under the rows of a TableView. Scrolling to it, a tap
// on it (handled by the table, so that drags over it still scroll) or
// triggerLoadMore() calls onLoadMore once and shows the loading text until
// endLoadingMore(); in the no-more-data state it offers nothing.
class LoadMoreFooter : public PullControl
{
    Q_OBJECT

public:
    enum class State { Idle, Loading, NoMoreData };

    static constexpr int Height = 44;

    explicit LoadMoreFooter(QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool isLoading() const { return m_state == State::Loading; }
    // The text shown now, and the text of each state ("点击或上拉加载更多",
    // "加载中...", "没有更多数据了" unless changed).
    QString title() const { return titleForState(m_state); }
    QString titleForState(State state) const { return titleAt(int(state)); }
    void setTitle(const QString &title, State state) { setTitleAt(int(state), title); }

    // Only from idle: no second call while loading or without more data.
    void triggerLoadMore();
    // Back to idle after loading; keeps the no-more-data state.
    void endLoadingMore();
    // Enters the no-more-data state, or leaves it for idle.
    void setNoMoreData(bool noMoreData);

    std::function<void()> onLoadMore;

signals:
    void stateChanged(platform::LoadMoreFooter::State state);

protected:
    int currentState() const override { return int(m_state); }

private:
    void setState(State state);

    State m_state = State::Idle;
};

} // namespace platform
