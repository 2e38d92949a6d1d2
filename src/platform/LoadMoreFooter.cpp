#include "LoadMoreFooter.h"

#include <QPainter>

namespace platform {

LoadMoreFooter::LoadMoreFooter(QWidget *parent)
    : QWidget(parent)
    , m_titles{{State::Idle, QStringLiteral("点击或上拉加载更多")},
               {State::Loading, QStringLiteral("加载中...")},
               {State::NoMoreData, QStringLiteral("没有更多数据了")}}
    , m_titleColor(0x66, 0x66, 0x66)
{
    QFont font;
    font.setPixelSize(13);
    setFont(font);
}

void LoadMoreFooter::setTitle(const QString &title, State state)
{
    m_titles.insert(state, title);
    update();
}

void LoadMoreFooter::setTitleFont(const QFont &font)
{
    setFont(font);
    update();
}

void LoadMoreFooter::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void LoadMoreFooter::triggerLoadMore()
{
    if (m_state != State::Idle)
        return;
    setState(State::Loading);
    if (onLoadMore)
        onLoadMore();
}

void LoadMoreFooter::endLoadingMore()
{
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

void LoadMoreFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_titleColor);
    painter.drawText(rect(), Qt::AlignCenter, title());
}

} // namespace platform
