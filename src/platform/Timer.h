#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A delayed or repeating timer on the main thread, owned by its context.
class Timer : public QObject
{
    Q_OBJECT
public:
    static Timer *scheduled(double seconds, bool repeats, QObject *context, std::function<void()> fire);

    void invalidate();
    bool isValid() const { return m_timer.isActive(); }
    void fire()
    {
        if (m_fire)
            m_fire();
    }
    int intervalMs() const { return m_timer.interval(); }

private:
    Timer(double seconds, bool repeats, QObject *context, std::function<void()> fire);

    QTimer m_timer;
    std::function<void()> m_fire;
};

} // namespace platform
