#include "Waits.h"

#include "net/Reply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace testing_support {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void settle(int ms)
{
    QTest::qWait(ms);
}

bool waitForReplies(const QString &funName, const std::function<void()> &action, int count, int timeoutMs)
{
    const int start = net::ReplyEvents::shared().count(funName);
    if (action)
        action();
    return waitUntil([&] { return net::ReplyEvents::shared().count(funName) >= start + count; }, timeoutMs);
}

bool waitForReplyCount(const QString &funName, int total, int timeoutMs)
{
    return waitUntil([&] { return net::ReplyEvents::shared().count(funName) >= total; }, timeoutMs);
}

bool waitForIdleNetwork(int timeoutMs)
{
    // The exchanges of the managers the app keeps: the application's one
    // (platform::NetworkAccess) and the image downloads'.
    const auto idle = [] {
        const QList<QNetworkReply *> exchanges = QCoreApplication::instance()->findChildren<QNetworkReply *>();
        return std::all_of(exchanges.begin(), exchanges.end(), [](QNetworkReply *r) { return r->isFinished(); });
    };
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const bool ended = waitUntil(idle, int(std::max<qint64>(deadline.remainingTime(), 0)));
        runQueued(); // handlers are delivered a turn after their exchange
        // A handler may start the next exchange of a chain: idle is idle
        // still once the handlers have run.
        if (!ended || idle())
            return ended;
    }
}

void runQueued()
{
    // What runs queues more (a reply's handler shows an alert a turn later):
    // a few turns take the chains the app builds.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace testing_support
