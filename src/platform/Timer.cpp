/*
 * Runs a callback from a QTimer that lives inside an object owned by the context. A single shot
 * deletes itself after firing, a repeating one on invalidate().
 */
#include "Timer.h"

#include <cmath>

namespace platform {

Timer *Timer::scheduled(double seconds, bool repeats, QObject *context, std::function<void()> fire)
{
    return new Timer(seconds, repeats, context, std::move(fire));
}

Timer::Timer(double seconds, bool repeats, QObject *context, std::function<void()> fire)
    : QObject(context)
    , m_fire(std::move(fire))
{
    // Rounds to whole milliseconds: 0.0296 seconds gives 30, where truncation would give 29.
    m_timer.setInterval(int(std::lround(seconds * 1000)));
    m_timer.setSingleShot(!repeats);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const bool last = m_timer.isSingleShot();
        if (m_fire)
            m_fire();
        if (last)
            deleteLater();
    });
    m_timer.start();
}

void Timer::invalidate()
{
    m_timer.stop();
    m_fire = nullptr;
    deleteLater();
}

} // namespace platform
