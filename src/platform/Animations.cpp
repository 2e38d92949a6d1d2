#include "Animations.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

namespace platform {

namespace {
bool s_enabled = true;
// One frame of a 60 Hz screen.
constexpr int FirstStepMs = 16;
} // namespace

bool Animations::enabled()
{
    return s_enabled;
}

void Animations::setEnabled(bool enabled)
{
    s_enabled = enabled;
}

QAbstractAnimation *Animations::animate(bool animated, QObject *target, const QByteArray &property, const QVariant &end,
                                        std::function<void()> completion, int durationMs)
{
    if (!animated || !s_enabled || durationMs <= 0) {
        target->setProperty(property.constData(), end);
        if (completion)
            completion();
        return nullptr;
    }
    auto *animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(durationMs);
    animation->setEndValue(end);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    if (completion)
        QObject::connect(animation, &QAbstractAnimation::finished, target, std::move(completion));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // Qt's animation timer gives the first step a frame after the start, so
    // a tap would change nothing on screen for that frame: the first step is
    // taken now, and drawn with the frame the tap asks for.
    // One as short as a frame is left to run its course, never ended inside
    // this call.
    if (durationMs > FirstStepMs && animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(FirstStepMs);
    return animation;
}

void Animations::finish(QAbstractAnimation *animation)
{
    if (animation && animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->totalDuration());
}

} // namespace platform
