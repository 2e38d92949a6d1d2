#pragma once

#include "PullControl.h"

#include <functional>

namespace platform {

// The pull-to-refresh header of a TableView. The table feeds it the pull
// distance while the user drags; a release past Threshold (or
// beginRefreshing()) starts refreshing and calls onRefresh once, until
// endRefreshing() brings it back to idle.
class RefreshControl : public PullControl
{
    Q_OBJECT

public:
    enum class State { Idle, Pulling, Refreshing };

    static constexpr int Threshold = 60;

    explicit RefreshControl(QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    // The text shown now, and the text of each state
    // ("下拉刷新", "释放更新", "加载中..." unless changed).
    QString title() const { return titleForState(m_state); }
    QString titleForState(State state) const { return titleAt(int(state)); }
    void setTitle(const QString &title, State state) { setTitleAt(int(state), title); }
    // Lets the text fade in with the pull instead of showing at once.
    void setFadesWithPull(bool fades);

    // Does nothing while refreshing, so onRefresh runs once per refresh.
    void beginRefreshing();
    void endRefreshing();

    // From the table: how far the content is pulled down, in points.
    void setPullDistance(qreal distance);

    std::function<void()> onRefresh;

signals:
    void stateChanged(platform::RefreshControl::State state);

protected:
    int currentState() const override { return int(m_state); }
    qreal titleOpacity() const override;

private:
    void setState(State state);

    State m_state = State::Idle;
    qreal m_pullDistance = 0;
    bool m_fadesWithPull = false;
};

} // namespace platform
