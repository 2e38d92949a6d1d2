/*
 * Draws and spins a column of text rows from two values: m_current, the chosen index, and
 * m_offset, the position in rows that painting follows. Dragging moves only the offset. A release,
 * a tap or the mouse wheel ends in settleOn, which picks the row and animates the offset to it.
 * Setters store the new state before they emit, so a slot reads consistent values.
 */
#include "WheelColumn.h"

#include "platform/Animations.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace ui {

namespace {

constexpr int SettleMs = 150;
constexpr int DragThreshold = 4;

} // namespace

WheelColumn::WheelColumn(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

int WheelColumn::clamped(int index) const
{
    return m_items.isEmpty() ? -1 : qBound(0, index, count() - 1);
}

void WheelColumn::setItems(const QStringList &items)
{
    m_items = items;
    // A column that was empty starts at row 0; an empty list gives index -1 with the offset held
    // at 0.
    const int index = clamped(m_current < 0 ? 0 : m_current);
    m_offset = qMax(0, index);
    const bool changed = index != m_current;
    m_current = index;
    update();
    if (changed)
        emit currentIndexChanged(m_current);
}

void WheelColumn::setCurrentIndex(int index)
{
    index = clamped(index);
    m_offset = qMax(0, index);
    update();
    if (index == m_current)
        return;
    m_current = index;
    emit currentIndexChanged(m_current);
}

void WheelColumn::setOffset(qreal offset)
{
    m_offset = offset;
    update();
}

void WheelColumn::settleOn(int index)
{
    index = clamped(index);
    if (index < 0)
        return;
    // The animation drives the offset property, while the index changes at once, so listeners hear
    // of the new row before the wheel has come to rest.
    platform::Animations::animate(true, this, "offset", qreal(index), {}, SettleMs);
    if (index != m_current) {
        m_current = index;
        emit currentIndexChanged(m_current);
    }
}

void WheelColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = height() / 2.0;
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    painter.drawLine(QPointF(0, middle - RowHeight / 2.0), QPointF(width(), middle - RowHeight / 2.0));
    painter.drawLine(QPointF(0, middle + RowHeight / 2.0), QPointF(width(), middle + RowHeight / 2.0));

    // Paints just the rows in sight plus a spare one at each end: at height 180 and offset 10
    // these are rows 6 to 14, cut to the list.
    const int first = qMax(0, int(std::floor(m_offset - middle / RowHeight)) - 1);
    const int last = qMin(count() - 1, int(std::ceil(m_offset + middle / RowHeight)) + 1);
    for (int row = first; row <= last; ++row) {
        const qreal centre = middle + (row - m_offset) * RowHeight;
        // Ink fades from full at the middle to 0.3 at the edge.
        const qreal distance = qMin(1.0, std::abs(centre - middle) / middle);
        QColor ink = row == m_current ? QColor(0x33, 0x33, 0x33) : QColor(0x99, 0x99, 0x99);
        ink.setAlphaF(1.0 - 0.7 * distance);
        painter.setPen(ink);
        painter.drawText(QRectF(0, centre - RowHeight / 2.0, width(), RowHeight), Qt::AlignCenter, m_items.at(row));
    }
}

void WheelColumn::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    m_pressOffset = m_offset;
    m_dragged = false;
}

void WheelColumn::mouseMoveEvent(QMouseEvent *event)
{
    const qreal dy = event->position().y() - m_pressPoint.y();
    if (std::abs(dy) > DragThreshold)
        m_dragged = true;
    // Pulling down goes back: 72 pixels down from offset 5 gives 3.
    if (m_dragged && count() > 0)
        setOffset(qBound(qreal(0), m_pressOffset - dy / RowHeight, qreal(count() - 1)));
}

void WheelColumn::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragged) {
        settleOn(int(std::lround(m_offset)));
        return;
    }
    // At height 180 a tap at y 130 is 1.1 rows below the middle and turns to the next row.
    const qreal rows = (event->position().y() - height() / 2.0) / RowHeight;
    settleOn(m_current + int(std::lround(rows)));
}

void WheelColumn::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        settleOn(m_current - steps);
    event->accept();
}

} // namespace ui
