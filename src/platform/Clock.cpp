/*
 * Gives the fixed time while a valid one is set, else the system time, under one mutex.
 */
#include "Clock.h"

#include <mutex>

namespace platform {

namespace {
std::mutex guard;
QDateTime fixed;
}

QDateTime Clock::now()
{
    std::lock_guard lock(guard);
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::setFixedNow(const QDateTime &now)
{
    std::lock_guard lock(guard);
    fixed = now;
}

} // namespace platform
