#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// The height of the on-screen keyboard in points, the one figure every page uses.
constexpr int KeyboardHeight = 216;

// Moves a page's view up while a field under the keyboard is being edited,
// so that the field stays visible, and back when editing ends.
class KeyboardAvoidance : public QObject
{
    Q_OBJECT
public:
    // view: the widget that moves; screenHeight: the height it is laid out in.
    KeyboardAvoidance(QWidget *view, int screenHeight);

    // How far the view must move up so that a field whose bottom edge is at
    // fieldBottom (in the view's coordinates) clears the keyboard, with a gap.
    static int liftFor(int fieldBottom, int screenHeight, int gap = 10);

    // A field began editing: lift the view as far as it needs.
    void fieldBeganEditing(QWidget *field);
    // Editing ended: the view goes back to where it was.
    void editingEnded();
    int lift() const { return m_lift; }

private:
    QPointer<QWidget> m_view;
    int m_screenHeight;
    int m_lift = 0;
    QPoint m_origin;
};

} // namespace platform
