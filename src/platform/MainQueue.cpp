/*
 * Posts work to the main thread through Qt's event loop and runs slow work on the global thread
 * pool, bringing its completion back the same way.
 */
#include "MainQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace platform::MainQueue {

// Qt runs fn in the receiver's thread, so a context has to live on the main thread itself.
void async(QObject *context, std::function<void()> fn)
{
    QMetaObject::invokeMethod(context ? context : QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void after(int ms, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, context ? context : QCoreApplication::instance(), std::move(fn));
}

void background(std::function<void()> work, QObject *context, std::function<void()> done)
{
    QPointer<QObject> guard(context);
    // A null guard alone can't tell a context never given, where the application stands in, from
    // one deleted since, where done is dropped.
    const bool hasContext = context != nullptr;
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done), guard, hasContext] {
        work();
        if (!done)
            return;
        QObject *target = hasContext ? guard.data() : QCoreApplication::instance();
        if (target)
            QMetaObject::invokeMethod(target, done, Qt::QueuedConnection);
    });
}

bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace platform::MainQueue
