/*
 * Recognises a sideways drag inside an area by watching the whole application's mouse events. A
 * left press inside the area, unless something closer to the finger claims it, moves the state
 * from Idle to Watching. Movement past the slop then either gives the gesture back to the views or
 * starts Dragging, which cancels the view's press and emits began and moved. The release emits
 * ended and returns to Idle. While Dragging or Abandoned, moves and the release are swallowed, so
 * the views do not act on them.
 */
#include "SidewaysDrag.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// How far the finger goes before the drag's direction counts, as a view's
// own drag begins past a few points.
constexpr qreal Slop = 10;

// An empty field or a read-only text has nothing to select by dragging as far as this test goes,
// so a sideways drag may start on it.
bool selectsText(const QWidget *widget)
{
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return !field->text().isEmpty();
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly() && !text->document()->isEmpty();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly() && !text->document()->isEmpty();
    return false;
}

bool scrollsSideways(const QWidget *widget)
{
    auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    return area && area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
}

} // namespace

SidewaysDrag::SidewaysDrag(QWidget *area, Directions directions)
    : QObject(area)
    , m_area(area)
    , m_directions(directions)
{
    qApp->installEventFilter(this); // a drag may start on any view inside the area
}

SidewaysDrag::~SidewaysDrag()
{
    qApp->removeEventFilter(this);
}

bool SidewaysDrag::takenInside(const QWidget *view, const QPointF &globalAt, const QWidget *outermost)
{
    // Climbs from the touched view towards outermost, which is itself not asked, and stops after
    // the window. The first view that wants the drag settles it.
    for (const QWidget *widget = view; widget && widget != outermost; widget = widget->parentWidget()) {
        if (auto *taker = dynamic_cast<const SidewaysDragTaker *>(widget))
            if (taker->takesSidewaysDrag(widget->mapFromGlobal(globalAt)))
                return true;
        if (selectsText(widget) || scrollsSideways(widget))
            return true;
        // A SidewaysDrag is a child of its area, so a direct child found here belongs to a nested
        // area, and the inner one wins if it may begin.
        for (const SidewaysDrag *drag : widget->findChildren<SidewaysDrag *>(Qt::FindDirectChildrenOnly))
            if (drag->m_area == widget && drag->mayBegin())
                return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

void SidewaysDrag::abandon()
{
    // A drag already under way turns Abandoned, so the rest of the gesture is still swallowed; one
    // only being watched goes back to the views.
    if (m_state == State::Dragging || m_state == State::Watching)
        m_state = m_state == State::Dragging ? State::Abandoned : State::Idle;
}

bool SidewaysDrag::eventFilter(QObject *watched, QEvent *event)
{
    // The release sent by cancelPress() passes through this same filter and must reach the view
    // without ending the drag.
    if (m_cancelling || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

void SidewaysDrag::press(QWidget *widget, const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press that the view under the finger left goes on to its parents;
    // the drag belongs to the view that had it first.
    if (event->timestamp() == m_pressTime && event->globalPosition() == m_start)
        return;
    m_pressTime = event->timestamp();
    m_start = event->globalPosition();
    m_pressed = widget;
    const bool onArea = m_area && (widget == m_area || m_area->isAncestorOf(widget));
    m_state = onArea && mayBegin() && !wouldTake(widget, m_start) ? State::Watching : State::Idle;
}

bool SidewaysDrag::wouldTake(const QWidget *view, const QPointF &globalAt) const
{
    return takenInside(view, globalAt, m_area);
}

bool SidewaysDrag::move(const QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    const QPointF delta = event->globalPosition() - m_start;
    switch (m_state) {
    case State::Idle:
        return false;
    case State::Abandoned:
        return true;
    case State::Dragging:
        emit moved(delta.x());
        return true;
    case State::Watching:
        break;
    }
    // The distance is the sum of both axes: 6 across and 4 down makes 10 and still waits, while 7
    // and 4 makes 11 and counts as sideways. An exact diagonal goes to the views.
    if (std::abs(delta.x()) + std::abs(delta.y()) <= Slop)
        return false;
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    if (!sideways || (m_directions == Directions::RightOnly && delta.x() < 0)) {
        m_state = State::Idle; // the views' drag
        return false;
    }
    m_state = State::Dragging;
    // The state is already Dragging and the view's press is undone before listeners hear of the
    // drag.
    cancelPress();
    emit began();
    // A listener of began may call abandon(), and then no movement is reported.
    if (m_state == State::Dragging)
        emit moved(delta.x());
    return true;
}

bool SidewaysDrag::release(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const State state = m_state;
    // Reset before the signal, so a listener of ended finds the gesture over.
    m_state = State::Idle;
    if (state == State::Dragging)
        emit ended(event->globalPosition().x() - m_start.x());
    // The pressed view was already sent its release when the drag began, so the real one is kept
    // from it.
    return state == State::Dragging || state == State::Abandoned;
}

void SidewaysDrag::cancelPress()
{
    if (!m_pressed)
        return;
    // As the view would take a finger lifted far outside it: no tap, no click.
    const QPointF away(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QMouseEvent lifted(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    m_cancelling = true;
    QCoreApplication::sendEvent(m_pressed, &lifted);
    m_cancelling = false;
}

} // namespace platform
