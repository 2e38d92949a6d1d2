#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Work on the main thread, later or now, and work in the background.
namespace MainQueue {

// Runs fn on the main thread's event loop; dropped when context is gone.
void async(QObject *context, std::function<void()> fn);
// Runs fn on the main thread after ms milliseconds; dropped when context is gone.
void after(int ms, QObject *context, std::function<void()> fn);
// Runs work on the shared thread pool, then done (if any) on the main thread
// while context lives.
void background(std::function<void()> work, QObject *context = nullptr, std::function<void()> done = {});

bool isMainThread();

} // namespace MainQueue
} // namespace platform
