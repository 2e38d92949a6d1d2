#include "KeyboardAvoidance.h"

namespace platform {

KeyboardAvoidance::KeyboardAvoidance(QWidget *view, int screenHeight)
    : QObject(view)
    , m_view(view)
    , m_screenHeight(screenHeight)
{
}

int KeyboardAvoidance::liftFor(int fieldBottom, int screenHeight, int gap)
{
    const int visibleBottom = screenHeight - KeyboardHeight - gap;
    return fieldBottom > visibleBottom ? fieldBottom - visibleBottom : 0;
}

void KeyboardAvoidance::fieldBeganEditing(QWidget *field)
{
    if (!m_view || !field)
        return;
    if (m_lift == 0)
        m_origin = m_view->pos();
    const int bottom = field->mapTo(m_view, QPoint(0, field->height())).y();
    const int lift = liftFor(bottom, m_screenHeight);
    if (lift == m_lift)
        return;
    m_lift = lift;
    m_view->move(m_origin.x(), m_origin.y() - m_lift);
}

void KeyboardAvoidance::editingEnded()
{
    if (!m_view || m_lift == 0)
        return;
    m_lift = 0;
    m_view->move(m_origin);
}

} // namespace platform
