/*
 * Slides a view up just far enough to bring the edited field above the keyboard, and back
 * afterwards. Each lift is measured from the resting position in m_origin, not from where the view
 * is now, so going from field to field does not add the lifts up.
 */
#include "KeyboardAvoidance.h"

#include "Animations.h"

#include <QAbstractAnimation>

namespace platform {

KeyboardAvoidance::KeyboardAvoidance(QWidget *view, int screenHeight)
    : QObject(view)
    , m_view(view)
    , m_screenHeight(screenHeight)
{
}

int KeyboardAvoidance::liftFor(int fieldBottom, int screenHeight, int gap)
{
    // With a height of 568 and a gap of 10 the limit is 568 - 216 - 10 = 342: a field ending at
    // 400 needs 58, one ending at 300 needs 0.
    const int visibleBottom = screenHeight - KeyboardHeight - gap;
    return fieldBottom > visibleBottom ? fieldBottom - visibleBottom : 0;
}

void KeyboardAvoidance::fieldBeganEditing(QWidget *field)
{
    if (!m_view || !field)
        return;
    // While the view is on its way back, it is not at rest: keep the old origin.
    if (m_lift == 0 && !m_move)
        m_origin = m_view->pos();
    const int bottom = m_fieldBottom ? m_fieldBottom(field) : field->mapTo(m_view, QPoint(0, field->height())).y();
    const int lift = liftFor(bottom, m_screenHeight > 0 ? m_screenHeight : m_view->height(), m_gap);
    if (lift == m_lift)
        return;
    m_lift = lift;
    moveTo(QPoint(m_origin.x(), m_origin.y() - m_lift));
}

void KeyboardAvoidance::editingEnded()
{
    if (!m_view || m_lift == 0)
        return;
    m_lift = 0;
    moveTo(m_origin);
}

void KeyboardAvoidance::moveTo(const QPoint &position)
{
    // Two animations must not drive the same position at once.
    if (m_move)
        m_move->stop();
    m_move = Animations::animate(true, m_view, "pos", position, {}, MoveDurationMs);
}

} // namespace platform
