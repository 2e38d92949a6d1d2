#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace platform {

// A view that takes some sideways drags for itself, as a slider's knob or a
// row of pictures does, says which; a drag around it leaves those alone.
class SidewaysDragTaker
{
public:
    // Whether a drag that starts at this point of the view is the view's.
    virtual bool takesSidewaysDrag(const QPointF &at) const = 0;

protected:
    ~SidewaysDragTaker() = default;
};

// A view laid over a page while it is up: a sheet, a pop-up panel or the
// dimmed cover under one. Every drag that starts on it is its own, so the
// page behind neither follows the finger nor goes back, and the overlay and
// what the page holds stay as they are.
class Overlay : public SidewaysDragTaker
{
public:
    bool takesSidewaysDrag(const QPointF &) const final { return true; }

protected:
    ~Overlay() = default;
};

// A sideways drag over an area, on whichever of its views the finger lands.
// While the finger has not gone far the views have the press as usual; once
// it goes sideways the drag is the area's: the view under the finger is told
// its press is over (as if let go far outside it) and sees nothing more of
// it. A drag that starts on something inside that takes sideways drags
// itself stays that thing's: a SidewaysDragTaker that says so (an Overlay
// always does), a field with text to select, a view that scrolls sideways,
// or an area of its own.
class SidewaysDrag : public QObject
{
    Q_OBJECT
public:
    enum class Directions { Both, RightOnly };

    // Watches drags on the area's views; lives as long as the area.
    SidewaysDrag(QWidget *area, Directions directions);
    ~SidewaysDrag() override;

    QWidget *area() const { return m_area; }
    bool isDragging() const { return m_state == State::Dragging; }
    // Whether a drag starting at that point of the view is taken by the view
    // or by something around it, up to but not including `outermost`.
    static bool takenInside(const QWidget *view, const QPointF &globalAt, const QWidget *outermost);
    // Lets go of the drag under way: nothing more is told of it, and the
    // views see nothing more of it either.
    void abandon();

signals:
    // The finger went sideways far enough: the drag is the area's now.
    void began();
    // Where the finger is, sideways from where it was pressed.
    void moved(qreal dx);
    // The finger was lifted, this far from where it was pressed.
    void ended(qreal dx);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Asked at every press on the area: false leaves that drag to the views.
    virtual bool mayBegin() const { return true; }

private:
    enum class State { Idle, Watching, Dragging, Abandoned };

    void press(QWidget *widget, const QMouseEvent *event);
    bool move(const QMouseEvent *event);
    bool release(const QMouseEvent *event);
    void cancelPress();
    bool wouldTake(const QWidget *view, const QPointF &globalAt) const;

    QPointer<QWidget> m_area;
    Directions m_directions;
    State m_state = State::Idle;
    QPointer<QWidget> m_pressed;
    QPointF m_start;
    quint64 m_pressTime = 0;
    bool m_cancelling = false;
};

} // namespace platform
