/*
 * Paints a column of short titles, centred vertically, and turns presses and drags into title
 * indexes. Painting, titleRect and touch all work from titleHeight and top, so what is drawn and
 * what is hit agree. touch calls onTouch only when the index differs from the last one reported.
 */
#include "TableSectionIndex.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr qreal PreferredTitleHeight = 15;
constexpr int MinimumWidth = 15;
} // namespace

TableSectionIndex::TableSectionIndex(QWidget *parent)
    : QWidget(parent)
    , m_textColor(0, 122, 255)
{
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);
}

void TableSectionIndex::setTitles(const QStringList &titles)
{
    m_titles = titles;
    m_lastTouched = -1;
    update();
}

void TableSectionIndex::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TableSectionIndex::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

int TableSectionIndex::preferredWidth() const
{
    int widest = 0;
    for (const QString &title : m_titles)
        widest = qMax(widest, fontMetrics().horizontalAdvance(title));
    // Leaves 6 points beyond the widest title, and is never narrower than 15.
    return qMax(MinimumWidth, widest + 6);
}

qreal TableSectionIndex::titleHeight() const
{
    if (m_titles.isEmpty())
        return 0;
    // Titles shrink to fit: in a height of 300, ten titles get 15 each and start at 75, while
    // thirty get 10 each and start at 0.
    return qMin(PreferredTitleHeight, qreal(height()) / m_titles.size());
}

qreal TableSectionIndex::top() const
{
    return (height() - titleHeight() * m_titles.size()) / 2;
}

QRect TableSectionIndex::titleRect(int index) const
{
    if (index < 0 || index >= m_titles.size())
        return {};
    return QRectF(0, top() + index * titleHeight(), width(), titleHeight()).toRect();
}

void TableSectionIndex::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.setPen(m_textColor);
    for (int i = 0; i < m_titles.size(); ++i)
        painter.drawText(QRectF(0, top() + i * titleHeight(), width(), titleHeight()), Qt::AlignCenter, m_titles.at(i));
}

void TableSectionIndex::mousePressEvent(QMouseEvent *event)
{
    // Forgets the last title so that a new press on the same one is reported again.
    m_lastTouched = -1;
    touch(event->position().y());
}

void TableSectionIndex::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        touch(event->position().y());
}

void TableSectionIndex::touch(qreal y)
{
    if (m_titles.isEmpty() || titleHeight() <= 0)
        return;
    // With top 75 and height 15, y 100 gives 25 / 15, so index 1. Points above or below the titles
    // count as the first or last one.
    const int index = qBound(0, int((y - top()) / titleHeight()), int(m_titles.size()) - 1);
    if (index == m_lastTouched)
        return;
    m_lastTouched = index;
    if (onTouch)
        onTouch(index);
}

} // namespace platform
