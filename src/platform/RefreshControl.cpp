#include "RefreshControl.h"

#include <QPainter>

namespace platform {

RefreshControl::RefreshControl(QWidget *parent)
    : QWidget(parent)
    , m_titles{{State::Idle, QStringLiteral("下拉刷新")},
               {State::Pulling, QStringLiteral("释放更新")},
               {State::Refreshing, QStringLiteral("加载中...")}}
    , m_titleColor(0x66, 0x66, 0x66)
{
    QFont font;
    font.setPixelSize(13);
    setFont(font);
}

void RefreshControl::setTitle(const QString &title, State state)
{
    m_titles.insert(state, title);
    update();
}

void RefreshControl::setTitleFont(const QFont &font)
{
    setFont(font);
    update();
}

void RefreshControl::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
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

void RefreshControl::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
    emit stateChanged(state);
}

void RefreshControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fadesWithPull && !isRefreshing())
        painter.setOpacity(qBound<qreal>(0, m_pullDistance / Threshold, 1));
    painter.setPen(m_titleColor);
    painter.drawText(rect(), Qt::AlignCenter, title());
}

} // namespace platform
