#pragma once

#include <QByteArray>
#include <QVariant>

#include <functional>

class QAbstractAnimation;
class QObject;

namespace platform {

// One switch for every animation in the app; tests turn it off so that
// transitions finish before the call that started them returns.
class Animations
{
public:
    static constexpr int DefaultDuration = 250;

    static bool enabled();
    static void setEnabled(bool enabled);

    // Animates `property` of `target` from its current value to `end`.
    // Without animation the end value is applied and `completion` runs
    // before this returns; the result is then null. A running animation
    // is owned by `target` and dies with it, dropping the completion.
    static QAbstractAnimation *animate(bool animated, QObject *target, const QByteArray &property, const QVariant &end,
                                       std::function<void()> completion = {}, int durationMs = DefaultDuration);

    // Jumps a running animation to its end so that its completion runs now.
    static void finish(QAbstractAnimation *animation);
};

} // namespace platform
