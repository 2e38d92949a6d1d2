/*
 * Plays two-step animations on a widget, each starting its return step from the finish callback of
 * the first. Guarded pointers let the view or its effect die between the steps, and a dynamic
 * property on the view remembers the resting frame while a jump runs.
 */
#include "UIViewTransfrom.h"

#include "platform/Animations.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

constexpr int JampMs = 200;
const char *const JampRest = "ui_jampRest";
constexpr int TurnMs = 500;
constexpr int BackMs = 1000;

} // namespace

QRect scaledAboutCentre(const QRect &frame, qreal factor)
{
    // Scaled and recentred in floating point, and rounded only at the end: a 20 by 20 frame at 10,
    // 10 with factor 2 becomes 40 by 40 at 0, 0.
    QRectF scaled(QPointF(), QSizeF(frame.size()) * factor);
    scaled.moveCenter(QRectF(frame).center());
    return scaled.toRect();
}

void jamp(QWidget *view)
{
    if (!view)
        return;
    // A jump started mid-jump returns to where the first one began, never to a scaled frame.
    const QVariant running = view->property(JampRest);
    const QRect rest = running.isValid() ? running.toRect() : view->geometry();
    view->setProperty(JampRest, rest);
    QPointer<QWidget> guard(view);
    platform::Animations::animate(
        true, view, "geometry", scaledAboutCentre(rest, 2),
        [guard, rest] {
            if (!guard)
                return;
            platform::Animations::animate(
                true, guard, "geometry", rest,
                [guard] {
                    // An invalid QVariant removes the property, so the next jump takes the current
                    // geometry as its rest.
                    if (guard)
                        guard->setProperty(JampRest, QVariant());
                },
                JampMs);
        },
        JampMs);
}

void rotation(QWidget *view)
{
    if (!view)
        return;
    // An opacity effect already on the view is reused; setGraphicsEffect() deletes an effect of
    // another kind.
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    if (!fade) {
        fade = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(fade);
    }
    QPointer<QGraphicsOpacityEffect> guard(fade);
    platform::Animations::animate(
        true, fade, "opacity", 0.0,
        [guard] {
            if (guard)
                platform::Animations::animate(true, guard, "opacity", 1.0, {}, BackMs);
        },
        TurnMs);
}

} // namespace ui
