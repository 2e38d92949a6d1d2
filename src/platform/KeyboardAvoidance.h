#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractAnimation;

namespace platform {

// The height of the on-screen keyboard in points, the one figure every page uses.
constexpr int KeyboardHeight = 216;

// Moves a page's view up while a field under the keyboard is being edited,
// so that the field stays visible, and back when editing ends.
class KeyboardAvoidance : public QObject
{
    Q_OBJECT
public:
    static constexpr int MoveDurationMs = 300;

    // view: the widget that moves; screenHeight: the height it is laid out in
    // (0: the view's own height when a field begins editing).
    KeyboardAvoidance(QWidget *view, int screenHeight);

    // How far the view must move up so that a field whose bottom edge is at
    // fieldBottom clears the keyboard, with a gap.
    static int liftFor(int fieldBottom, int screenHeight, int gap = 10);
    // The height left above the keyboard in a view of this height.
    static int roomAbove(int height) { return height - KeyboardHeight; }

    // The gap kept between a field and the keyboard (10 unless set).
    void setGap(int gap) { m_gap = gap; }
    // Where a field's bottom edge is; by default in the moving view's coordinates.
    void setFieldBottom(std::function<int(QWidget *field)> measure) { m_fieldBottom = std::move(measure); }

    // A field began editing: lift the view as far as it needs.
    void fieldBeganEditing(QWidget *field);
    // Editing ended: the view goes back to where it was.
    void editingEnded();
    int lift() const { return m_lift; }

private:
    void moveTo(const QPoint &position);

    QPointer<QWidget> m_view;
    int m_screenHeight;
    int m_gap = 10;
    std::function<int(QWidget *field)> m_fieldBottom;
    int m_lift = 0;
    QPoint m_origin;
    QPointer<QAbstractAnimation> m_move;
};

} // namespace platform
